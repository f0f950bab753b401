/*
 * Resolves the object names written in a play script and turns objects and stored values into
 * printable text. A lookup walks the live object trees, sorts matches into whole-path and
 * path-ending ones, and succeeds only when one candidate is left; otherwise the caller gets null
 * and a reason to report. The describing side reads an object's components and formats them
 * through shared number and quoting helpers, so every description has the same one-line shape.
 * Nothing is kept between calls.
 */
#include "app/script/ScriptTargets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/KeyValueStore.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UiRect.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace zantho {
namespace {

void ForEachLiveObject(const std::function<void(platform::GameObject&)>& visit) {
  const std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& object) {
    // An object waiting to be destroyed hides its whole subtree, so its children cannot match
    // either.
    if (object.IsPendingDestroy()) return;
    visit(object);
    for (platform::GameObject* child : object.Children()) walk(*child);
  };
  for (const auto& scene : platform::SceneManager::OpenScenes()) {
    for (platform::GameObject* root : scene->RootObjects()) walk(*root);
  }
  for (platform::GameObject* root : platform::SceneManager::KeptScene().RootObjects()) walk(*root);
}

// Matches whole path segments only: for "Menu/Panel/Play" the tail "Play" passes because index 15
// - 4 - 1 = 10 holds '/', while "lay" fails because index 11 holds 'P'.
bool EndsWithSegments(std::string_view path, std::string_view tail) {
  if (path.size() < tail.size() || path.substr(path.size() - tail.size()) != tail) return false;
  return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

std::string Listed(const std::vector<platform::GameObject*>& objects) {
  std::string list;
  for (const platform::GameObject* object : objects) list += (list.empty() ? "" : ", ") + object->Path();
  return list;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Escapes quotes, backslashes and newlines, so a label with several lines still prints as one line
// and its closing quote can be told from quotes inside the text.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

// Takes the alpha of the nearest UiRect at or above the object; with none up to the top it counts
// as opaque.
float AlphaOf(const platform::GameObject& object) {
  for (const platform::GameObject* at = &object; at != nullptr; at = at->Parent()) {
    if (const auto* rect = at->GetComponent<platform::UiRect>()) return rect->FinalAlpha();
  }
  return 1.0f;
}

std::string ValueOf(const platform::GameObject& object) {
  if (const auto* bar = object.GetComponent<platform::ProgressBar>()) return Number(bar->Value());
  if (const auto* toggle = object.GetComponent<platform::Toggle>()) return toggle->Value() ? "1" : "0";
  if (const auto* field = object.GetComponent<platform::InputField>()) return Quoted(field->Value());
  return "";
}

}  // namespace

platform::GameObject* FindScriptTarget(std::string_view target, std::string& reason) {
  std::vector<platform::GameObject*> exact;
  std::vector<platform::GameObject*> ending;
  ForEachLiveObject([&](platform::GameObject& object) {
    const std::string path = object.Path();
    if (path == target) {
      exact.push_back(&object);
    } else if (EndsWithSegments(path, target)) {
      ending.push_back(&object);
    }
  });
  // A whole-path match beats any number of endings: with "Play" and "Menu/Play" both live, "Play"
  // names the first. Two objects with the same path remain ambiguous. The reason is written only
  // on failure.
  const std::vector<platform::GameObject*>& found = exact.empty() ? ending : exact;
  if (found.size() == 1) return found.front();
  reason = found.empty() ? "no object matches \"" + std::string(target) + "\""
                         : std::to_string(found.size()) + " objects match \"" + std::string(target) +
                               "\": " + Listed(found);
  return nullptr;
}

std::string DescribeObject(const platform::GameObject& object) {
  const platform::Label* label = object.GetComponent<platform::Label>();
  if (label == nullptr) label = object.GetComponentInChildren<platform::Label>();
  return "ui " + object.Path() + " active=" + (object.ActiveInHierarchy() ? "1" : "0") +
         " alpha=" + Number(AlphaOf(object)) + " text=" + Quoted(label != nullptr ? label->Text() : "") +
         " value=" + ValueOf(object);
}

std::string StoreText(std::string_view key) {
  // A missing key and a stored empty string both give "". A float goes through %g, so it shows at
  // most six significant digits.
  const platform::KeyValueStore::Value* value = platform::KeyValueStore::Current().Find(key);
  if (value == nullptr) return "";
  if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
  if (const float* real = std::get_if<float>(value)) return Number(*real);
  return std::get<std::string>(*value);
}

}  // namespace zantho

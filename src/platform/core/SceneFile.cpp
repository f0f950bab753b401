/*
 * Turns scene and template documents into object trees and writes trees back as documents. Load
 * leads from a name to a file, its text and a parsed document, with one cache by name and one by
 * file path. Building makes the objects and fills their components first, keeping references as
 * path strings; once the tree stands these are resolved, bound methods are checked and the
 * components are announced, in that order. A template is built in a context of its own, which
 * takes over the nesting depths and hands back its pending method checks. Writing compares each
 * component with a fresh one of its type and keeps the differences.
 */
#include "platform/core/SceneFile.h"

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Maths.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace platform {

namespace {

constexpr std::string_view CONST_Extension = ".scene.json";
// Also ends a template that contains itself, directly or through others. The outermost file has
// depth 0, so templates are built at depths 1 to 16 and one more level is refused.
constexpr int CONST_MaxTemplateDepth = 16;
// Building walks the tree recursively; a file nested deeper would run out of stack.
constexpr int CONST_MaxObjectDepth = 256;

// Parsed documents by the file path that FindFile answered, so different names leading to the same
// path share one document.
std::map<std::string, std::shared_ptr<const Json>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Json>, std::less<>> cache;
  return cache;
}

// Folds byte by byte. The lambda takes unsigned char because tolower is undefined for negative
// values, which a plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The scene file `name` names below `folder`, exactly or else without regard to case.
std::optional<std::string> FindUnder(const std::filesystem::path& folder, std::string_view name) {
  namespace fs = std::filesystem;
  // The exact spelling goes first: it needs no folder listing, and it wins when two files differ
  // only in case.
  const fs::path exact = folder / (std::string(name) + std::string(CONST_Extension));
  std::error_code error;
  if (fs::is_regular_file(exact, error)) return exact.string();
  // Names match without regard to case: walk the folders one segment at a time.
  fs::path current = folder;
  std::string_view rest = name;
  // For "characters/oldman" the first round looks for a folder "characters", the second for a file
  // "oldman.scene.json". The extension is joined to the last segment only, which is also the only
  // one that must be a file.
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const bool last = slash == std::string_view::npos;
    const std::string wanted =
        Lower(std::string(rest.substr(0, slash)) + (last ? std::string(CONST_Extension) : ""));
    rest = last ? std::string_view{} : rest.substr(slash + 1);
    bool found = false;
    // A folder that cannot be listed sets the error and counts as one without a match. The first
    // matching entry in directory order is taken, and the walk does not come back to try another.
    for (fs::directory_iterator it(current, error), end; !error && it != end; it.increment(error)) {
      if (Lower(it->path().filename().string()) == wanted &&
          (last ? it->is_regular_file() : it->is_directory())) {
        current = it->path();
        found = true;
        break;
      }
    }
    if (!found) return std::nullopt;
  }
  return current.string();
}

// ---- building ------------------------------------------------------------------

// One file being built: its top objects, the references to fix up once all exist, and
// the bound methods to look for once the outermost file is whole (an entry may add
// components to a template's objects after the template itself is built).
struct BuildContext {
  std::string source;
  // Not owned. An object is added after its whole subtree is built.
  std::vector<GameObject*> roots;
  struct PendingRef {
    std::string path;
    std::function<void(GameObject*)> assign;
    std::string where;
  };
  // These paths start at the top of this file, so they have to be resolved against this context's
  // own roots and are not passed to an enclosing file.
  std::vector<PendingRef> refs;
  struct PendingMethod {
    // Weak, because the check runs later than the assignment; a target destroyed in between is
    // skipped.
    Weak<GameObject> target;
    std::string method;
    // Kept per entry, since a template's entries move into the context of the file using it and
    // must still name the template in the log.
    std::string source;
    std::string where;
  };
  std::vector<PendingMethod> methods;
  int depth = 0;        // templates inside templates
  int objectDepth = 0;  // levels of children above the object being built, templates included

  // "UIRoot/Panel/Title" splits into the top name "UIRoot" and the rest "Panel/Title". When
  // several top objects share the name, each is tried until one has the rest.
  GameObject* Resolve(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : roots) {
      if (root->Name() != first) continue;
      if (GameObject* found = root->Find(rest)) return found;
    }
    // Outside the file: an object of an open scene (a kept one, say).
    return GameObject::FindInScenes(path);
  }

  // Runs before CheckMethods, because assigning a binding's target is what queues its method
  // check. A path that is not found is logged and still assigned as null.
  void ResolveAll() {
    for (const PendingRef& ref : refs) {
      GameObject* target = Resolve(ref.path);
      if (target == nullptr)
        Log::Warning("SceneFile " + source + ": reference not found: " + ref.path + " (" + ref.where + ")");
      ref.assign(target);
    }
    refs.clear();
  }

  // Called for the outermost file only; templates pass their entries outward instead.
  void CheckMethods() {
    for (const PendingMethod& pending : methods) {
      GameObject* target = pending.target.Get();
      if (target != nullptr && !target->OffersMethod(pending.method))
        Log::Warning("SceneFile " + pending.source + ": no method \"" + pending.method + "\" on " +
                     target->Path() + " (" + pending.where + ")");
    }
    methods.clear();
  }
};

class JsonFieldReader final : public FieldVisitor {
 public:
  // Handed to a component's Fields(), which calls back once for each field it lists. A field
  // missing from the entry is not touched and so keeps its initial value. The reader holds
  // references to the entry and the context, so both must outlive it.
  JsonFieldReader(const Json& json, BuildContext& context, std::string where)
      : m_Json(json), m_Context(context), m_Where(std::move(where)) {}

  // Logs each member of the component's entry that is none of the fields it listed
  // ("enabled" belongs to behaviours only).
  void ReportUnknownFields(bool isBehaviour) const {
    // Must come after Fields(): until then m_Known is empty and each ordinary field would be
    // reported.
    for (const auto& [key, value] : m_Json.items()) {
      if (key == "type" || (key == "enabled" && isBehaviour) || m_Known.contains(key)) continue;
      Log::Warning("SceneFile " + m_Context.source + ": no field \"" + key + "\" (" + m_Where + ")");
    }
  }
  void WrongType(const char* name) const {
    Log::Warning("SceneFile " + m_Context.source + ": field " + name + " has the wrong type (" + m_Where +
                 ")");
  }

 protected:
  void Value(const char* name, ValueField& field) override {
    const auto it = Find(name);
    if (it == m_Json.end()) return;
    if (!field.Set(*it)) WrongType(name);
  }

  void Reference(const char* name, RefField& field) override {
    const auto it = Find(name);
    if (it == m_Json.end()) return;
    if (field.IsList()) {
      if (!it->is_array()) return WrongType(name);
      // Sized before the elements are deferred, so each one can be set by its index later. A null
      // or wrongly typed element assigns nothing, and the others keep their positions.
      field.Resize(it->size());
      // The assignment runs after this call has returned, so the closures share a clone instead of
      // holding the reference passed in.
      std::shared_ptr<RefField> view = field.Clone();
      for (std::size_t i = 0; i < it->size(); ++i)
        Defer((*it)[i], name, [view, i](GameObject* o) { view->Set(i, o); });
    } else {
      std::shared_ptr<RefField> view = field.Clone();
      Defer(*it, name, [view](GameObject* o) { view->Set(0, o); });
    }
  }

  void Bindings(const char* name, std::vector<Binding>& field) override {
    const auto it = Find(name);
    if (it == m_Json.end()) return;
    if (!it->is_array()) return WrongType(name);
    // The file's list replaces the initial one, it does not add to it. Methods and arguments are
    // read in this first pass; targets follow in a second one, once the list has stopped growing.
    field.clear();
    for (const Json& entry : *it) {
      if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string())
        return WrongType(name);
      const auto argument = entry.find("argument");
      if (argument != entry.end() && !argument->is_string()) return WrongType(name);
      Binding binding;
      binding.method = entry["method"].get<std::string>();
      if (argument != entry.end()) binding.argument = argument->get<std::string>();
      field.push_back(std::move(binding));
    }
    // The list is complete, so its elements stay where they are until the references are fixed.
    for (std::size_t i = 0; i < field.size(); ++i) {
      const Json& entry = (*it)[i];
      if (entry.contains("target")) {
        Weak<GameObject>* target = &field[i].target;
        BuildContext* context = &m_Context;
        BuildContext::PendingMethod check{{}, field[i].method, m_Context.source, m_Where + " " + name};
        // The method check is queued only for a target that was found, as a missing one has
        // already been logged. The context pointer stays good because this closure is itself
        // stored in that context's refs.
        Defer(entry["target"], name, [target, context, check](GameObject* o) {
          target->Reset(o);
          if (o == nullptr) return;
          context->methods.push_back(check);
          context->methods.back().target.Reset(o);
        });
      }
    }
  }

 private:
  Json::const_iterator Find(const char* name) {
    // Noted even when the entry lacks the field: m_Known holds what the component lists, not what
    // the file gives.
    m_Known.insert(name);
    return m_Json.find(name);
  }
  void Defer(const Json& path, const char* name, std::function<void(GameObject*)> assign) {
    // Null is how Write stores an empty reference, so it is accepted without a log line and
    // nothing is assigned.
    if (path.is_null()) return;
    if (!path.is_string()) return WrongType(name);
    m_Context.refs.push_back({path.get<std::string>(), std::move(assign), m_Where + " " + name});
  }

  const Json& m_Json;
  BuildContext& m_Context;
  std::string m_Where;
  std::set<std::string, std::less<>> m_Known;
};

// False means that the caller should keep the present value, whether the key is absent or, with a
// warning, malformed.
bool ReadVec3(const Json& entry, const char* key, glm::vec3& out, const BuildContext& context) {
  const auto it = entry.find(key);
  if (it == entry.end()) return false;
  if (FieldCodec<glm::vec3>::Decode(*it, out)) return true;
  Log::Warning("SceneFile " + context.source + ": " + key + " is not three numbers");
  return false;
}

// For an entry with a template the object is already built, so just the keys present override it:
// an entry with only "position" keeps the template's name, layer and scale.
void ReadObjectProperties(const Json& entry, GameObject& object, BuildContext& context) {
  if (const auto it = entry.find("name"); it != entry.end() && it->is_string())
    object.SetName(it->get<std::string>());
  if (const auto it = entry.find("layer"); it != entry.end() && it->is_number_integer())
    object.SetLayer(it->get<int>());
  if (const auto it = entry.find("active"); it != entry.end() && it->is_boolean())
    object.SetActive(it->get<bool>());
  Transform& transform = object.GetTransform();
  glm::vec3 value;
  if (ReadVec3(entry, "position", value, context)) transform.SetLocalPosition(value);
  if (const auto it = entry.find("rotation"); it != entry.end()) {
    glm::quat rotation;
    if (FieldCodec<glm::quat>::Decode(*it, rotation)) {
      transform.SetLocalRotation(rotation);
    } else {
      Log::Warning("SceneFile " + context.source + ": rotation is not three or four numbers");
    }
  }
  if (ReadVec3(entry, "scale", value, context)) transform.SetLocalScale(value);
}

// Declared ahead because objects and templates build each other recursively.
GameObject* BuildObject(const Json& entry, GameObject* parent, Scene* scene, BuildContext& context);

GameObject* BuildFromTemplate(const std::string& path, GameObject* parent, Scene* scene,
                              BuildContext& outer) {
  if (outer.depth >= CONST_MaxTemplateDepth) {
    Log::Error("SceneFile " + outer.source + ": templates nested too deep at " + path);
    return nullptr;
  }
  const auto document = SceneFile::Load(path);
  if (!document) {
    Log::Error("SceneFile " + outer.source + ": template cannot be loaded: " + path);
    return nullptr;
  }
  // The key is sure to be there, since Load hands out only documents that passed Parse.
  const Json& objects = document->at("objects");
  if (objects.empty()) {
    Log::Error("SceneFile " + path + ": template has no object");
    return nullptr;
  }
  BuildContext inner;
  // A context of its own makes the template's references start at the template's top object,
  // however deep the copy sits in the outer file.
  inner.source = path;
  inner.depth = outer.depth + 1;
  // Carried on, so the limit on levels counts the whole tree and not each file separately.
  inner.objectDepth = outer.objectDepth;
  GameObject* root = BuildObject(objects[0], parent, scene, inner);
  if (root == nullptr) return nullptr;
  inner.roots.push_back(root);
  // Has to happen before the caller applies the entry's "name": paths inside the template begin
  // with the name its own file gives the top object.
  inner.ResolveAll();
  std::move(inner.methods.begin(), inner.methods.end(), std::back_inserter(outer.methods));
  return root;
}

// Components are added to those the object already has from a template. A bad entry is logged and
// skipped, and the rest are still built.
void BuildComponents(const Json& entry, GameObject& object, BuildContext& context) {
  const auto components = entry.find("components");
  if (components == entry.end()) return;
  if (!components->is_array()) {
    Log::Warning("SceneFile " + context.source + ": components of " + object.Path() + " is not a list");
    return;
  }
  for (const Json& json : *components) {
    const auto typeIt = json.find("type");
    if (!json.is_object() || typeIt == json.end() || !typeIt->is_string()) {
      Log::Warning("SceneFile " + context.source + ": a component of " + object.Path() + " has no type");
      continue;
    }
    const std::string type = typeIt->get<std::string>();
    auto component = ComponentRegistry::Create(type);
    if (!component) {
      Log::Warning("SceneFile " + context.source + ": component type not registered: " + type + " (on " +
                   object.Path() + ")");
      continue;
    }
    JsonFieldReader reader(json, context, type + " on " + object.Path());
    component->Fields(reader);
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    reader.ReportUnknownFields(behaviour != nullptr);
    // Handled outside Fields() because it is a flag of behaviours and no listed field. On another
    // component it has just been reported as unknown.
    if (const auto it = json.find("enabled"); behaviour != nullptr && it != json.end()) {
      if (it->is_boolean()) {
        SceneBuilder::SetEnabledBeforeAnnounce(*behaviour, it->get<bool>());
      } else {
        reader.WrongType("enabled");
      }
    }
    // Attached after its fields are read. Deferred binding targets point into the component, so it
    // must stay at the same address until ResolveAll has run.
    object.AttachComponent(std::move(component), false);
  }
}

// Answers null when the entry is not an object or its template fails; callers then go on with the
// next entry. Children listed here come after those a template brought along.
GameObject* BuildObject(const Json& entry, GameObject* parent, Scene* scene, BuildContext& context) {
  if (!entry.is_object()) {
    Log::Warning("SceneFile " + context.source + ": an object entry is not an object");
    return nullptr;
  }
  GameObject* object = nullptr;
  if (const auto it = entry.find("template"); it != entry.end() && it->is_string()) {
    object = BuildFromTemplate(it->get<std::string>(), parent, scene, context);
    if (object == nullptr) return nullptr;
  } else {
    object = &SceneBuilder::NewObject("", parent, scene);
  }
  ReadObjectProperties(entry, *object, context);
  BuildComponents(entry, *object, context);
  if (const auto children = entry.find("children"); children != entry.end()) {
    if (!children->is_array()) {
      Log::Warning("SceneFile " + context.source + ": children of " + object->Path() + " is not a list");
    } else if (context.objectDepth + 1 >= CONST_MaxObjectDepth && !children->empty()) {
      Log::Error("SceneFile " + context.source + ": objects nested deeper than " +
                 std::to_string(CONST_MaxObjectDepth) + " levels; the children of " + object->Name() +
                 " are left out");
    } else {
      // Raised for the children and lowered again, so siblings start from the same level. Top
      // objects are at 0 and children are refused at 256, which leaves levels 0 to 255.
      ++context.objectDepth;
      for (const Json& child : *children) BuildObject(child, object, scene, context);
      --context.objectDepth;
    }
  }
  return object;
}

std::vector<GameObject*> BuildDocument(const Json& document, std::string_view source, Scene* scene,
                                       GameObject* parent, bool firstOnly) {
  BuildContext context;
  context.source = std::string(source);
  const auto objects = document.find("objects");
  // Checked here as well as in Parse, because Build accepts a document that did not come through
  // Parse.
  if (!document.is_object() || objects == document.end() || !objects->is_array()) {
    Log::Error("SceneFile: malformed scene file " + context.source + ": no \"objects\" list");
    return {};
  }
  for (const Json& entry : *objects) {
    if (GameObject* root = BuildObject(entry, parent, scene, context)) context.roots.push_back(root);
    // Stops after the first entry that yields an object, which is a later one when earlier entries
    // fail.
    if (firstOnly && !context.roots.empty()) break;
  }
  // Waits for all top objects, so a reference may name an object further down the file.
  context.ResolveAll();
  context.CheckMethods();
  // Announcing runs component hooks, and one of these may destroy a top object still waiting for
  // its turn; the weak handles let the loop skip it.
  std::vector<Weak<GameObject>> made(context.roots.begin(), context.roots.end());
  for (auto& root : made) {
    if (GameObject* object = root.Get()) SceneBuilder::Announce(*object);
  }
  return context.roots;
}

// ---- writing ---------------------------------------------------------------------

class JsonFieldWriter final : public FieldVisitor {
 public:
  // How a reference becomes text is left to the caller, so the same writer serves for real values
  // and for the initial ones they are compared with.
  JsonFieldWriter(Json& out, std::function<Json(GameObject*)> pathOf)
      : m_Out(out), m_PathOf(std::move(pathOf)) {}

 protected:
  void Value(const char* name, ValueField& field) override { m_Out[name] = field.Get(); }
  void Reference(const char* name, RefField& field) override {
    if (!field.IsList()) {
      m_Out[name] = m_PathOf(field.Get(0));
      return;
    }
    Json list = Json::array();
    for (std::size_t i = 0; i < field.Size(); ++i) list.push_back(m_PathOf(field.Get(i)));
    m_Out[name] = std::move(list);
  }
  void Bindings(const char* name, std::vector<Binding>& field) override {
    Json list = Json::array();
    for (const Binding& binding : field) {
      Json entry = Json::object();
      entry["target"] = m_PathOf(binding.target.Get());
      entry["method"] = binding.method;
      // Left out when empty; the reader then leaves the argument of a new binding as it is.
      if (!binding.argument.empty()) entry["argument"] = binding.argument;
      list.push_back(std::move(entry));
    }
    m_Out[name] = std::move(list);
  }

 private:
  Json& m_Out;
  std::function<Json(GameObject*)> m_PathOf;
};

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
  // Each of the three components must differ by less than 0.000001, so tiny rounding residue does
  // not count as a change.
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-6f)));
}

// A copy made from a template is written out in full as a plain object, with no "template" key.
Json WriteObject(const GameObject& object, const std::function<Json(GameObject*)>& pathOf) {
  Json entry = Json::object();
  entry["name"] = object.Name();
  if (!object.ActiveSelf()) entry["active"] = false;
  if (object.Layer() != 0) entry["layer"] = object.Layer();
  const Transform& transform = object.GetTransform();
  if (!NearlyEqual(transform.LocalPosition(), glm::vec3(0.0f)))
    entry["position"] = FieldCodec<glm::vec3>::Encode(transform.LocalPosition());
  // w is the cosine of half the angle, and w and -w stand for the same rotation, so a size of 1
  // means no turn. A turn of 90 degrees gives about 0.707 and is written; one below about 0.16
  // degrees is left out.
  if (std::abs(std::abs(transform.LocalRotation().w) - 1.0f) > 1e-6f) {
    entry["rotation"] = FieldCodec<glm::quat>::Encode(transform.LocalRotation());
  }
  if (!NearlyEqual(transform.LocalScale(), glm::vec3(1.0f)))
    entry["scale"] = FieldCodec<glm::vec3>::Encode(transform.LocalScale());
  Json components = Json::array();
  for (const auto& component : object.Components()) {
    const std::string_view type = component->TypeName();
    // A fresh component supplies the initial values. A type the registry cannot create is left
    // out, as building could not make it either.
    auto defaults = ComponentRegistry::Create(type);
    if (!defaults) {
      Log::Warning("SceneFile::Write() component type not registered, left out on " + object.Path());
      continue;
    }
    Json initial = Json::object();
    // Writes every reference as null, so one that is still null in the real component compares
    // equal and is left out.
    JsonFieldWriter initialWriter(initial, [](GameObject*) { return Json(nullptr); });
    defaults->Fields(initialWriter);
    Json current = Json::object();
    JsonFieldWriter currentWriter(current, pathOf);
    component->Fields(currentWriter);
    Json out = Json::object();
    out["type"] = std::string(type);
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        behaviour != nullptr && !behaviour->Enabled()) {
      out["enabled"] = false;
    }
    for (auto it = current.begin(); it != current.end(); ++it) {
      const auto was = initial.find(it.key());
      // With an initial value of 5, a current 5 is dropped and a 6 is written.
      if (was != initial.end() && *was == it.value()) continue;
      // Covers a list the fresh component did not write at all: empty, it has nothing to store.
      if (it.value().is_array() && it.value().empty() && was == initial.end()) continue;
      out[it.key()] = it.value();
    }
    components.push_back(std::move(out));
  }
  if (!components.empty()) entry["components"] = std::move(components);
  if (!object.Children().empty()) {
    Json children = Json::array();
    for (const GameObject* child : object.Children()) children.push_back(WriteObject(*child, pathOf));
    entry["children"] = std::move(children);
  }
  return entry;
}

}  // namespace

std::optional<std::string> SceneFile::FindFile(std::string_view name) {
  // Refused before any folder is looked at, so such a name never reaches the disk.
  if (!IsSafeResourcePath(name)) return std::nullopt;
  for (const std::filesystem::path& root : Resources::Roots()) {
    if (auto file = FindUnder(root / "scenes", name)) return file;
  }
  return std::nullopt;
}

namespace {

// A name's document as found under the roots of one version: templates made over and over
// (options, effects, passers-by) are then neither looked for on disk nor named again.
struct NamedDocument {
  // The entry counts only while this equals Resources::RootsVersion(); after a change of roots the
  // name is looked up again, as another root may now come first.
  std::uint64_t rootsVersion = 0;
  std::shared_ptr<const Json> document;
};

std::map<std::string, NamedDocument, std::less<>>& ByName() {
  static std::map<std::string, NamedDocument, std::less<>> byName;
  return byName;
}

std::shared_ptr<const Json> LoadFromDisk(std::string_view name) {
  const auto file = SceneFile::FindFile(name);
  if (!file) {
    Log::Error("SceneFile: no scene file for " + std::string(name));
    return nullptr;
  }
  auto& cache = Cache();
  // Reached when a name is new or the roots have changed; a file parsed before is not read again.
  if (const auto it = cache.find(*file); it != cache.end()) return it->second;
  const auto text = Resources::ReadFile(*file);
  if (!text) {
    Log::Error("SceneFile: cannot read " + *file);
    return nullptr;
  }
  auto document = SceneFile::Parse(*text, *file);
  // Failures are not stored, so a missing or malformed file is tried and logged at each request.
  if (document) cache.emplace(*file, document);
  return document;
}

}  // namespace

std::shared_ptr<const Json> SceneFile::Load(std::string_view name) {
  auto& byName = ByName();
  const auto known = byName.find(name);
  if (known != byName.end() && known->second.rootsVersion == Resources::RootsVersion())
    return known->second.document;
  auto document = LoadFromDisk(name);
  // Replaces an entry from older roots. The key is copied into a string because the view does not
  // own its text.
  if (document)
    byName.insert_or_assign(std::string(name), NamedDocument{Resources::RootsVersion(), document});
  return document;
}

std::shared_ptr<const Json> SceneFile::Parse(std::string_view text, std::string_view source) {
  std::string error;
  auto document = ParseJson(text, &error);
  if (!document) {
    Log::Error("SceneFile: malformed scene file " + std::string(source) + ": " + error);
    return nullptr;
  }
  // Building relies on this list being present, so a document without it is turned away here.
  if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array()) {
    Log::Error("SceneFile: malformed scene file " + std::string(source) + ": no \"objects\" list");
    return nullptr;
  }
  return std::make_shared<const Json>(std::move(*document));
}

void SceneFile::ClearCache() {
  // Both have to go: with only the path cache cleared, known names would still get their old
  // documents. Callers holding a document keep it through their shared pointer.
  Cache().clear();
  ByName().clear();
}

std::vector<GameObject*> SceneFile::Build(const Json& document, std::string_view source, Scene* scene,
                                          GameObject* parent) {
  // Without a given scene, the parent's scene comes before the active one.
  if (scene == nullptr) scene = parent != nullptr ? parent->GetScene() : SceneManager::ActiveScene();
  return BuildDocument(document, source, scene, parent, false);
}

GameObject* SceneFile::BuildTemplate(const Json& document, std::string_view source, GameObject* parent) {
  Scene* scene = parent != nullptr ? parent->GetScene() : SceneManager::ActiveScene();
  const auto roots = BuildDocument(document, source, scene, parent, true);
  if (roots.empty()) {
    Log::Error("SceneFile " + std::string(source) + ": template has no object");
    return nullptr;
  }
  return roots.front();
}

Json SceneFile::Write(const std::vector<const GameObject*>& roots) {
  // Gives the path form that Resolve reads. It holds the list of roots by reference and is used
  // only within this call.
  auto pathOf = [&roots](GameObject* target) -> Json {
    if (target == nullptr) return nullptr;
    for (const GameObject* root : roots) {
      if (!target->IsChildOf(*root)) continue;
      std::string path = target->Name();
      // Climbs from the target to the written root: "Title", "Panel/Title", "UIRoot/Panel/Title".
      // The path starts at that root even when the root has a parent, since the root will be a top
      // object of the document.
      for (const GameObject* up = target; up != root;) {
        up = up->Parent();
        path = up->Name() + "/" + path;
      }
      return path;
    }
    // A target outside the written trees gets its own full path, which Resolve can look for in the
    // open scenes.
    return target->Path();
  };
  Json objects = Json::array();
  for (const GameObject* root : roots) objects.push_back(WriteObject(*root, pathOf));
  Json document = Json::object();
  document["objects"] = std::move(objects);
  return document;
}

}  // namespace platform

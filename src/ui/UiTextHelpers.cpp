/*
 * Moves text between labels, packaged resources and the device clipboard, and forwards a language
 * key. The behaviours take their labels and strings from the fields they list in Fields, and an
 * unset label is an expected case throughout. Copying goes through ClipboardUtility, which decides
 * by platform name, while pasting asks the device directly.
 */
#include "ui/UiTextHelpers.h"

#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/widgets/Label.h"
#include "ui/UiInfrastructure.h"

namespace zantho {

using platform::Device;
using platform::Log;

void UiLoadTextToLabel::LoadAndSet() {
  platform::Label* label = m_Label.Get();
  // One warning covers both cases: no label to fill, or no path to load from.
  if (label == nullptr || m_AsssetPath.empty()) {
    Log::Warning("LoadAndSet null pointer");
    return;
  }
  // When LoadText gives nothing, the label keeps the text it already has.
  if (auto text = platform::Resources::LoadText(m_AsssetPath)) label->SetText(std::move(*text));
}

void UiLoadTextToLabel::Fields(platform::FieldVisitor& v) {
  v("m_AsssetPath", m_AsssetPath);
  v("m_Label", m_Label);
}

void UiSetLocalization::SetLanguage() { UiInfrastructure::SetUiLocalization(m_LanguageKey); }

void UiSetLocalization::Fields(platform::FieldVisitor& v) { v("m_LanguageKey", m_LanguageKey); }

void UiSetLocalization::Methods(platform::MethodList& m) {
  m("SetLanguage", [this] { SetLanguage(); });
}

void ClipboardUtility::CopyToClipboard(std::string_view text) {
  const std::string& platformName = Device::PlatformName();
  // Leaving here keeps iOS away from the warning at the end, so copying there is silent.
  if (platformName == "iOS") return;
  if (platformName == "Android" || platformName == "Windows" || platformName == "Linux" ||
      platformName.empty()) {
    Device::SetClipboard(std::string(text));
    return;
  }
  Log::Warning("ClipboardUtility::CopyToClipboard() Haven't supported this platform.");
}

void UiToCopyBuffer::CopyToCopyBuffer() {
  const platform::Label* label = m_Text.Get();
  // The label is read at the moment of the call, so a text changed since the start is the one
  // copied.
  ClipboardUtility::CopyToClipboard(label != nullptr ? label->Text() : m_String);
  if (platform::GameObject* message = m_ResultMessage.Get()) message->SetActive(true);
}

void UiToCopyBuffer::PasteFromCopyBuffer() {
  std::string text = Device::Clipboard();
  if (platform::Label* label = m_Text.Get()) {
    // Only one of the two branches runs, so either may take the string by move.
    label->SetText(std::move(text));
  } else {
    m_String = std::move(text);
  }
}

void UiToCopyBuffer::Fields(platform::FieldVisitor& v) {
  v("m_Text", m_Text);
  v("m_String", m_String);
  v("m_ResultMessage", m_ResultMessage);
}

void UiToCopyBuffer::Methods(platform::MethodList& m) {
  m("CopyToCopyBuffer", [this] { CopyToCopyBuffer(); });
  m("PasteFromCopyBuffer", [this] { PasteFromCopyBuffer(); });
}

}  // namespace zantho

#pragma once
// Small text behaviours: a label filled from a packaged text, a control that sets the
// interface language, and copying text to and from the clipboard.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <string>
#include <string_view>

namespace platform {
class Label;
}

namespace zantho {

// When the scene starts, puts the text of the packaged resource m_AsssetPath into the label.
class UiLoadTextToLabel : public platform::Behaviour {
 public:
  void LoadAndSet();

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Start() override { LoadAndSet(); }

 private:
  std::string m_AsssetPath;
  platform::Weak<platform::Label> m_Label;
};

// The same behaviour under its other name.
class UiTextFromLoad : public UiLoadTextToLabel {};

class UiSetLocalization : public platform::Behaviour {
 public:
  void SetLanguage();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  std::string m_LanguageKey;
};

class ClipboardUtility {
 public:
  // Nothing on iOS; the device clipboard on Android and the desktop players (and on a
  // platform not named); elsewhere logged as not supported.
  static void CopyToClipboard(std::string_view text);
};

class UiToCopyBuffer : public platform::Behaviour {
 public:
  // Copies the label's text (or m_String without a label) and shows the result message.
  void CopyToCopyBuffer();
  // Reads the clipboard into the label's text (or m_String without a label).
  void PasteFromCopyBuffer();
  const std::string& String() const { return m_String; }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  platform::Weak<platform::Label> m_Text;
  std::string m_String;
  platform::Weak<platform::GameObject> m_ResultMessage;
};

}  // namespace zantho

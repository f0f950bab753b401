#pragma once
// A label that shows one quoted talk line picked at random among m_Count variants of the
// key prefix m_Prefix (prefix "P." shows one of "P.1" ... "P.<count>"),
// in the quote marks of the interface language, and shows it anew on a language change.

#include "platform/core/Behaviour.h"

#include <string>

namespace platform {
class Label;
}

namespace zantho {

class RandomizeAStrategyText : public platform::Behaviour {
 public:
  // A variant the next label to start must show instead of a random one; -1: none asked.
  inline static int s_SpeifiedIndex = -1;

  // Picks a new variant in 1..m_Count, keeps it and answers it.
  int RandomizeAKey();
  void UpdateLocalize();
  // Straight double quotes in English, corner brackets in any other language.
  static void CheckQuote();

  int RandomIndex() const { return randomIndex; }

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  platform::Routine StartRefreshNextFrame();

  std::string m_Prefix;
  int m_Count = 0;
  platform::Weak<platform::Label> m_Label;
  int randomIndex = 0;
};

}  // namespace zantho

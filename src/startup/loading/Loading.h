#pragma once
// The scene "Loading", which stands between most scenes: a returning player sees a tip for
// a second while the next scene loads; a new player passes at once, seeing nothing. The
// next scene is the one asked for through LoadingSetting, or the story scene when a story
// is due. A target that is empty or not in this build leads to the title, so a bad request
// never leaves the player on this screen.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <string>

namespace platform {
class SceneLoadOperation;
}

namespace zantho {

class RandomizeAStrategyText;

class Loading : public platform::Behaviour {
 public:
  static constexpr float CONST_TipSec = 1.0f;
  static constexpr int CONST_TipKinds = 5;

  // Writes a tip of a kind drawn at random into the tip label.
  void WriteTip();
  const std::string& Point() const { return m_Point; }

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  std::string MakeTip(int kind) const;
  std::string CustomerTip() const;
  static std::string SkillTip();
  // The scene asked for, or the story scene when a story is due.
  static std::string NextSceneName();
  platform::Routine StartLoadNextScene(float waitSec);

  // The tip label's quoted-line behaviour; its own refresh is switched off in the scene so
  // the tip stays, and it is asked for the strategy line of a strategy tip.
  platform::Weak<RandomizeAStrategyText> m_Stratety;
  // What the scene shows; hidden until a returning player arrives.
  platform::Weak<platform::GameObject> m_UIRoot;
  // What stands in the tip for hidden characters, in the interface language.
  std::string m_Point;
  std::shared_ptr<platform::SceneLoadOperation> m_NextSceneLoad;
};

}  // namespace zantho

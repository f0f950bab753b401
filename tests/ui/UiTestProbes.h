#pragma once
// Stand-ins for the game controllers that the interface-support scenes talk to.

#include "app/ComponentTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "ui/UiButtonInvokeChain.h"
#include "ui/UiPanelHelper.h"

#include <string>
#include <vector>

namespace zantho::test {

// Opens and closes panels as the room does: show and push the close button, hide and
// pop it.
class UiTestPanelSwitch : public platform::Behaviour {
 public:
  void Methods(platform::MethodList& m) override {
    m("Open", [](std::string_view path) {
      if (UiPanelHelper* panel = Helper(path)) {
        panel->Show(true);
        UiButtonInvokeChain::PushButton(panel->CloseButton());
      }
    });
    m("Close", [](std::string_view path) {
      if (UiPanelHelper* panel = Helper(path)) {
        panel->Show(false);
        UiButtonInvokeChain::PopSpecifiedButton(panel->CloseButton());
      }
    });
  }

 private:
  static UiPanelHelper* Helper(std::string_view path) {
    platform::GameObject* object = platform::GameObject::FindInScenes(path);
    return object != nullptr ? object->GetComponent<UiPanelHelper>() : nullptr;
  }
};

// Records each call with its argument and the game time.
class UiTestCounter : public platform::Behaviour {
 public:
  struct Hit {
    std::string what;
    float time;
  };
  std::vector<Hit> m_Hits;

  void Methods(platform::MethodList& m) override {
    m("Hit", [this](std::string_view what) {
      m_Hits.push_back({std::string(what), platform::GameClock::Time()});
    });
  }
};

// The one reset, then the stand-ins known to scene files beside the game's types.
inline void ResetAndRegisterProbes() {
  ResetProcessState();
  platform::ComponentRegistry::Register<UiTestPanelSwitch>("UiTestPanelSwitch");
  platform::ComponentRegistry::Register<UiTestCounter>("UiTestCounter");
}

}  // namespace zantho::test

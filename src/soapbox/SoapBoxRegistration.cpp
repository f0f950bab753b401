/*
 * Registers the session scene's component classes by name and then calls
 * RegisterSoapBoxPresentationComponents, so one call covers both groups. It also registers a reset
 * for a static counter of the scene manager.
 */
#include "soapbox/SoapBoxRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "soapbox/PlayerOptionOnPress.h"
#include "soapbox/SkillAnimationController.h"
#include "soapbox/SkillButtonController.h"
#include "soapbox/SoapBoxInteractiveHelper.h"
#include "soapbox/SoapBoxPresentationRegistration.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxSingleAnswerSlider.h"

namespace zantho {

void RegisterSoapBoxComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<SoapBoxSceneManager>("SoapBoxSceneManager");
  ComponentRegistry::Register<PlayerOptionOnPress>("PlayerOptionOnPress");
  ComponentRegistry::Register<SoapBoxSingleAnswerSlider>("SoapBoxSingleAnswerSlider");
  ComponentRegistry::Register<SoapBoxInteractiveHelper>("SoapBoxInteractiveHelper");
  ComponentRegistry::Register<SkillButtonController>("SkillButtonController");
  ComponentRegistry::Register<SkillAnimationController>("SkillAnimationController");
  RegisterSoapBoxPresentationComponents();
  // The counter is static and outlives any single scene manager, so a new scene does not clear it;
  // this hook puts it back to 0 when process state is reset.
  platform::ProcessState::RegisterReset("zantho::SoapBoxSceneManager",
                                        [] { SoapBoxSceneManager::s_CrossAdvertisementIter = 0; });
}

}  // namespace zantho

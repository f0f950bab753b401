/*
 * Enters the five title components in the component registry, each under a string that matches its
 * class name. The strings are written by hand, so a renamed class keeps its old entry until the
 * literal here is changed too.
 */
#include "startup/title/TitleRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "startup/title/SwitchOpenPlatform.h"
#include "startup/title/TitleCheckAndChangeScene.h"
#include "startup/title/TitleDeleteDataHelper.h"
#include "startup/title/TitlePressPassTutorial.h"
#include "startup/title/TitleSaveNotice.h"

namespace zantho {

void RegisterTitleComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<TitleCheckAndChangeScene>("TitleCheckAndChangeScene");
  ComponentRegistry::Register<TitleDeleteDataHelper>("TitleDeleteDataHelper");
  ComponentRegistry::Register<SwitchOpenPlatform>("SwitchOpenPlatform");
  ComponentRegistry::Register<TitlePressPassTutorial>("TitlePressPassTutorial");
  ComponentRegistry::Register<TitleSaveNotice>("TitleSaveNotice");
}

}  // namespace zantho

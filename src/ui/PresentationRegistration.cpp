/*
 * Fills the component registry with the presentation behaviours, pairing each C++ type with the
 * name that scene files use for it. It also registers a reset for the two replacement materials
 * that the stone helper keeps in static members.
 */
#include "ui/PresentationRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "ui/CameraAnimation.h"
#include "ui/ConfigOnHoldActiveDemoMode.h"
#include "ui/CoordinateTools.h"
#include "ui/CustomerDialogBackgroundDetector.h"
#include "ui/CustomerMaterialHelpers.h"
#include "ui/CustomerOutfit.h"
#include "ui/LocalPositionMoveTo.h"
#include "ui/MaterialHolders.h"
#include "ui/ObjectMotion.h"
#include "ui/ShakeObject.h"
#include "ui/SmallBehaviours.h"
#include "ui/TimedDisable.h"

namespace zantho {

void RegisterPresentationBehaviours() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<CameraAnimation>("CameraAnimation");
  // The string is the lookup name in scene data, so its spelling, "Cutomer" included, has to stay
  // equal to what scenes contain; renaming the class alone does not require changing it.
  ComponentRegistry::Register<SoapBoxCutomerMaterialColorHelper>("SoapBoxCutomerMaterialColorHelper");
  ComponentRegistry::Register<SoapBoxCutomerStoneMaterialHelper>("SoapBoxCutomerStoneMaterialHelper");
  ComponentRegistry::Register<SoapBoxCutomerFaceMaterialHelper>("SoapBoxCutomerFaceMaterialHelper");
  ComponentRegistry::Register<SoapBoxCustomerOutfit>("SoapBoxCustomerOutfit");
  ComponentRegistry::Register<CustomerDialogBackgroundDetector>("CustomerDialogBackgroundDetector");
  ComponentRegistry::Register<CoordinateUpdate2DWith3D>("CoordinateUpdate2DWith3D");
  ComponentRegistry::Register<LocalPositionMoveTo>("LocalPositionMoveTo");
  ComponentRegistry::Register<ShakeObject>("ShakeObject");
  ComponentRegistry::Register<SecToDisable>("SecToDisable");
  ComponentRegistry::Register<WaitDisableObject>("WaitDisableObject");
  ComponentRegistry::Register<MoveObject>("MoveObject");
  ComponentRegistry::Register<RotateObjectFace>("RotateObjectFace");
  ComponentRegistry::Register<UpdateMaterialColor>("UpdateMaterialColor");
  ComponentRegistry::Register<MaterialList>("MaterialList");
  ComponentRegistry::Register<DontDestroyObject>("DontDestroyObject");
  ComponentRegistry::Register<OnClickPlayAudio>("OnClickPlayAudio");
  ComponentRegistry::Register<ConfigOnHoldActiveDemoMode>("ConfigOnHoldActiveDemoMode");
  // The stone materials a session scene handed over go with that scene.
  platform::ProcessState::RegisterReset("zantho::SoapBoxCutomerStoneMaterialHelper", [] {
    SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialBody = nullptr;
    SoapBoxCutomerStoneMaterialHelper::s_ReplaceMaterialFace = nullptr;
  });
}

}  // namespace zantho

/*
 * Connects the widget toolkit to the platform's shared registries in one call. It installs the tap
 * filter, registers the component types under their scene names and hands over the reset of the
 * localisation table.
 */
#include "platform/widgets/WidgetRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Input.h"
#include "platform/core/ProcessState.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/DragScrollView.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/LocalizeLabel.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/TweenTypes.h"

namespace platform {

// The filter asks the button first, so an object refused there is not tested for a faded panel.
void RegisterWidgetComponents() {
  // A button that is not interactive takes no taps, for any behaviour on its object; nor
  // does anything in a panel faded out, whatever sent the tap.
  Input::SetObjectInputFilter(
      [](const GameObject& object) { return Button::AcceptsInput(object) && !Panel::IsFadedOut(object); });
  // The strings are the names scene files use, so renaming a class must leave its string alone or
  // existing scenes no longer find the type. UiRect and Widget, the shared bases, are not
  // registered here.
  ComponentRegistry::Register<Label>("Label");
  ComponentRegistry::Register<Sprite>("Sprite");
  ComponentRegistry::Register<Texture>("Texture");
  ComponentRegistry::Register<Panel>("Panel");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Grid>("Grid");
  ComponentRegistry::Register<Table>("Table");
  ComponentRegistry::Register<ScrollView>("ScrollView");
  ComponentRegistry::Register<ScrollBar>("ScrollBar");
  ComponentRegistry::Register<DragScrollView>("DragScrollView");
  ComponentRegistry::Register<ProgressBar>("ProgressBar");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<InputField>("InputField");
  ComponentRegistry::Register<LocalizeLabel>("LocalizeLabel");
  // Only the concrete tweens are listed: Tween and ValueTween leave Apply pure virtual, so no
  // object of them can be created.
  ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
  ComponentRegistry::Register<TweenPosition>("TweenPosition");
  ComponentRegistry::Register<TweenScale>("TweenScale");
  ComponentRegistry::Register<TweenRotation>("TweenRotation");
  ComponentRegistry::Register<TweenColor>("TweenColor");
  // Only the function's address is passed; nothing is reset at this point.
  ProcessState::RegisterReset("platform::Localization", &Localization::Reset);
}

}  // namespace platform

/*
 * Moves a trade offer into and out of the panel's widgets. ShowOffer spreads the offer through
 * UpdateUI onto two sprites and two labels, and ReadOffer builds an offer again from those same
 * sprite names and texts. No copy of the offer is kept in a field, so a change to how a value is
 * drawn also changes what is read back. SetupStructure fills the weak button references, and
 * UpdateUI tests the confirm button before it uses it.
 */
#include "room/FollowerMarketTradePanel.h"

#include "data/NumberText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/SceneFind.h"

namespace zantho {

void FollowerMarketTradePanel::SetupStructure() {
  PanelHelper::SetupStructure();
  const platform::GameObject* self = &GetGameObject();
  m_ConfirmButton.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_ConfirmButtonPath));
  m_SourceIconUp.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_SourceIconUpPath));
  m_SourceIconDown.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_SourceIconDownPath));
  m_SourceNumberUp.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_SourceNumberUpPath));
  m_SourceNumberDown.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_SourceNumberDownPath));
  m_TargetIconUp.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_TargetIconUpPath));
  m_TargetIconDown.Reset(SceneFind::ComponentFind<platform::Button>(self, CONST_TargetIconDownPath));
}

std::string FollowerMarketTradePanel::IconOf(std::string_view sprite) const {
  const platform::Sprite* found = m_UIs.GetSprite(sprite);
  return found != nullptr ? found->SpriteName() : std::string();
}

std::string FollowerMarketTradePanel::NumberOf(std::string_view label) const {
  const platform::Label* found = m_UIs.GetFirstLabel(label);
  return found != nullptr ? found->Text() : std::string();
}

std::string FollowerMarketTradePanel::GetSourceIcon() const { return IconOf(CONST_SourceIcon); }
std::string FollowerMarketTradePanel::GetTargetIcon() const { return IconOf(CONST_TargetIcon); }
std::string FollowerMarketTradePanel::GetSourceNumber() const { return NumberOf(CONST_SourceNumber); }
std::string FollowerMarketTradePanel::GetTargetNumber() const { return NumberOf(CONST_TargetNumber); }

void FollowerMarketTradePanel::SetSourceIcon(std::string_view kind) const {
  m_UIs.SetSpriteName(CONST_SourceIcon, kind);
}
void FollowerMarketTradePanel::SetTargetIcon(std::string_view kind) const {
  m_UIs.SetSpriteName(CONST_TargetIcon, kind);
}
// Writes bare decimal digits because ReadOffer parses this text back; a unit or separator added
// here would break the number it returns.
void FollowerMarketTradePanel::SetSourceNumber(int32_t n) const {
  m_UIs.SetLabel(CONST_SourceNumber, std::to_string(n));
}
void FollowerMarketTradePanel::SetTargetNumber(int32_t n) const {
  m_UIs.SetLabel(CONST_TargetNumber, std::to_string(n));
}

void FollowerMarketTradePanel::UpdateUI(std::string_view sourceIcon, std::string_view targetIcon,
                                        int32_t sourceNumber, int32_t targetNumber) const {
  SetSourceIcon(sourceIcon);
  SetTargetIcon(targetIcon);
  // Looks at the numbers alone: 4 given for 2 enables the button, 1 for 0 disables it. Whether the
  // kinds are known and different is left to FollowerMarketTrade::IsTradable.
  if (platform::Button* confirm = m_ConfirmButton.Get())
    confirm->SetInteractive(sourceNumber > 0 && targetNumber > 0);
  SetSourceNumber(sourceNumber);
  SetTargetNumber(targetNumber);
}

FollowerTradeOffer FollowerMarketTradePanel::ReadOffer() const {
  // The values follow the field order of FollowerTradeOffer. Both kinds are strings and both
  // numbers integers, so swapping a pair would still compile. A missing label gives an empty text,
  // which counts as 0.
  return FollowerTradeOffer{GetSourceIcon(), GetTargetIcon(), ParseIntOrZero(GetSourceNumber()),
                            ParseIntOrZero(GetTargetNumber())};
}

void FollowerMarketTradePanel::ShowOffer(const FollowerTradeOffer& offer) const {
  UpdateUI(offer.Source, offer.Target, offer.SourceNumber, offer.TargetNumber);
}

}  // namespace zantho

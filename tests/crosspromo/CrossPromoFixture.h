/*
 * Gives tests a way to open a scene, step it and read its objects by path. The set-up prepares
 * process-wide state but makes no harness, so OpenScene() has to run before any reader is called.
 * The text, alpha and size readers answer a missing object with a marker value, which makes a
 * check fail with a readable message instead of crashing. The harness and the process state are
 * both torn down after a test, so no test inherits the scene or the settings of another.
 */
#pragma once
// The cross-promotion scene on its real scene file, driven headless: the game's own
// component types, the one reset, an empty in-memory store, English texts and a seeded
// random source.

#include "app/ComponentTypes.h"
#include "crosspromo/TarnwickCrossAdvertisementManager.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace zantho::test {

inline constexpr const char* CONST_ManagerPath = "UIRoot/TarnwickCrossAdvertisementManager";
inline constexpr const char* CONST_EndButtonPath = "UIRoot/EndButton";
inline constexpr const char* CONST_CountDownPath = "UIRoot/CountDownLabel";
inline constexpr const char* CONST_DescriptionPath = "UIRoot/GamePanel/Description";
inline constexpr const char* CONST_BannerPath = "UIRoot/AdvertisementPanel";
inline constexpr const char* CONST_IosStorePath = "UIRoot/AdvertisementPanel/IosStoreButton";
inline constexpr const char* CONST_AndroidStorePath = "UIRoot/AdvertisementPanel/AndroidStoreButton";
inline constexpr const char* CONST_ElephantPath = "UIRoot/GamePanel/Field/UnitsCenter/ShockElephant";
inline constexpr const char* CONST_BardPath = "UIRoot/GamePanel/Field/UnitsCenter/Bard";
inline constexpr const char* CONST_UnitsCenterPath = "UIRoot/GamePanel/Field/UnitsCenter";
inline constexpr const char* CONST_SamplePath = "UIRoot/GamePanel/Field/CurrentSample";
inline constexpr const char* CONST_MovingSamplePath = "UIRoot/GamePanel/Field/MovingSample";
inline constexpr const char* CONST_GiveElephantPath = "UIRoot/GamePanel/GiveShockElephantButton";
inline constexpr const char* CONST_GiveBardPath = "UIRoot/GamePanel/GiveBardButton";

class CrossPromoFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language and the seed come after the reset, so the reset cannot undo them.
    platform::KeyValueStore::OpenInMemory();
    ResetProcessState();
    ASSERT_TRUE(platform::Localization::SetLanguage("English"));
    platform::Random::Seed(20270415);
  }
  void TearDown() override {
    // The engine goes first, while the process-wide state its scene objects may use is still in
    // place.
    m_Harness.reset();
    ResetProcessState();
  }

  // Opens the scene in a fresh engine and runs its start frame.
  void OpenScene() {
    // Assigning the new harness directly would build it while the old one is still alive; the
    // reset keeps two engines from overlapping.
    m_Harness.reset();
    m_Harness = std::make_unique<platform::SceneHarness>();
    ASSERT_TRUE(m_Harness->LoadScene("TarnwickCrossAdvertisement"));
    m_Harness->Step();
    ASSERT_NE(Manager(), nullptr);
  }
  TarnwickCrossAdvertisementManager* Manager() const {
    return m_Harness->Get<TarnwickCrossAdvertisementManager>(CONST_ManagerPath);
  }
  std::string LabelText(std::string_view path) const {
    const platform::Label* label = m_Harness->Get<platform::Label>(path);
    // The path in the marker text tells which label a failed comparison was looking for.
    return label != nullptr ? label->Text() : "<no label at " + std::string(path) + ">";
  }
  bool ActiveAt(std::string_view path) const {
    const platform::GameObject* object = m_Harness->Find(path);
    // A missing object reads as not active.
    return object != nullptr && object->ActiveInHierarchy();
  }
  float PanelAlpha(std::string_view path) const {
    const platform::Panel* panel = m_Harness->Get<platform::Panel>(path);
    // No alpha is negative, so -1 marks a missing panel and also fails a check for "above 0".
    return panel != nullptr ? panel->Alpha() : -1.0f;
  }
  float UnitSize(std::string_view path) const {
    const platform::Sprite* unit = m_Harness->Get<platform::Sprite>(path);
    return unit != nullptr ? unit->Width() : -1.0f;
  }
  // Positive is to the right, where the elephant pulls. There is no marker value here: the scene
  // must be open and hold the units' centre.
  float CentreX() const { return m_Harness->Find(CONST_UnitsCenterPath)->GetTransform().LocalPosition().x; }

  std::unique_ptr<platform::SceneHarness> m_Harness;
};

}  // namespace zantho::test

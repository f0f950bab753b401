#pragma once
// The controller of the scene "Download": asks the game server for its information and
// version table, starts the shared bundle loader, preloads the localisation, strategy
// list and passer-by responses from the content bundles, puts the effect and audio
// bundles into the loader for later scenes, tells the player about client updates, and
// opens the title. Every step has a fallback, so the game also starts with no network,
// with the server down or with a bundle missing: it then runs on its shipped content.

#include "network/ServerRecords.h"
#include "platform/core/Behaviour.h"
#include "platform/core/HandlerList.h"
#include "platform/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class Label;
class LoadedAsset;
}  // namespace platform

namespace zantho {

class ABFetcherLoaderBase;
struct LoadedBundle;
class OnClickOpenBrower;
class UiPanelHelper;

class ZanthoDownloadManager : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_ClientVersionResource = "version";
  static constexpr std::string_view CONST_CancelButtonName = "CancelButton";
  // The bundles that ship inside the game, with the version of the shipped copy.
  static constexpr std::array<std::pair<std::string_view, std::int32_t>, 7> CONST_ShippedBundles{{
      {"ab_flamesparticleeffect", 1},
      {"ab_audiozantho", 1},
      {"ab_strategylist", 12},
      {"ab_customerresponses", 92},
      {"ab_localization", 23},
      {"Android", 0},
      {"iOS", 0},
  }};

  // True when `checkLarger` is the later dotted version: parts compare as numbers, a
  // part that is not one counts as 0, and a longer version with equal leading parts is
  // the later one.
  static bool CheckVersionIsLarger(std::string_view original, std::string_view checkLarger);
  // The client's own version: the packaged text "version", trimmed.
  static std::string ClientVersion();

  // Opens the title; the update dialog's cancel button.
  void ConfirmedToChangeScene();

  bool NeedToUpdate() const { return m_NeedToUpdate; }
  bool RecommendToUpdate() const { return m_RecommendToUpdate; }
  int LocalStrategyBankCount() const { return localStrategyBankCount; }
  const std::optional<ServerInfoResObj>& ServerInfo() const { return m_ServerInfoResObj; }
  // The sequence has run to its end (the title asked for, or the update dialog shown).
  bool SequenceEnded() const { return m_SequenceEnded; }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  // Where each step hands over; LocalBundles is the common fallback.
  enum class NextStep {
    VersionTable,
    LoaderOnline,
    LoaderLocal,
    Localization,
    StrategyList,
    Responses,
    LocalBundles
  };

  platform::Routine StartDownloadSequence();
  platform::Routine StartSendRequestServerInfo();
  platform::Routine StartSendRequestVersionTable();
  platform::Routine StartLoaderOnline();
  platform::Routine StartLoaderLocal();
  platform::Routine StartSendRequestLocalization();
  platform::Routine StartSendRequestStrategyList();
  platform::Routine StartSendRequestCustomerResponses();
  platform::Routine StartLoadLocalBundles();
  // One frame, then until the loader is initialised.
  platform::Routine WaitForLoader();
  // The asset from the loader into `out` (null when it could not be had).
  platform::Routine LoadAsset(std::string_view bundle, std::string_view asset,
                              std::shared_ptr<const platform::LoadedAsset>& out);
  // Each passer-by kind's response text from the bundle, unless one is stored already.
  static void StoreCustomerResponses(const LoadedBundle& bundle);
  void CheckUpdate();

  void AcceptServerInfo(const ServerInfoResObj& info);
  void AppendDescriptionLine(const std::string& line);
  ABFetcherLoaderBase& TakeLoader();

  platform::Weak<platform::Label> m_Description;
  // The update dialog's own text, where its question is asked (without one, the question
  // goes to the description).
  platform::Weak<platform::Label> m_UpdateQuestion;
  platform::Weak<UiPanelHelper> m_VersionConfirmPanel;
  platform::Weak<OnClickOpenBrower> m_OnClickOpenBrower;

  ABFetcherLoaderBase* m_Loader = nullptr;
  bool m_NeedToUpdate = false;
  bool m_RecommendToUpdate = false;
  std::int32_t localStrategyBankCount = 0;
  std::optional<ServerInfoResObj> m_ServerInfoResObj;

  std::string m_ClientVersion;
  platform::HandlerId m_ResponsesHandler = 0;
  bool m_ResponsesAnswered = false;
  NextStep m_Next = NextStep::VersionTable;
  bool m_SequenceEnded = false;
};

}  // namespace zantho

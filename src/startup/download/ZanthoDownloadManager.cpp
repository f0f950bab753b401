/*
 * Takes the game from the download scene to the title: it asks the server for version details,
 * starts the bundle loader, preloads texts, strategies and customer responses, and at the end
 * either opens the title or asks about an update. One routine awaits the steps in order, and
 * m_Next, rewritten along the way, tells which optional step follows. A failed content step leads
 * on to the local bundles instead of stopping the start. What was loaded is left in the static
 * stores of BundleManager, Localization and ZanthoStaticData, so it does not depend on this
 * object.
 */
#include "startup/download/ZanthoDownloadManager.h"

#include "bundles/ABFetcherLoaderBase.h"
#include "bundles/BundleManager.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "network/NetworkUtility.h"
#include "network/StartupRequests.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "startup/SceneNames.h"
#include "ui/LinkBehaviours.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/UiPanelHelper.h"

namespace zantho {
namespace {

constexpr std::string_view CONST_BundleLocalization = "ab_localization";
constexpr std::string_view CONST_BundleStrategyList = "ab_strategylist";
constexpr std::string_view CONST_BundleCustomerResponses = "ab_customerresponses";
constexpr std::string_view CONST_BundleFlames = "ab_flamesparticleeffect";
constexpr std::string_view CONST_BundleAudio = "ab_audiozantho";

}  // namespace

// Prepares what the server's answer is measured against: AcceptServerInfo uses the shipped
// strategy count and the client version, so both must be set before that answer comes.
void ZanthoDownloadManager::OnCreate() {
  for (const auto& [bundle, version] : CONST_ShippedBundles)
    BundleManager::m_LocalBundleTable[std::string(bundle)] = version;
  // The running platform's manifest ships too (the desktop's as well as the phones'), so
  // with no server the shipped bundles are still at hand.
  const std::string manifest = BundleManager::PlatformName();
  // A version already listed for the manifest is kept; only a missing one is entered, as version
  // 0.
  if (!manifest.empty() && BundleManager::m_LocalBundleTable.count(manifest) == 0) {
    BundleManager::m_LocalBundleTable[manifest] = 0;
  }
  std::vector<TalkStrategy> shipped;
  ZanthoStaticData::LoadStrategyByListResourceLoad(shipped);
  localStrategyBankCount = static_cast<std::int32_t>(shipped.size());
  m_ClientVersion = ClientVersion();
  if (m_ClientVersion.empty())
    platform::Log::Warning("ZanthoDownloadManager::OnCreate() no packaged version text");
}

void ZanthoDownloadManager::Start() { StartRoutine(StartDownloadSequence()); }

// The checks stand in the order in which steps hand on to each other, so a later value of m_Next
// passes over those between. With no version table, for instance, the local loader step runs and
// sets LocalBundles, and the three content requests are skipped. The last two calls run on either
// path.
platform::Routine ZanthoDownloadManager::StartDownloadSequence() {
  co_await StartSendRequestServerInfo();
  co_await StartSendRequestVersionTable();
  if (m_Next == NextStep::LoaderOnline) co_await StartLoaderOnline();
  if (m_Next == NextStep::LoaderLocal) co_await StartLoaderLocal();
  if (m_Next == NextStep::Localization) co_await StartSendRequestLocalization();
  if (m_Next == NextStep::StrategyList) co_await StartSendRequestStrategyList();
  if (m_Next == NextStep::Responses) co_await StartSendRequestCustomerResponses();
  co_await StartLoadLocalBundles();
  CheckUpdate();
}

// Child routines are made as named objects and then awaited, and lambdas written inside a
// co_await capture only `this`: GCC 12 destroys such a lambda twice, which frees what it
// captured (a shared pointer, a string) while the routine still waits on it.
platform::Routine ZanthoDownloadManager::StartSendRequestServerInfo() {
  std::optional<ServerInfoResObj> info;
  platform::Routine request = StartupRequests::StartSendRequestServerInfo(
      [&info](std::optional<ServerInfoResObj> got) { info = std::move(got); });
  co_await std::move(request);
  // Without the description label the whole answer is dropped, and the update flags stay as they
  // were.
  if (info && m_Description) AcceptServerInfo(*info);
}

void ZanthoDownloadManager::AcceptServerInfo(const ServerInfoResObj& info) {
  m_ServerInfoResObj = info;
  AppendDescriptionLine(platform::Localization::Get("Download.ServerVersion") + info.ServerVersion);
  AppendDescriptionLine(platform::Localization::Get("Download.ClientVersion") + m_ClientVersion);
  // Only a surplus on the server is announced: with 40 shipped strategies and 43 on the server the
  // line ends in 3, and with 40 or fewer there is no line.
  const int serverCount = info.StrategyNumValue();
  if (serverCount > localStrategyBankCount) {
    AppendDescriptionLine(platform::Localization::Get("Download.StrategyNum") +
                          std::to_string(serverCount - localStrategyBankCount));
  }
  m_RecommendToUpdate = CheckVersionIsLarger(m_ClientVersion, info.RecommendToUpdateClientVersion);
  m_NeedToUpdate = CheckVersionIsLarger(m_ClientVersion, info.NeedToUpdateClientVersion);
}

platform::Routine ZanthoDownloadManager::StartSendRequestVersionTable() {
  std::optional<std::string> content;
  platform::Routine request = StartupRequests::StartSendRequestVersionTable(
      [&content](std::optional<std::string> got) { content = std::move(got); });
  co_await std::move(request);
  // A missing reply and one that cannot be parsed both lead to the local loader.
  const bool read = content && StartupRequests::ParseVersionTable(*content, BundleManager::m_VersionTable);
  m_Next = read ? NextStep::LoaderOnline : NextStep::LoaderLocal;
}

// The later steps reach the loader through m_Loader, so a loader step must have called this before
// WaitForLoader or LoadAsset runs. The entry scene is what hands the loader to ZanthoStaticData.
ABFetcherLoaderBase& ZanthoDownloadManager::TakeLoader() {
  m_Loader = ZanthoStaticData::GetABFetcher();
  return *m_Loader;
}

platform::Routine ZanthoDownloadManager::StartLoaderOnline() {
  ABFetcherLoaderBase& loader = TakeLoader();
  if (NetworkUtility::IsNetworkDisable()) {
    // StartDownloadSequence checks for the local step right after this one, so the fallback still
    // runs in the same pass.
    m_Next = NextStep::LoaderLocal;
    co_return;
  }
  co_await platform::WaitFrames(1);
  // The address is set before the loader starts; StartLoaderLocal starts it without setting one.
  loader.SetAssetbundleFolderURL(ZanthoConstant::AssetBundleURLDirectory());
  loader.StartInitialize();
  m_Next = NextStep::Localization;
}

platform::Routine ZanthoDownloadManager::StartLoaderLocal() {
  ABFetcherLoaderBase& loader = TakeLoader();
  co_await platform::WaitFrames(1);
  loader.StartInitialize();
  m_Next = NextStep::LocalBundles;
}

// Expects StartInitialize to have been called by one of the loader steps, since it waits until the
// loader reports that it is initialized. Even a ready loader costs one frame.
platform::Routine ZanthoDownloadManager::WaitForLoader() {
  co_await platform::WaitFrames(1);
  co_await platform::WaitUntil([this] { return m_Loader->IsInitialized(); });
}

// The callback writes into the caller's variable, so the caller must await this routine and keep
// that variable alive until it ends. Both names are views whose text must last as long; the
// callers here pass constants and literals. Callers start with a null pointer and take null
// afterwards as a failed load.
platform::Routine ZanthoDownloadManager::LoadAsset(std::string_view bundle, std::string_view asset,
                                                   std::shared_ptr<const platform::LoadedAsset>& out) {
  platform::Routine load = m_Loader->CheckAndLoadAsset_Callback(
      std::string(bundle), std::string(asset),
      [&out](std::shared_ptr<const platform::LoadedAsset> o) { out = std::move(o); });
  co_await std::move(load);
}

platform::Routine ZanthoDownloadManager::StartSendRequestLocalization() {
  // The failure value is set first and replaced only at the end, so each early return below skips
  // the strategy list and the responses and goes straight to the local bundles.
  m_Next = NextStep::LocalBundles;
  if (NetworkUtility::IsNetworkDisable()) co_return;
  co_await WaitForLoader();
  if (BundleManager::m_VersionTable.count(std::string(CONST_BundleLocalization)) == 0) {
    platform::Log::Warning("StartSendRequestLocalization() the version table lacks the key " +
                           std::string(CONST_BundleLocalization));
    co_return;
  }
  std::shared_ptr<const platform::LoadedAsset> o;
  co_await LoadAsset(CONST_BundleLocalization, "Localization", o);
  if (o == nullptr) {
    platform::Log::Warning("StartSendRequestLocalization() null == o");
    co_return;
  }
  // An asset that is not text changes nothing, yet the step counts as done and the strategy list
  // follows.
  if (const auto* text = dynamic_cast<const platform::TextAsset*>(o.get()))
    platform::Localization::LoadCsv(text->Text());
  m_Next = NextStep::StrategyList;
}

platform::Routine ZanthoDownloadManager::StartSendRequestStrategyList() {
  m_Next = NextStep::LocalBundles;
  if (NetworkUtility::IsNetworkDisable()) co_return;
  co_await WaitForLoader();
  std::shared_ptr<const platform::LoadedAsset> o;
  co_await LoadAsset(CONST_BundleStrategyList, "StrategyList", o);
  if (o == nullptr) {
    platform::Log::Warning("StartSendRequestStrategyList() null == o");
    co_return;
  }
  if (const auto* text = dynamic_cast<const platform::TextAsset*>(o.get())) {
    // The text is only kept here, not parsed; as with the localization, another kind of asset is
    // passed over without ending the chain.
    ZanthoStaticData::s_PreloadedStrategyFileContent = text->Text();
  }
  m_Next = NextStep::Responses;
}

platform::Routine ZanthoDownloadManager::StartSendRequestCustomerResponses() {
  // This is the last optional step, so success and failure both go on to the local bundles and the
  // value is not changed again.
  m_Next = NextStep::LocalBundles;
  co_await WaitForLoader();
  m_ResponsesAnswered = false;
  // The loader is shared: only the answer for the responses bundle ends this step.
  m_ResponsesHandler = m_Loader->bundleLoadHandler.Add(
      *this,
      [this](const std::string& name, std::shared_ptr<LoadedBundle> bundle, const std::vector<std::string>*) {
        if (BundleManager::RemovePostVariant(name) != CONST_BundleCustomerResponses) return;
        m_Loader->bundleLoadHandler.Remove(m_ResponsesHandler);
        // The flag is set for a null bundle too; otherwise a failed load would leave the wait at
        // the end of this step hanging.
        m_ResponsesAnswered = true;
        if (bundle != nullptr) StoreCustomerResponses(*bundle);
      });
  platform::Routine load = m_Loader->CheckAndLoadBundle_Delegate(std::string(CONST_BundleCustomerResponses));
  co_await std::move(load);
  co_await platform::WaitUntil([this] { return m_ResponsesAnswered; });
}

void ZanthoDownloadManager::StoreCustomerResponses(const LoadedBundle& bundle) {
  if (bundle.m_AssetBundle == nullptr) return;
  for (const SoapBoxCustomerData& customer : ZanthoStaticData::TryGetCustomerTemplate()) {
    const auto text = std::dynamic_pointer_cast<const platform::TextAsset>(
        bundle.m_AssetBundle->LoadAsset(customer.PrefabName, platform::BundleAssetKind::Text));
    // The first text stored under a prefab name stays: a customer sharing that name, or a second
    // run, does not replace it. Customers without a text in the bundle get no entry.
    if (text == nullptr || ZanthoStaticData::s_PreloadedCustomerResponses.count(customer.PrefabName) != 0)
      continue;
    ZanthoStaticData::s_PreloadedCustomerResponses[customer.PrefabName] = text->Text();
  }
}

// Runs with or without a server. The loaded assets are not used here, and the second load
// overwrites the pointer to the first, so the calls serve only to have the loader fetch both
// bundles. A failure goes unreported at this point.
platform::Routine ZanthoDownloadManager::StartLoadLocalBundles() {
  co_await WaitForLoader();
  std::shared_ptr<const platform::LoadedAsset> ignored;
  co_await LoadAsset(CONST_BundleFlames, "FlamesParticleEffect", ignored);
  co_await LoadAsset(CONST_BundleAudio, "ZanthoAudio", ignored);
}

// A needed update goes before a recommended one when both flags are set, and its prompt has no
// cancel button. With neither flag the title opens at once and no panel is touched.
void ZanthoDownloadManager::CheckUpdate() {
  if (OnClickOpenBrower* store = m_OnClickOpenBrower.Get()) {
    store->SetUrl(ZanthoConstant::StorePageURL(platform::Device::PlatformName()));
  }
  const std::string recommended =
      m_ServerInfoResObj ? m_ServerInfoResObj->RecommendToUpdateClientVersion : "";
  std::string text;
  bool showCancel = false;
  if (m_NeedToUpdate) {
    text = ReplacePlaceholder(platform::Localization::Get("Download.NeedToUpdate"), "(recommendVersion)",
                              recommended);
    // The stored info can be read without a check because AcceptServerInfo fills it before it sets
    // m_NeedToUpdate.
    text =
        ReplacePlaceholder(std::move(text), "(neededVersion)", m_ServerInfoResObj->NeedToUpdateClientVersion);
  } else if (m_RecommendToUpdate) {
    text = ReplacePlaceholder(platform::Localization::Get("Download.RecommendToUpdate"), "(recommendVersion)",
                              recommended);
    showCancel = true;
  } else {
    m_SequenceEnded = true;
    platform::SceneManager::LoadScene(CONST_SceneTitle);
    return;
  }
  UiPanelHelper* panel = m_VersionConfirmPanel.Get();
  if (panel != nullptr) {
    if (platform::Sprite* cancel = panel->UIs().GetSprite(CONST_CancelButtonName)) {
      cancel->GetGameObject().SetActive(showCancel);
      // Buttons in a row close up around the ones left, so a lone button stands in the middle.
      const platform::GameObject* row = cancel->GetGameObject().Parent();
      if (platform::Grid* grid = row != nullptr ? row->GetComponent<platform::Grid>() : nullptr)
        grid->Reposition();
    }
  }
  // With no question label the prompt still reaches the player as a further line of the
  // description.
  if (platform::Label* question = m_UpdateQuestion.Get()) {
    question->SetText(text);
  } else {
    AppendDescriptionLine(text);
  }
  if (panel != nullptr) panel->Show(true);
  // The sequence counts as ended while the prompt is still open; from here the scene changes
  // through ConfirmedToChangeScene.
  m_SequenceEnded = true;
}

// Offered by name in Methods, so renaming it there would break whatever calls it by that text.
void ZanthoDownloadManager::ConfirmedToChangeScene() { platform::SceneManager::LoadScene(CONST_SceneTitle); }

// The line break goes only between lines: "A" and then "B" give "A", a break and "B", with no
// empty line on top. Without a label the line is lost.
void ZanthoDownloadManager::AppendDescriptionLine(const std::string& line) {
  platform::Label* label = m_Description.Get();
  if (label == nullptr) return;
  label->SetText(label->Text().empty() ? line : label->Text() + "\n" + line);
}

void ZanthoDownloadManager::Fields(platform::FieldVisitor& v) {
  v("m_Description", m_Description);
  v("m_UpdateQuestion", m_UpdateQuestion);
  v("m_VersionConfirmPanel", m_VersionConfirmPanel);
  v("m_OnClickOpenBrower", m_OnClickOpenBrower);
}

void ZanthoDownloadManager::Methods(platform::MethodList& m) {
  m("ConfirmedToChangeScene", [this] { ConfirmedToChangeScene(); });
}

}  // namespace zantho

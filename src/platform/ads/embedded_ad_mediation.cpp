/*
 * Plays an ad service locally: a loaded unit passes from _loading to _ready, and Show uses it up
 * and raises a card whose events are passed on as the service's own. Outcomes go through _work, so
 * a caller has returned before it hears of them. Network decides how long a load takes and whether
 * a load or display fails.
 */
#include "platform/ads/embedded_ad_mediation.h"

#include "engine/assets/template.h"
#include "platform/ads/ad_card.h"
#include "platform/network.h"

namespace Platform {

using namespace Engine;

void EmbeddedAdMediation::Initialize(const std::string&) {
  _work.Post([this] { OnInitialized.Raise(); });
}

void EmbeddedAdMediation::OpenDebugger() {
  for (const std::string& unit : _loading) Log::Info(fmt::format("Ad unit '{}' is loading", unit));
  for (const std::string& unit : _ready) Log::Info(fmt::format("Ad unit '{}' is ready", unit));
}

void EmbeddedAdMediation::Load(AdFormat format, const std::string& unitId) {
  // The insert both tests and marks the unit as loading, so a repeated Load starts no second wait.
  if (_ready.contains(unitId) || !_loading.insert(unitId).second) return;
  // Read once as the load starts; a later change in the network does not alter this load.
  const Trouble trouble = Services::Get<Network>().TroubleOf(Request::AdLoad);
  _work.AfterReal(trouble.DelaySeconds, [=, this] {
    _loading.erase(unitId);
    if (trouble.Kind != Fault::None) return OnLoadFailed.Raise(format, UNREACHABLE);
    _ready.insert(unitId);
    // A unit is not ready to screens while a card covers them, so they hear of it once the card is gone.
    if (IsShowing()) return _loadedWhileShowing.push_back(format);
    OnLoaded.Raise(format);
  });
}

void EmbeddedAdMediation::Show(AdFormat format, const std::string& unitId, const std::string&) {
  // The posted work runs after Show has returned, so it copies the format and code.
  const auto fail = [&](int code) { _work.Post([=, this] { OnDisplayFailed.Raise(format, code); }); };
  if (!IsReady(unitId)) return fail(NOT_READY);
  // Taken before the network is asked, so a failed display uses the unit up too.
  _ready.erase(unitId);
  if (Services::Get<Network>().TroubleOf(Request::AdDisplay).Kind != Fault::None) return fail(UNREACHABLE);
  ShowCard(format);
  _work.Post([=, this] { OnDisplayed.Raise(format); });
}

void EmbeddedAdMediation::ShowCard(AdFormat format) {
  _card = Instantiate("ads/VideoCard");
  _card->KeepAcrossScenes();
  AdCard& card = *_card->Get<AdCard>();
  _work.Listen(card.OnClicked, [=, this] { OnClicked.Raise(format); });
  _work.Listen(card.OnEnded, [=, this](bool completed) {
    if (completed && format == AdFormat::RewardedVideo) OnRewardEarned.Raise();
    OnHidden.Raise(format);
    // The list is emptied before the first event, so a listener that starts another ad cannot
    // disturb this loop.
    for (const AdFormat loaded : std::exchange(_loadedWhileShowing, {})) OnLoaded.Raise(loaded);
  });
}

void EmbeddedAdMediation::ShowBanner(const std::string& unitId, BannerPlace place) {
  HideBanner(unitId);
  const Ref<Node> banner = _banners[unitId] = Instantiate("ads/Banner");
  banner->KeepAcrossScenes();
  // Top gives (0.5, 1): with anchor and pivot both there, the strip lies inside the upper edge,
  // centred.
  const Vec2 edge(0.5f, place == BannerPlace::Top ? 1 : 0);
  const Ref<Node> strip = banner->Find("Strip");
  strip->SetAnchors(edge, edge);
  strip->SetPivot(edge);
}

void EmbeddedAdMediation::HideBanner(const std::string& unitId) {
  // A unit without a banner yields null here, and nothing happens.
  if (const Ref<Node> banner = std::exchange(_banners[unitId], nullptr)) banner->Destroy();
}

}  // namespace Platform

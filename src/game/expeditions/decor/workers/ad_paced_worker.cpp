/*
 * Gives workers a shared tempo factor and a looping bob, and has subclasses restart when the
 * number of stacked ads changes, so that durations they have already computed are replaced.
 */
#include "game/expeditions/decor/workers/ad_paced_worker.h"

#include "game/liveops/ads/ad_multiplier_manager.h"

namespace Zund {
namespace {

constexpr float BOOSTED_TEMPO = 0.5f;

}  // namespace

float AdTempo() {
  const Ref<AdMultiplierManager>& ads = AdMultiplierManager::Instance;
  return ads && ads->GetAmountStackedAds() > 0 ? BOOSTED_TEMPO : 1;
}

Tween Bob(Owner& owner, const Ref<Node>& figure, float strength, float period) {
  // A bob killed mid-squash leaves the figure distorted, so the new one starts again from full
  // size.
  figure->SetLocalScale(1);
  return owner.Animate(figure)
      .PunchScale({strength, -strength, strength}, period, 0, 1)
      .Loops(FOREVER)
      .WhileActive(figure);
}

void AdPacedWorker::OnEnable() {
  ListenWhileEnabled(AdMultiplierManager::OnAdStacked, &AdPacedWorker::Restart);
  ListenWhileEnabled(AdMultiplierManager::OnAdUnstacked, &AdPacedWorker::Restart);
}

}  // namespace Zund

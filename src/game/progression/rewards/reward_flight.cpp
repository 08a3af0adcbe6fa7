/*
 * Plays a reward's journey from a widget to one of the bars as one coroutine on the main canvas: a
 * pause, a burst of pooled particles, a flight to the target, then a sound and a label that counts
 * up. The labels can be frozen, or made to hide part of a balance, before the goods are granted,
 * and the landing undoes both. Waits and tweens use real time, so a change of the game's time
 * scale does not part them. Both bars may be absent, and the lookups then give null instead of
 * failing.
 */
#include "game/progression/rewards/reward_flight.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/bars/idle_scene_bottom_grid_item.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

constexpr float MIN_PARTICLES_DISPERSION_RADIUS = 100;
constexpr float MAX_PARTICLES_DISPERSION_RADIUS = 220;
constexpr int DEFAULT_PARTICLES_QUANTITY = 10;
constexpr float PARTICLES_START_DELAY = 0.5f;
constexpr float PARTICLES_APPEAR_DURATION = 0.1f;
constexpr float PARTICLES_IDLE_DURATION = 0.3f;
constexpr float MIN_PARTICLES_DISAPPEAR_DELAY = 0;
constexpr float MAX_PARTICLES_DISAPPEAR_DELAY = 0.2f;
constexpr float PARTICLES_DISAPPEAR_DURATION = 0.4f;
constexpr Ease PARTICLES_APPEAR_EASING = Ease::OutQuart;
constexpr Ease PARTICLES_DISAPPEAR_EASING = Ease::InQuart;
constexpr float LABEL_COUNT_DURATION = 0.2f;
constexpr float SPARKLES_SCALE = 50;
constexpr int RUNNERS_BUTTON = 1;
// Shared by the burst and the gathering tweens, so that one call ends them all before the
// particles are pooled.
constexpr char TWEEN_ID[] = "xpup";

// Whatever is neither "hard" nor "soft" falls through to the points label, "token" included.
// TargetOf therefore has to test for tokens before it asks here.
Ref<BalanceLabel> LabelOf(const std::string& rewardType) {
  const Ref<IdleSceneTopDialog> bar = IdleSceneTopDialog::Instance;
  if (!bar) return nullptr;
  if (rewardType == "hard") return bar->HardLabel;
  if (rewardType == "soft") return bar->SoftLabel;
  return bar->PointsLabel;
}

Ref<Node> TargetOf(const std::string& rewardType) {
  const Ref<IdleSceneBottomDialog> bar = IdleSceneBottomDialog::Instance;
  if (rewardType == "token") return bar ? bar->Items.at(RUNNERS_BUTTON)->GetNode() : nullptr;
  const Ref<BalanceLabel> label = LabelOf(rewardType);
  return label ? label->GetNode() : nullptr;
}

const char* SoundOf(const std::string& rewardType) {
  return rewardType == "hard"   ? "collect_diamond"
         : rewardType == "soft" ? "collect_scrolls"
                                : "collect_money";
}

// Falls back to the canvas origin both for a missing node and for a point that cannot be
// converted.
Vec2 CenterOnCanvas(const Ref<Node>& node) {
  if (!node) return Vec2(0);
  return ScreenToLocal(*MainCanvas::Instance->GetNode(), ScreenRectOf(*node).Center()).value_or(Vec2(0));
}

std::vector<Ref<Image>> Burst(const RewardFlight& flight) {
  MainCanvas& canvas = *MainCanvas::Instance;
  const Vec2 origin = CenterOnCanvas(flight.Origin);
  const Ref<Node> sparkles = canvas.UIPool->Take("Sparkles", canvas.GetNode());
  sparkles->SetAnchoredPosition(origin);
  sparkles->SetLocalScale(SPARKLES_SCALE);

  // An amount of 3 gives 3 particles and 25 gives 10. Zero or less also gives 10, so a reward
  // without a count still has a full burst.
  std::vector<Ref<Image>> particles(flight.Amount > 0 ? std::min(flight.Amount, DEFAULT_PARTICLES_QUANTITY)
                                                      : DEFAULT_PARTICLES_QUANTITY);
  for (Ref<Image>& particle : particles) {
    particle = canvas.UIPool->Take<Image>("UiParticle", canvas.GetNode());
    ZundSpriteManager::Load(particle, "UI", "icon_" + flight.RewardType);
    particle->GetNode()->SetAnchoredPosition(origin);
    // The direction is normalized and the distance drawn apart from it, so the particles stop in a
    // ring 100 to 220 units from the origin instead of crowding its middle.
    const Vec2 direction = Normalized(Random::InsideUnitCircle());
    const float distance = Random::Float(MIN_PARTICLES_DISPERSION_RADIUS, MAX_PARTICLES_DISPERSION_RADIUS);
    canvas.Animate(particle)
        .AnchoredMove(origin + direction * distance, PARTICLES_APPEAR_DURATION)
        .Eased(PARTICLES_APPEAR_EASING)
        .Unscaled()
        .Id(TWEEN_ID);
  }
  return particles;
}

void Gather(const std::vector<Ref<Image>>& particles, Vec2 target) {
  for (const Ref<Image>& particle : particles) {
    MainCanvas::Instance->Animate(particle)
        .AnchoredMove(target, PARTICLES_DISAPPEAR_DURATION)
        .Delay(Random::Float(MIN_PARTICLES_DISAPPEAR_DELAY, MAX_PARTICLES_DISAPPEAR_DELAY))
        .Eased(PARTICLES_DISAPPEAR_EASING)
        .Unscaled()
        .Id(TWEEN_ID);
  }
}

// The flight is taken by value because the coroutine goes on reading it long after Play has
// returned. From start to `landed` the waits add up to 0.5 + 0.4 + 0.4 + 0.2 = 1.5 seconds.
Routine DoParticlesAnimation(RewardFlight flight, Action landed) {
  co_await RealSeconds(PARTICLES_START_DELAY);
  std::vector<Ref<Image>> particles = Burst(flight);
  co_await RealSeconds(PARTICLES_APPEAR_DURATION + PARTICLES_IDLE_DURATION);
  // The target is looked up now and not at the start, so the particles head for where the widget
  // is after the burst.
  Gather(particles, CenterOnCanvas(TargetOf(flight.RewardType)));
  // This wait covers the flight but not its random delay of up to 0.2 seconds. The last particle
  // can need 0.6 seconds, and the label's count of 0.2 seconds below supplies the rest before the
  // tweens are killed.
  co_await RealSeconds(PARTICLES_DISAPPEAR_DURATION);

  AudioManager::Play(SoundOf(flight.RewardType));
  // The withheld goods are released before the label starts to count, so that the count ends on a
  // balance that includes them.
  RewardFlight::ReleaseToTopBar(flight.Withheld);
  if (const Ref<BalanceLabel> label = LabelOf(flight.RewardType))
    label->UpdateLabelAnimated(LABEL_COUNT_DURATION);
  co_await RealSeconds(LABEL_COUNT_DURATION);

  // Tweens end before their particles are pooled, or one could still move a particle that another
  // user has taken.
  Tweens::KillById(TWEEN_ID);
  MainCanvas::Instance->UIPool->PoolAll(particles);
  RewardFlight::ReleaseCurrencyLabels();
  landed();
}

}  // namespace

void RewardFlight::Play(Action landed) const {
  MainCanvas::Instance->Start(DoParticlesAnimation(*this, std::move(landed)));
}

void RewardFlight::HoldCurrencyLabels() {
  for (const Ref<BalanceLabel>& label : {LabelOf("hard"), LabelOf("soft")}) {
    if (label) label->DisableAutoUpdate();
  }
}

// A grant of 5 hard and 0 soft gives {"hard": 5}, as absent and non-positive amounts are passed
// over. The caller keeps the map and hands it back to ReleaseToTopBar, so that each label gets
// back exactly what it withheld.
RewardFlight::TopBarAmounts RewardFlight::WithholdFromTopBar(const TransactionResultModel& result) {
  TopBarAmounts amounts;
  for (const char* currency : {"hard", "soft"}) {
    if (const int* amount = result.Currencies.Find(currency); amount && *amount > 0)
      amounts[currency] = *amount;
  }
  if (const double* points = result.Resources.Find(ResourceManager::POINTS); points && *points > 0)
    amounts["points"] = *points;
  // Only what a label holds back is released later, so that another's goods are not counted in early.
  std::erase_if(amounts, [](const auto& entry) { return !LabelOf(entry.first); });
  for (const auto& [key, amount] : amounts) LabelOf(key)->Withhold(amount);
  return amounts;
}

// A label that has gone in the meantime is skipped, so this may run after the top bar has closed.
void RewardFlight::ReleaseToTopBar(const TopBarAmounts& amounts) {
  for (const auto& [key, amount] : amounts) {
    if (const Ref<BalanceLabel> label = LabelOf(key)) label->Release(amount);
  }
}

void RewardFlight::ReleaseCurrencyLabels() {
  for (const Ref<BalanceLabel>& label : {LabelOf("hard"), LabelOf("soft")}) {
    if (label) label->InitializeLabel();
  }
}

}  // namespace Zund

/*
 * Shows the stacked video bonus as a countdown bar, and the way to the next reward as a row of
 * tiles. Populate draws the popup from AdMultiplierManager, and the bar runs in a routine of its
 * own. A watched video comes back as OnAdStacked: the row is rebuilt and the newest tile fills up.
 * The end of that fill either marks the next tile or claims the reward, and the claim calls
 * Populate again for the newly drawn one. _ads and _next belong together, as _next is an index
 * into the row.
 */
#include "game/liveops/ads/ad_multiplier_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/liveops/ads/ad_multiplier_manager.h"
#include "game/liveops/ads/ad_tile_grid_item.h"
#include "game/liveops/ads/video_offer.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/core/widgets/timer_label.h"
#include "sdk/liveops/ads/ads_manager.h"

namespace Zund {

namespace {

constexpr float GLOW_TURN_SECONDS = 5;

AdMultiplierManager& Bonus() { return *AdMultiplierManager::Instance; }

// Needs both a free place in the stack and a loaded video.
bool CanWatchNow() { return Bonus().CanWatchMoreAds() && IsVideoAvailable(); }

}  // namespace

REGISTER_TYPE(AdMultiplierDialog);

void AdMultiplierDialog::Describe(Fields<AdMultiplierDialog>& fields) {
  using Self = AdMultiplierDialog;
  fields.Required("Grid", &Self::Grid)
      .Required("TimerBar", &Self::TimerBar)
      .Required("BarRT", &Self::BarRT)
      .Required("Next", &Self::Next)
      .Optional("ScrollingSpeed", &Self::ScrollingSpeed)
      .Required("WatchButton", &Self::WatchButton)
      .Required("WatchButtonLabel", &Self::WatchButtonLabel)
      .Required("ActiveColor", &Self::ActiveColor)
      .Required("DeactiveColor", &Self::DeactiveColor)
      .Required("NoAds", &Self::NoAds)
      .Required("NoAdsTimer", &Self::NoAdsTimer)
      .Required("Glow", &Self::Glow)
      .Required("Description", &Self::Description)
      .Action("WatchAd", &Self::WatchAd)
      .Action("Close", &Self::Close);
}

void AdMultiplierDialog::OnEnable() {
  ListenWhileEnabled(AdMultiplierManager::OnAdStacked, &AdMultiplierDialog::AdStacked);
  // An ad that runs out only changes whether there is room, as the bar counts down by itself.
  ListenWhileEnabled(AdMultiplierManager::OnAdUnstacked, &AdMultiplierDialog::UpdateButton);
  ListenWhileEnabled(AdsManager::OnRewardedVideoLoaded, &AdMultiplierDialog::AdAvailable);

  _glowTurn = Animate(Glow).LocalRotate({0, 0, -360}, GLOW_TURN_SECONDS, Turn::Full);
  _glowTurn.Relative().Eased(Ease::Linear).Loops(FOREVER).Unscaled();
  // Routines end with the node, also when a reward only hides it for a while.
  if (!_ads.empty()) SetProgressBar();
}

void AdMultiplierDialog::Populate() {
  // Upright only while no turn runs, so that the Populate after a claim does not jerk a turning
  // glow.
  if (!_glowTurn) Glow->SetLocalRotation(NO_ROTATION);
  const std::string multiplier = FormatHelper::FormatNumber(Bonus().GetAdBonusMultiplier(), "Multiplier");
  Description->SetText(Localization::Format("ad_multiplier_description", Text::Trim(multiplier),
                                            FormatHelper::FormatTimer(Bonus().GetAdBonusDuration(), "Ad")));
  SetRewardCount(false);
  UpdateButton();
}

void AdMultiplierDialog::WatchAd() { Bonus().WatchAd(); }

void AdMultiplierDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

void AdMultiplierDialog::AdStacked() {
  SetProgressBar();
  SetRewardCount(true);
  UpdateButton();
}

void AdMultiplierDialog::AdAvailable() {
  UpdateButton();
  SetNext();
}

void AdMultiplierDialog::SetRewardCount(bool stacked) {
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  pool.PoolAll(_ads);
  const AdMultiplierUserModel& track = Bonus().GetAdMultiplierUserModel();
  const AdMultiplierReward* reward = Bonus().GetMultiplierReward(track.Id);
  if (!reward) return;

  // The count is also the index of the next tile: after 3 videos, tiles 0 to 2 are done and tile 3
  // comes next.
  const int watched = _next = track.AdsWatched;
  const bool isEarned = watched >= reward->AdsNeeded;
  const bool marksNext = !stacked && CanWatchNow();
  for (int i = 0; i < reward->AdsNeeded; ++i) {
    _ads.push_back(pool.Take<AdTileGridItem>("AdTileGridItem", Grid->GetNode()));
    // With `stacked` and 3 videos watched, tiles 0 and 1 start full and tile 2 starts empty, to be
    // filled below. Otherwise tiles 0 to 2 are full and tile 3 gets the stripes if a video can be
    // watched now.
    _ads.back()->SetFront(i < (stacked ? watched - 1 : watched), marksNext && i == watched);
  }
  Grid->Rebuild();

  // A count beyond the last tile leaves nothing to animate, so the earned reward is then claimed
  // at once.
  if (stacked && watched >= 1 && watched <= Count(_ads)) {
    _ads[watched - 1]->FIll(
        Guard(isEarned ? &AdMultiplierDialog::LastAdCallback : &AdMultiplierDialog::SetNext));
  } else if (isEarned) {
    LastAdCallback();
  }
}

void AdMultiplierDialog::SetNext() {
  // On a complete track _next equals the number of tiles, and nothing is marked.
  if (_next >= 0 && _next < Count(_ads)) _ads[_next]->SetFront(false, CanWatchNow());
}

void AdMultiplierDialog::LastAdCallback() { Bonus().ClaimReward(Guard(&AdMultiplierDialog::Populate)); }

void AdMultiplierDialog::UpdateButton() {
  // With room but no loaded video the button stays visible and gray; only a full stack replaces it
  // with the timer.
  const bool hasRoom = Bonus().CanWatchMoreAds();
  const bool canWatch = CanWatchNow();
  WatchButton->SetInteractable(canWatch);
  PaintButton(WatchButton, canWatch, VIDEO_BUTTON_SPRITES);
  WatchButtonLabel->SetColor(canWatch ? ActiveColor : DeactiveColor);
  WatchButton->SetActive(hasRoom);
  NoAds->SetActive(!hasRoom);

  const int64_t wait = Bonus().GetNextAdAvailableTime();
  if (!hasRoom && wait > 1) NoAdsTimer->StartTimer(wait, [this] { UpdateButton(); });
}

void AdMultiplierDialog::SetProgressBar() {
  // The routine reads the end of the bonus once, at its start, so each stacked video needs a new
  // one in place of the old.
  _timer.Stop();
  if (IsActiveInHierarchy()) _timer = Start(RunProgressBar());
}

Routine AdMultiplierDialog::RunProgressBar() {
  // At least one slot, because the width of the marker is divided by it.
  const int slots = std::max(Bonus().GetMaxAmountOfAds(), 1);
  // With 4 slots of 3600 seconds the full bar stands for 14400, and Next is a quarter of its
  // width.
  const double longest = static_cast<double>(Bonus().GetAdBonusDuration()) * slots;
  const int64_t end = Bonus().GetBonusExpirationTime();
  Next->GetNode()->SetSize({BarRT->Size().x / static_cast<float>(slots), Next->GetNode()->Size().y});

  // The wait is in the loop's step, so `continue` also gives the frame back.
  for (int64_t shown = -1;; co_await NextFrame()) {
    Next->SetActive(CanWatchNow());
    ScrollStripe(*Next, ScrollingSpeed);

    const int64_t left = std::max<int64_t>(TimeHelper::GetTimeRemainingUntilEvent(end), 0);
    // Label and bar change once a second at most. The first pass always writes them, since `left`
    // is never -1.
    if (std::exchange(shown, left) == left) continue;
    TimerBar->SetLabelValue(left > 0 ? FormatHelper::FormatTimer(left, "Ad") : "");
    TimerBar->UpdateValues(static_cast<double>(left), longest, left > 0, true);
  }
}

}  // namespace Zund

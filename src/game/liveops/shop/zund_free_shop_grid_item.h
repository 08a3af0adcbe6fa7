#pragma once

#include "game/liveops/shop/zund_shop_grid_item.h"

namespace Engine {
class Slider;
}

namespace Zund {

// The free chest. Once it is taken, a few videos in each video period grant it again, touching neither its
// stock nor its timer.
class ZundFreeShopGridItem final : public ZundShopGridItem {
 public:
  // The entries of the item's Data: the videos of a period, and the period's seconds.
  static constexpr const char* AD_USES_KEY = "AdUses";
  static constexpr const char* AD_TIMER_DURATION_KEY = "AdTimerDuration";

  static void Describe(Fields<ZundFreeShopGridItem>& fields);

  void InitializeShopGridItem(Item itemModel) override;
  void WatchAd();
  // A tap on the mark shown once the period's videos are used says so, and when the chest comes back by
  // itself.
  void ExplainNoAds();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void InitializeTimer() override;
  void OnSuccessfulPurchase(const Item& model, const TransactionResultModel& result) override;

  void HandleAdTimer();
  Routine WaitForNextPeriod(int64_t seconds);
  void AdWatched(const Item& item, bool completed);

  // While the item's own timer runs
  Ref<Label> NameOnTimer;
  Ref<Slider> TimerBar;
  // Holds the video button.
  Ref<Node> AdContainer;
  // Shown in its place while the chest is away and no video is left.
  Ref<Node> NoAds;

  int64_t _adTimerDuration = 0;
  int _adUses = 0;
  RoutineHandle _nextPeriod;
  // Lasts through refreshes of the shop, which disable the tile.
  Subscription _waitingForVideo;
};

}  // namespace Zund

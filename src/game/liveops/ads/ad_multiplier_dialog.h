#pragma once

#include "game/game.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class LayoutGroup;
class ProgressBar;
class TimerLabel;
}  // namespace KolbrinSdk

namespace Zund {

class AdTileGridItem;

// The coffee stand's popup: videos stack the production bonus, and fill a track that ends in a reward.
class AdMultiplierDialog final : public Component {
 public:
  static constexpr const char* PANEL = "AdMultiplierDialog";

  static void Describe(Fields<AdMultiplierDialog>& fields);

  // Before it shows, and after. A reward that was earned earlier is paid now.
  void Populate();
  void PostPopulate() { SetProgressBar(); }

  // Its buttons
  void WatchAd();
  void Close();

 private:
  void OnEnable() override;
  void OnDisable() override { _glowTurn.Kill(); }

  void AdStacked();
  void AdAvailable();

  // The track. With `stacked`, the tile of the video just watched fills up.
  void SetRewardCount(bool stacked);
  void SetNext();
  void LastAdCallback();

  void UpdateButton();
  void SetProgressBar();
  Routine RunProgressBar();

  Ref<LayoutGroup> Grid;
  // The time left, out of the longest possible bonus; Next marks what one more video would add.
  Ref<ProgressBar> TimerBar;
  Ref<Node> BarRT;
  Ref<Image> Next;
  float ScrollingSpeed = 1;
  Ref<Button> WatchButton;
  Ref<Label> WatchButtonLabel;
  Color ActiveColor;
  Color DeactiveColor;
  // In place of the button while the stack is full.
  Ref<Node> NoAds;
  Ref<TimerLabel> NoAdsTimer;
  Ref<Node> Glow;
  // Tells the multiplier and the length of one video's bonus.
  Ref<Label> Description;

  std::vector<Ref<AdTileGridItem>> _ads;
  // The tile that the next video fills.
  int _next = 0;
  RoutineHandle _timer;
  Tween _glowTurn;
};

}  // namespace Zund

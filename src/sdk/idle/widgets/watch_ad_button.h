#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Button;
}

namespace KolbrinSdk {

class TimerLabel;

// Shows a rewarded video for one more span of the SDK's ad bonus, and counts that bonus down.
class WatchAdButton : public Component {
 public:
  static void Describe(Fields<WatchAdButton>& fields);

  // False when no video is ready, or one is already on its way.
  virtual bool WatchAd();
  virtual void WatchAdAction() { WatchAd(); }

 protected:
  void OnEnable() override;
  virtual void Initialize();
  virtual void RefreshButton();
  virtual void AdClosed(bool result);
  virtual void GiveBonus();

  std::string Placement;
  Ref<Button> WatchButton;
  Ref<TimerLabel> Timer;

 private:
  Subscription _unstacking;
  Subscription _closing;
};

}  // namespace KolbrinSdk

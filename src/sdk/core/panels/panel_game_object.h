#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Button;
}

namespace KolbrinSdk {

// A component on a panel's root that answers the back key itself while the panel is on top, such as a screen
// whose drawer closes before the screen does.
class BackKeyTaker {
 public:
  virtual ~BackKeyTaker() = default;
  // False leaves the key to the panel.
  virtual bool WantsBackKey() const = 0;
  virtual void TakeBackKey() = 0;
};

// The component on the root of every panel, through which its manager shows and hides it.
class PanelGameObject : public Component {
 public:
  static void Describe(Fields<PanelGameObject>& fields);

  // For the manager. Each start returns how long its animation takes.
  virtual float StartShowing();
  virtual void CompleteShowing() { PanelFullyShown(); }
  virtual float StartHiding();
  virtual void CompleteHiding() { PanelFullyHidden(); }

  // Each raises the event of its moment; animations may call them.
  void PanelStartedShowing() { OnPanelStartedShowing.Raise(); }
  void PanelFullyShown() { OnPanelFullyShown.Raise(); }
  void PanelStartedHiding() { OnPanelStartedHiding.Raise(); }
  void PanelFullyHidden() { OnPanelFullyHidden.Raise(); }

  // Applied when it is instantiated; 0 is no limit.
  float MaxWidth = 0;
  float MaxHeight = 0;
  // While the panel is on top, the back key presses the first of these that is shown, as a tap would, in
  // place of closing the panel. None shown, the key does nothing.
  std::vector<Ref<Button>> BackButtons;
  // For a panel that leaves the screen to the player, such as a tutorial's stage that only waits: unless the
  // panel answers the back key itself, the key goes to the panel in front of the others as if this one were
  // not there.
  bool PassesBackKey = false;
  WiredEvent<> OnPanelStartedShowing;
  WiredEvent<> OnPanelFullyShown;
  WiredEvent<> OnPanelStartedHiding;
  WiredEvent<> OnPanelFullyHidden;
  // In seconds of real time.
  float InDuration = 0;
  float OutDuration = 0;
};

// A panel that plays two states of its node's Animator, if it has one. The durations must match them.
class PanelAnimatorGameObject : public PanelGameObject {
 public:
  static void Describe(Fields<PanelAnimatorGameObject>& fields);

  float StartShowing() override;
  float StartHiding() override;

  std::string InAnimationName = "Show";
  std::string OutAnimationName = "Hide";
};

}  // namespace KolbrinSdk

#pragma once

#include "game/expeditions/intro/reward_icon.h"
#include "sdk/core/panels/panel_game_object.h"

namespace Engine {
class CanvasGroup;
}

namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

// Greets the player with an expedition's title and reward. As the intro of a new expedition it goes by
// itself, and the reward flies into the task panel; as a popup it waits for a tap, on it or its close
// button, or for the back key.
class ExpeditionIntroDialog final : public Component, public BackKeyTaker {
 public:
  static constexpr const char* PANEL = "ExpeditionIntroDialog";

  static void Describe(Fields<ExpeditionIntroDialog>& fields);

  // The intro's reward has landed.
  static inline Event<> OnIntroFinished;

  void Show(const std::shared_ptr<ExpeditionModel>& expeditionModel, bool popupMode);
  // Ignored until it has slid in, and while it is hiding.
  void Hide();

 private:
  // As a popup it also closes on the back key; the intro lets the key go by unheard.
  bool WantsBackKey() const override { return true; }
  void TakeBackKey() override;
  Routine HidePopup();
  Routine HideIntro();
  Routine FlyReward();
  void SpawnSparklesParticles(Vec2 point);
  void SpawnHitUIParticles(Vec2 point);

  Ref<Node> MainPanel;
  Ref<CanvasGroup> MainPanelCanvasGroup;
  Ref<Label> ExpeditionTitleLabel;
  Ref<Image> Overlay;
  Ref<Label> TopBarLabel;
  // The popup's way out, which does what the back key does.
  Ref<Node> CloseButton;
  // Holds the reward slots, and sets them out in the order of the rewards.
  Ref<LayoutGroup> RewardRow;
  std::vector<RewardIcon> RewardIcons;
  // The reward's flight, over 0..1: its offsets, as shares of the amplitude, and its scale
  Curve ParticleFlightAnimationXCurve;
  Curve ParticleFlightAnimationYCurve;
  Curve ParticleFlightAnimationScaleCurve;
  float ParticleFlightAnimationAmplitude = 400;
  float ParticleFlightAnimationDuration = 0.8f;

  RoutineHandle _outAnimationDelayedCall;
  // It has slid in, and has not begun to hide.
  bool _canHide = false;
  bool _popupMode = false;
  bool _hasReward = false;
};

}  // namespace Zund

#pragma once

#include "engine/render/material.h"
#include "game/game.h"

namespace KolbrinSdk {
class TimerLabel;
}

namespace Engine {
class Label;
}

namespace Zund {

// The overlay above the camp: it shows the ad multiplier and the time left of it, and opens its popup.
class CoffeeStandGridItem final : public Component {
 public:
  // Degrees a second.
  static constexpr float ACTIVE_BACKGROUND_ROTATION_SPEED = -45;

  static void Describe(Fields<CoffeeStandGridItem>& fields);

  // `target` is the camp's anchor on the island.
  void Populate(Ref<Node> target);
  void Click();

  void UpdateLabel();
  void SetAdMultiplierTimer();
  void UpdateAdMultiplierGlow();
  // Where its bubble, and the time left of the bonus while one runs, are shown.
  std::vector<Rect> Marks() const;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  Ref<Node> CoffeeIcon;
  // Shown while ads are stacked.
  Ref<Node> CoffeeContainerActive;
  Ref<Node> CoffeeContainerActiveShine;
  Ref<Label> MultiplierLabel;
  Ref<TimerLabel> NoAdsTimer;
  // Lies over the building itself.
  Ref<Node> Button;
  std::vector<Asset<Material>> WorkersGlowMaterials;

  bool _active = false;
  Ref<Node> _target;
};

}  // namespace Zund

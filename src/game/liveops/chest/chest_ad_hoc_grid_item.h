#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Zund {

// The overlay that follows the floating chest across the screen, shows its picture and opens it on a tap.
class ChestAdHocGridItem final : public Component {
 public:
  static void Describe(Fields<ChestAdHocGridItem>& fields);

  void Populate(Ref<Node> targetToFollow);

  void OpenChest();
  // The chest bursts into coins, and is taken away when they have fallen.
  void MinorRewardEffect();
  void PoolChest();
  // What takes its taps.
  Ref<Node> TapTarget() const;

 private:
  void OnEnable() override;
  // Over the chest, or as near it as keeps it off the other controls of the island.
  void Follow();

  Ref<Node> TargetToFollow;
  Ref<ParticleSystem> CoinCollect;
  Ref<Node> Arrow;
  Ref<Image> ChestRawImage;

  bool _isOpened = false;
  Vec2 _shift{0};  // On the screen, in pixels.
};

}  // namespace Zund

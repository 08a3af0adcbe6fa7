#pragma once

#include "game/game.h"

namespace Zund {

// The reward chest in the island's sky. Its first child rocks; when it has drifted to its target, it has the
// expedition screen take it away.
class FloatingChest final : public Component {
 public:
  static void Describe(Fields<FloatingChest>& fields);

  // Without `move` it stays where it is.
  void Initialize(Vec3 targetPosition, bool move);
  // 1, falling to 0 over the last second of a drift, as the chest shrinks away before it is gone.
  float Presence() const;

  // World units a second.
  float Speed = 0.5f;

 private:
  void OnUpdate() override;

  Vec3 _targetPosition{0};
  bool _move = false;
  Ref<Node> _child;
};

}  // namespace Zund

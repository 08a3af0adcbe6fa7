#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Zund {

class ZundCurrencyLabel;
class ZundResourceLabel;

// The top bar's balances, for rewards that fly there to pause and count up.
class IdleSceneTopDialog final : public Singleton<IdleSceneTopDialog> {
 public:
  static void Describe(Fields<IdleSceneTopDialog>& fields);

  Ref<ZundResourceLabel> PointsLabel;
  Ref<ZundCurrencyLabel> SoftLabel;
  Ref<ZundCurrencyLabel> HardLabel;
};

// Marks a node that stands in for a scene; it does nothing.
class LoadMockupScene final : public Component {};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

// The main canvas's interface pool, with a second list of templates that only runs need.
class ZundUIObjectPool final : public ObjectPool {
 public:
  static void Describe(Fields<ZundUIObjectPool>& fields);

  void LoadRunAssets(Action callback);

  PoolAssets RunAssets;
};

}  // namespace Zund

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A debugging aid: put it on a pool's node to see when that goes.
class OnDestroyLog final : public Component {
  void OnDestroy() override { Log::Info("pool is destroyed"); }
};

REGISTER_TYPE(OnDestroyLog);

}  // namespace KolbrinSdk

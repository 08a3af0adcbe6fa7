#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Holds the place of A/B tests in the start-up list.
class ABTestManager final : public LoadableSingleton<ABTestManager> {
 public:
  void StartLoading() override { FinishedLoading(true); }
};

REGISTER_TYPE(ABTestManager);

}  // namespace KolbrinSdk

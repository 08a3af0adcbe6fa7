#include "game/shell/main_canvas.h"
#include "sdk/core/loading/loadable.h"

// Start-up does not wait for the assets of runs; MainCanvas::RunEnabled tells when they are there.
namespace Zund {

class Run3DAssetsLoader final : public ILoadable {
 public:
  void StartLoading() override {
    MainCanvas::Instance->Load3DRun();
    FinishedLoading(true);
  }
};

class RunUIAssetsLoader final : public ILoadable {
 public:
  void StartLoading() override {
    MainCanvas::Instance->LoadUIRun();
    FinishedLoading(true);
  }
};

REGISTER_TYPE(Run3DAssetsLoader);
REGISTER_TYPE(RunUIAssetsLoader);

}  // namespace Zund

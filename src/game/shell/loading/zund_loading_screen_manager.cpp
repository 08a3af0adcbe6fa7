/*
 * Covers a change of expedition with two sliding doors and leaves other loading to the base
 * screen. Showing sets `_isLoadingExpedition` and shuts the doors, then starts the spinner and
 * runs the callback. While the flag stands, background requests and the start of a scene switch
 * bypass the base screen; hiding clears it and opens the doors. The object pools' share of
 * progress is also worked out here.
 */
#include "game/shell/loading/zund_loading_screen_manager.h"

#include "engine/ui/canvas.h"
#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

constexpr float DOOR_SECONDS = 0.3f;
// How far beyond the screen's edge an open door stands.
constexpr float DOOR_CLEARANCE = 160;
constexpr float SPINNER_TURN_SECONDS = 2;

// A pool with no assets counted gives 0 until it is marked loaded, which also avoids a division by
// zero.
float ProgressOf(const ObjectPool& pool) {
  if (pool.IsLoaded) return 1;
  if (pool.AssetsToLoad() == 0) return 0;
  return static_cast<float>(pool.AssetsLoaded()) / static_cast<float>(pool.AssetsToLoad());
}

}  // namespace

REGISTER_TYPE(ZundLoadingScreenManager);

void ZundLoadingScreenManager::Describe(Fields<ZundLoadingScreenManager>& fields) {
  using Self = ZundLoadingScreenManager;
  fields.Base<LoadingScreen>()
      .Required("Canvas", &Self::Canvas)
      .Required("ExpeditionLoadingAnimLeftDoor", &Self::ExpeditionLoadingAnimLeftDoor)
      .Required("ExpeditionLoadingAnimRightDoor", &Self::ExpeditionLoadingAnimRightDoor)
      .Required("ExpeditionLoadingAnimSpinner", &Self::ExpeditionLoadingAnimSpinner)
      .Optional("PoolAssetsPercentageWeight", &Self::PoolAssetsPercentageWeight);
}

void ZundLoadingScreenManager::OnCreate() {
  LoadingScreen::OnCreate();
  Instance = this;
}

float ZundLoadingScreenManager::OtherProgress() const {
  const Ref<MainCanvas> main = MainCanvas::Instance;
  if (!main) return 0;
  const std::array pools{main->UIPool, main->Pool3D, main->QuestPool, main->TutorialPool};
  float sum = 0;
  for (const Ref<ObjectPool>& pool : pools) sum += ProgressOf(*pool);
  // The pools count equally, whatever their size: at 1, 1, 0.5 and 0 they give 0.625 of the
  // weight.
  return sum / pools.size() * PoolAssetsPercentageWeight;
}

void ZundLoadingScreenManager::ShowBackground(bool visible) {
  if (!_isLoadingExpedition) return LoadingScreen::ShowBackground(visible);
  // Either value of `visible` opens the doors, one frame later.
  AfterFrames(1, [this] { HideExpeditionChangeBackground(); });
}

void ZundLoadingScreenManager::SceneSwitchStarted() {
  if (!_isLoadingExpedition) LoadingScreen::SceneSwitchStarted();
}

void ZundLoadingScreenManager::SceneLoaded() {
  if (AutoHideOnSceneDoneLoading && _isLoadingExpedition) return HideExpeditionChangeBackground();
  LoadingScreen::SceneLoaded();
}

void ZundLoadingScreenManager::ShowExpeditionChangeBackground(Action callback) {
  _isVisible = _isLoadingExpedition = true;
  SlideDoors(Canvas->GetNode()->Size().x / 2).OnComplete([this, callback] {
    Animate(ExpeditionLoadingAnimSpinner)
        .LocalRotate({0, 0, 360}, SPINNER_TURN_SECONDS, Turn::Full)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(FOREVER)
        .Unscaled();
    // Runs only once the doors have finished sliding, so what it changes happens behind them.
    Call(callback);
  });
}

void ZundLoadingScreenManager::HideExpeditionChangeBackground() {
  // Both the expedition screen and the change itself ask for this.
  if (!std::exchange(_isLoadingExpedition, false)) return;
  _isVisible = false;
  Tweens::Kill(ExpeditionLoadingAnimSpinner);
  ExpeditionLoadingAnimSpinner->SetLocalRotation(NO_ROTATION);
  SlideDoors(-DOOR_CLEARANCE);
}

// The right door mirrors the left: -160 sends them to -160 and 160. Both take equally long, so the
// returned tween can stand for the pair.
Tween ZundLoadingScreenManager::SlideDoors(float leftDoorX) {
  Animate(ExpeditionLoadingAnimLeftDoor).AnchoredMoveX(leftDoorX, DOOR_SECONDS).Unscaled();
  return Animate(ExpeditionLoadingAnimRightDoor).AnchoredMoveX(-leftDoorX, DOOR_SECONDS).Unscaled();
}

}  // namespace Zund

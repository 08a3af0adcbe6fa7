/*
 * Shows one runner as a 3D figure with two tabs, and steps through the owned runners. Populate and
 * Step both go through SetRunner, which swaps the figure, and then hand the same model to the
 * active tab. The visible switch of tabs waits for OnEverythingLoaded, so _active names the wanted
 * tab before it is seen. The figure is borrowed from a shared pool and given back when the panel
 * is disabled.
 */
#include "game/runners/info/runner_info_dialog.h"

#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/character/runner.h"
#include "game/runners/character/runner_camera.h"
#include "game/runners/gear/gear_dialog.h"
#include "game/runners/info/runner_info_main_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {
namespace {

// The tallest runner, her head thrown back at the top of the hop of her cheer, stays below the top of the
// picture, which the camera's view overhangs.
constexpr float FIGURE_SCALE = 0.74f;

}  // namespace

REGISTER_TYPE(RunnerInfoDialog);

void RunnerInfoDialog::Describe(Fields<RunnerInfoDialog>& fields) {
  fields.Required("RunnerName", &RunnerInfoDialog::RunnerName)
      .Required("Content", &RunnerInfoDialog::Content)
      .Required("View3D", &RunnerInfoDialog::View3D)
      .Required("RarityBg", &RunnerInfoDialog::RarityBg)
      .Required("LeftArrow", &RunnerInfoDialog::LeftArrow)
      .Required("RightArrow", &RunnerInfoDialog::RightArrow)
      .Required("MainButton", &RunnerInfoDialog::MainButton)
      .Required("GearButton", &RunnerInfoDialog::GearButton)
      .Required("SelectedSprite", &RunnerInfoDialog::SelectedSprite)
      .Required("UnselectedSprite", &RunnerInfoDialog::UnselectedSprite)
      .Required("Main", &RunnerInfoDialog::Main)
      .Required("Gear", &RunnerInfoDialog::Gear)
      .Action("ShowMain", &RunnerInfoDialog::ShowMain)
      .Action("ShowGear", &RunnerInfoDialog::ShowGear)
      .Action("PrevRunner", &RunnerInfoDialog::PrevRunner)
      .Action("NextRunner", &RunnerInfoDialog::NextRunner)
      .Action("Close", &RunnerInfoDialog::Close);
}

void RunnerInfoDialog::OnEnable() {
  // Back from behind a panel that hid it.
  if (_runnerModel && !_3dRunner) Take3DRunner();
}

void RunnerInfoDialog::Populate(std::shared_ptr<RunnerModel> runnerModel, int index, bool fromRunners, bool) {
  // Hidden until OnEverythingLoaded shows it again. Step leaves this out, so the content stays up
  // while browsing.
  Content->SetActive(false);
  LeftArrow->SetActive(fromRunners);
  RightArrow->SetActive(fromRunners);
  SetRunner(std::move(runnerModel), index);
  ShowMain();
}

void RunnerInfoDialog::SetRunner(std::shared_ptr<RunnerModel> runnerModel, int index) {
  _runnerModel = std::move(runnerModel);
  _index = index;
  RunnerName->SetText(Localization::Get(_runnerModel->RunnerName + "_name"));
  View3D->SetTexture(RunnerCamera::Instance->GetRenderTexture());
  RunnerSprites::Background(RarityBg, _runnerModel->Rarity, Sprites());
  // The old figure goes back first: Take3DRunner overwrites _3dRunner, and the pool would not get
  // the old one back.
  Return3DRunner();
  Take3DRunner();
}

void RunnerInfoDialog::Take3DRunner() {
  _3dRunner = MainCanvas::Instance->Pool3D->Take<Runner>(_runnerModel->RunnerName, nullptr);
  _3dRunner->SetLayer(RunnerCamera::LAYER);
  _3dRunner->SetIdleState(true, true);
  Node& figure = *_3dRunner->GetNode();
  figure.SetPosition(Vec3(0));
  figure.SetLocalScale(FIGURE_SCALE);
  figure.SetRotation(NO_ROTATION);
}

void RunnerInfoDialog::Return3DRunner() {
  // The emptied field tells OnEnable that no figure is held and one must be taken. The checks
  // below cover a disable with no canvas or pool present.
  const Ref<Runner> runner = std::exchange(_3dRunner, nullptr);
  if (MainCanvas::Instance && MainCanvas::Instance->Pool3D) MainCanvas::Instance->Pool3D->PoolObject(runner);
}

void RunnerInfoDialog::ShowMain() {
  // Set before Populate, because the loading callback reads _active to choose the tab.
  _active = Main;
  Main->ResetAllAnimations();
  Main->Populate(_runnerModel, Sprites(), false);
}

void RunnerInfoDialog::ShowGear() {
  _active = Gear;
  Gear->Populate(_runnerModel, Sprites());
}

SpriteGroup RunnerInfoDialog::Sprites() {
  // Each call makes a new group with the same callback, which can therefore run more than once for
  // one runner. It sets everything from _active, so a repeat gives the same result.
  return {this, [this] { OnEverythingLoaded(); }};
}

void RunnerInfoDialog::OnEverythingLoaded() {
  const bool onMain = _active.Get() == Main.Get();
  MainButton->SetSprite((onMain ? SelectedSprite : UnselectedSprite).Get());
  GearButton->SetSprite((onMain ? UnselectedSprite : SelectedSprite).Get());
  Main->SetActive(onMain);
  Gear->SetActive(!onMain);
  Content->SetActive(true);
}

void RunnerInfoDialog::Step(int direction) {
  const RunnersManager& roster = *RunnersManager::Instance;
  const int count = Count(roster.Runners);
  int index = _index;
  // It ends at the latest on the runner shown, who is owned.
  do {
    // Adding count keeps the sum from going negative: with 5 runners, back from 0 gives (0 - 1 +
    // 5) % 5 = 4, and forward from 4 gives 10 % 5 = 0.
    index = (index + direction + count) % count;
  } while (!roster.GetRunnerUserModel(roster.Runners[index]->RunnerName));
  SetRunner(roster.Runners[index], index);
  // Only the active tab is refreshed; the other one gets the runner when ShowMain or ShowGear
  // opens it.
  _active->ShowRunner(_runnerModel);
}

void RunnerInfoDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund

#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/shell/sprite_group.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Zund {

class GearDialog;
class IRunnerDialog;
class Runner;
class RunnerInfoMainDialog;

// The runner info panel: an owned runner in 3D, over a main tab and a gear tab. It holds its 3D runner only
// while it is shown.
class RunnerInfoDialog final : public Singleton<RunnerInfoDialog> {
 public:
  static void Describe(Fields<RunnerInfoDialog>& fields);

  // `index` is the runner's place in the roster. The arrows are there only `fromRunners`, the list.
  void Populate(std::shared_ptr<RunnerModel> runnerModel, int index, bool fromRunners, bool update = false);
  // Empty before the first Populate.
  std::string RunnerModelName() const { return _runnerModel ? _runnerModel->RunnerName : ""; }

  // Buttons
  void ShowMain();
  void ShowGear();
  void PrevRunner() { Step(-1); }
  void NextRunner() { Step(1); }
  void Close();

 private:
  void OnEnable() override;
  void OnDisable() override { Return3DRunner(); }

  void SetRunner(std::shared_ptr<RunnerModel> runnerModel, int index);
  void Step(int direction);
  void Take3DRunner();
  void Return3DRunner();
  SpriteGroup Sprites();
  void OnEverythingLoaded();

  Ref<Label> RunnerName;
  Ref<Node> Content;
  Ref<Image> View3D;
  Ref<Image> RarityBg;
  Ref<Node> LeftArrow;
  Ref<Node> RightArrow;
  Ref<Image> MainButton;
  Ref<Image> GearButton;
  Asset<Sprite> SelectedSprite;
  Asset<Sprite> UnselectedSprite;
  Ref<RunnerInfoMainDialog> Main;
  Ref<GearDialog> Gear;

  Ref<Runner> _3dRunner;
  std::shared_ptr<RunnerModel> _runnerModel;
  int _index = 0;
  Ref<IRunnerDialog> _active;
};

}  // namespace Zund

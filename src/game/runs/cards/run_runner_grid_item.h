#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Zund {

class RunModel;
class UIFloatingNumber;

// A runner's card on the setup, in-run and result screens. In a race it reacts to its runner's damage,
// healing and death. A template may leave out any of its parts.
class RunRunnerGridItem final : public Component {
 public:
  static void Describe(Fields<RunRunnerGridItem>& fields);

  // Filling it: with a runner's figures for a run, or with the look of another card

  void PopulateRunner(std::shared_ptr<RunnerModel> runnerModel,
                      std::shared_ptr<RunnerUserModel> runnerUserModel, TeamType team,
                      std::shared_ptr<RunModel> run);
  void PopulateRunner(const RunRunnerGridItem& source);
  double HP() const { return _hp; }
  double Speed() const { return _speed; }
  double Power() const { return _power; }

  // Its bars; a value is a share of the full bar

  void SetHp(float value, std::string labelText);
  void SetKillCooldown(float value);
  void SetRelativeHpBarValue(double maxHp);
  void SetRelativeSpeedBarValue(double maxSpeed);
  void ShowStatsInsteadOfBars() { ShowStats(true); }
  void ShowBarsInsteadOfStats() { ShowStats(false); }

  // In the setup, where a selected card's runner is in the team

  void Select() { SetSelected(true); }
  void Deselect() { SetSelected(false); }
  bool IsSelected() const { return _selected; }
  void OnClick();
  void OnCloseClick();
  void OnSkillIconClick() { ShowSkillTooltip(SkillIcon); }
  void OnTeamSelectionSkillIconClick() { ShowSkillTooltip(TeamSelectionSkillIcon); }

  std::shared_ptr<RunnerModel> Model;
  std::shared_ptr<RunnerUserModel> UserModel;

 private:
  void OnEnable() override;
  void ShowPictures();
  void ShowFigures();
  void ShowStats(bool show);
  void SetSelected(bool selected);
  void OnClickInternal();
  void ShowSkillTooltip(const Ref<Image>& icon) const;
  std::string SkillDescription() const;
  bool Shows(const std::string& runnerName, TeamType team) const;
  void OnLevelUp(const std::string& runnerName);
  void OnHealthChanged(double points, const std::string& runnerName, TeamType team);
  void ShowFloatingNumber(float points);
  void OnRunnerDead(const std::string& runnerName, TeamType team);

  Ref<Node> Content;
  Ref<Image> RunnerIcon, Type, Portrait, PortraitBG, SkillIcon, TeamSelectionSkillIcon;
  Ref<Label> RunnerName, Level, Skill, HPStatLabel, SpeedStatLabel, PowerStatLabel, HpBarLabel;
  Ref<Slider> HpSlider, SpeedSlider, SkillCooldownSlider;
  Ref<Node> SelectionCover, SkullIcon, CloseIcon;
  float PortraitShakeDuration = 0.5f;
  float PortraitShakeStrength = 100;
  int PortraitShakeVibrato = 10;
  float PortraitShakeRandomness = 90;
  float DamageTextElevationDeltaY = 150;
  float DamageTextElevationDuration = 0.5f;
  float DamageTextFontSize = 80;

  TeamType _team = TeamType::PLAYER;
  std::shared_ptr<RunModel> _run;
  double _hp = 0;
  double _speed = 0;
  double _power = 0;
  bool _selected = false;
  // A modifier keeps the runner out of this run.
  bool _locked = false;
  Ref<UIFloatingNumber> _floatingText;
};

using RunCards = std::vector<Ref<RunRunnerGridItem>>;

}  // namespace Zund

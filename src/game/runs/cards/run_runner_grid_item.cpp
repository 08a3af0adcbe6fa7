/*
 * Fills a runner's card and keeps it up to date during a race. The first PopulateRunner stores the
 * models and the run, then loads the pictures and works out the figures, which the relative bars
 * later divide by a maximum. Events reach every enabled card, and Shows picks out the ones that
 * concern its own runner. The second PopulateRunner copies only the look of another card and
 * stores no model, so a card filled in that way alone ignores the events. Clicks go on to the
 * setup dialog.
 */
#include "game/runs/cards/run_runner_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runs/cards/run_tooltip.h"
#include "game/runs/cards/ui_floating_number.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/setup/run_setup_dialog.h"
#include "game/runs/skills/run_skill_model.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

namespace {

constexpr Color GREEN{0.55f, 1, 0.42f, 1};
constexpr float FLOATING_NUMBER_Y = 150;
constexpr float TOOLTIP_OFFSET = 50;

// Each of these passes over a part that the template lacks.

template <class Part>
void SetShown(const Ref<Part>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetBar(const Ref<Slider>& bar, double share) {
  if (bar) bar->SetValue(static_cast<float>(share));
}

void MarkBonus(const Ref<Label>& label, bool hasBonus) {
  // White is set explicitly, so that a refilled card loses the green of its previous runner.
  if (label) label->SetColor(hasBonus ? GREEN : Color::WHITE);
}

void LoadPicture(const Ref<Image>& image, const std::string& atlas, const std::string& key) {
  if (image) ZundSpriteManager::Load(image, atlas, key);
}

}  // namespace

REGISTER_TYPE(RunRunnerGridItem);

void RunRunnerGridItem::Describe(Fields<RunRunnerGridItem>& fields) {
  using Card = RunRunnerGridItem;
  fields.Optional("Content", &Card::Content)
      .Optional("RunnerIcon", &Card::RunnerIcon)
      .Optional("Type", &Card::Type)
      .Optional("Portrait", &Card::Portrait)
      .Optional("PortraitBG", &Card::PortraitBG)
      .Optional("SkillIcon", &Card::SkillIcon)
      .Optional("TeamSelectionSkillIcon", &Card::TeamSelectionSkillIcon)
      .Optional("RunnerName", &Card::RunnerName)
      .Optional("Level", &Card::Level)
      .Optional("Skill", &Card::Skill)
      .Optional("HPStatLabel", &Card::HPStatLabel)
      .Optional("SpeedStatLabel", &Card::SpeedStatLabel)
      .Optional("PowerStatLabel", &Card::PowerStatLabel)
      .Optional("HpBarLabel", &Card::HpBarLabel)
      .Optional("HpSlider", &Card::HpSlider)
      .Optional("SpeedSlider", &Card::SpeedSlider)
      .Optional("SkillCooldownSlider", &Card::SkillCooldownSlider)
      .Optional("SelectionCover", &Card::SelectionCover)
      .Optional("SkullIcon", &Card::SkullIcon)
      .Optional("CloseIcon", &Card::CloseIcon)
      .Optional("PortraitShakeDuration", &Card::PortraitShakeDuration)
      .Optional("PortraitShakeStrength", &Card::PortraitShakeStrength)
      .Optional("PortraitShakeVibrato", &Card::PortraitShakeVibrato)
      .Optional("PortraitShakeRandomness", &Card::PortraitShakeRandomness)
      .Optional("DamageTextElevationDeltaY", &Card::DamageTextElevationDeltaY)
      .Optional("DamageTextElevationDuration", &Card::DamageTextElevationDuration)
      .Optional("DamageTextFontSize", &Card::DamageTextFontSize)
      .Action("OnClick", &Card::OnClick)
      .Action("OnCloseClick", &Card::OnCloseClick)
      .Action("OnSkillIconClick", &Card::OnSkillIconClick)
      .Action("OnTeamSelectionSkillIconClick", &Card::OnTeamSelectionSkillIconClick)
      .Action("ShowStatsInsteadOfBars", &Card::ShowStatsInsteadOfBars)
      .Action("ShowBarsInsteadOfStats", &Card::ShowBarsInsteadOfStats);
}

void RunRunnerGridItem::OnEnable() {
  ListenWhileEnabled(RunnersManager::OnLevelUp, &RunRunnerGridItem::OnLevelUp);
  ListenWhileEnabled(RunController::OnRunnerDamaged, &RunRunnerGridItem::OnHealthChanged);
  ListenWhileEnabled(RunController::OnRunnerHealed, &RunRunnerGridItem::OnHealthChanged);
  ListenWhileEnabled(RunController::OnRunnerDead, &RunRunnerGridItem::OnRunnerDead);
}

// The model, the user model and the run must not be null, as they are used right away. The lock
// has to be known before SetSelected, which shows the cover for a locked runner too.
void RunRunnerGridItem::PopulateRunner(std::shared_ptr<RunnerModel> runnerModel,
                                       std::shared_ptr<RunnerUserModel> runnerUserModel, TeamType team,
                                       std::shared_ptr<RunModel> run) {
  Model = std::move(runnerModel);
  UserModel = std::move(runnerUserModel);
  _team = team;
  _run = std::move(run);
  // A template without a cover is never locked, so its clicks are not held back by OnClick.
  _locked = SelectionCover && RunnersManager::Instance->IsRunnerLocked(*Model, *_run);
  SetSelected(false);
  // The card may have shown a dead runner before; the grey of the icon is taken back in
  // ShowPictures for the same reason.
  SetShown(SkullIcon, false);
  ShowPictures();
  ShowFigures();
}

void RunRunnerGridItem::ShowPictures() {
  // The number of the rarity is part of the sprite names: 2 loads "portrait2" and "portrait_bg2".
  const int rarity = static_cast<int>(Model->Rarity);
  if (RunnerIcon) RunnerIcon->SetGrey(false);
  LoadPicture(RunnerIcon, "Runners", Model->RunnerName + "_icon");
  LoadPicture(Type, "Types", fmt::format("icon_type_{}", static_cast<int>(Model->Type)));
  LoadPicture(Portrait, "Rarities", fmt::format("portrait{}", rarity));
  LoadPicture(PortraitBG, "Rarities", fmt::format("portrait_bg{}", rarity));
  if (!Model->Skill1) return;
  for (const Ref<Image>& icon : {SkillIcon, TeamSelectionSkillIcon})
    LoadPicture(icon, "Skills", "icon_skill_" + Model->Skill1->Name);
}

// Runs when the card is filled and again when its runner levels up. Both times the health and
// cooldown bars return to full.
void RunRunnerGridItem::ShowFigures() {
  const RunnersManager& roster = *RunnersManager::Instance;
  const std::string& name = Model->RunnerName;
  _hp = roster.GetHpForRun(name, UserModel, *_run);
  _speed = roster.GetSpeedForRun(name, UserModel, *_run);
  _power = roster.GetPowerForRun(name, UserModel, *_run);

  SetText(RunnerName, name);
  SetText(Level, fmt::format("Lv.{}", UserModel->Level));
  SetText(HPStatLabel, FormatHelper::FormatNumber(_hp, "Idle"));
  // Up to 15 significant digits without trailing zeros: 2.5 reads "2.5" and 3.0 reads "3".
  SetText(SpeedStatLabel, fmt::format("{:.15g}", _speed));
  SetText(PowerStatLabel, FormatHelper::FormatNumber(_power, "Idle"));
  // Checked here and not in SetText, so that the description is only built when there is a label
  // for it.
  if (Skill) Skill->SetText(SkillDescription());
  // Green needs a run figure strictly above the runner's usual one: 120 against 100 is marked,
  // while 100 or 80 stays white.
  MarkBonus(HpBarLabel, roster.GetHp(name, UserModel) < _hp);
  MarkBonus(PowerStatLabel, roster.GetPower(name, UserModel) < _power);
  SetBar(HpSlider, 1);
  SetBar(SkillCooldownSlider, 1);
}

// Copies what is on display and leaves the models, the team and the figures alone, so HP() and its
// like don't follow the source.
void RunRunnerGridItem::PopulateRunner(const RunRunnerGridItem& source) {
  using Card = RunRunnerGridItem;
  for (const auto mark : {&Card::CloseIcon, &Card::SkullIcon, &Card::SelectionCover}) {
    // A mark that the source lacks is hidden here, whereas a missing picture or label leaves this
    // card's own as it was.
    SetShown(this->*mark, source.*mark && (source.*mark)->IsActiveSelf());
  }
  for (const auto picture : {&Card::RunnerIcon, &Card::Portrait, &Card::PortraitBG}) {
    if (this->*picture && source.*picture) (this->*picture)->SetSprite((source.*picture)->GetSprite());
  }
  for (const auto label : {&Card::HpBarLabel, &Card::HPStatLabel, &Card::Level}) {
    if (source.*label) SetText(this->*label, (source.*label)->GetText());
  }
  if (source.HpSlider) SetBar(HpSlider, source.HpSlider->GetValue());
}

// Changes only the display. The figure behind HP() and the relative bar stays as ShowFigures
// computed it.
void RunRunnerGridItem::SetHp(float value, std::string labelText) {
  SetBar(HpSlider, value);
  SetText(HpBarLabel, std::move(labelText));
}

void RunRunnerGridItem::SetKillCooldown(float value) {
  // Once the health bar is at 0, the cooldown bar stays as OnRunnerDead left it. A card without a
  // health bar takes every value.
  if (!HpSlider || HpSlider->GetValue() > 0) SetBar(SkillCooldownSlider, value);
}

// A runner with 80 health against a maximum of 200 fills 0.4 of the bar. The maximum must be above
// 0.
void RunRunnerGridItem::SetRelativeHpBarValue(double maxHp) { SetBar(HpSlider, _hp / maxHp); }

void RunRunnerGridItem::SetRelativeSpeedBarValue(double maxSpeed) { SetBar(SpeedSlider, _speed / maxSpeed); }

void RunRunnerGridItem::ShowStats(bool show) {
  SetShown(HPStatLabel, show);
  SetShown(SpeedStatLabel, show);
  SetShown(HpSlider, !show);
  SetShown(SpeedSlider, !show);
}

void RunRunnerGridItem::SetSelected(bool selected) {
  _selected = selected;
  // The cover has two reasons to show, so deselecting a locked runner's card keeps it.
  SetShown(SelectionCover, selected || _locked);
  SetShown(CloseIcon, selected);
}

// A click on the card counts only while it is unselected, and one on the close icon only while it
// is selected. Both end in the same call to the dialog.
void RunRunnerGridItem::OnClick() {
  if (!_selected && !_locked) OnClickInternal();
}

void RunRunnerGridItem::OnCloseClick() {
  if (_selected) OnClickInternal();
}

void RunRunnerGridItem::OnClickInternal() {
  // The card is also used on screens where there may be no run controller, which counts as not
  // being in the setup.
  const bool isSetup = RunController::Instance && RunController::Instance->State() == RunState::PREPARATIION;
  if (!isSetup || _team != TeamType::PLAYER) return;
  AudioManager::Play("button_click_ui");
  RunSetupDialog::Instance->OnGridItemClicked(this);
}

void RunRunnerGridItem::ShowSkillTooltip(const Ref<Image>& icon) const {
  // A card that was only filled from another card has no model, and so no tooltip.
  if (!icon || !Model || !Model->Skill1) return;
  // The offset is positive, which puts the tooltip above the icon.
  ShowRunTooltip(Model->Skill1->GetName(UserModel) + ": " + SkillDescription(), icon->GetNode(),
                 TOOLTIP_OFFSET);
}

std::string RunRunnerGridItem::SkillDescription() const {
  if (!Model->Skill1) return {};
  return Model->Skill1->GetDescription(UserModel, RunnersManager::Instance->GetSkill1Rank(Model->RunnerName));
}

bool RunRunnerGridItem::Shows(const std::string& runnerName, TeamType team) const {
  // The team is compared as well, because both teams may have a runner of the same name.
  return Model && Model->RunnerName == runnerName && _team == team;
}

void RunRunnerGridItem::OnLevelUp(const std::string& runnerName) {
  // The event names no team, so the card passes its own and only the name decides.
  if (Shows(runnerName, _team)) ShowFigures();
}

void RunRunnerGridItem::OnHealthChanged(double points, const std::string& runnerName, TeamType team) {
  if (!Shows(runnerName, team)) return;
  // Finishes animations still running, so that the new shake starts from the card's resting place
  // and not from a shifted one.
  Tweens::Complete(Content);
  Tweens::Complete(RunnerIcon);
  // Zero or less is a hit and more than zero is healing. Only hits shake the card, and not while a
  // tutorial runs.
  if (Content && points <= 0 && !IsAnyTutorialRunning()) {
    Animate(Content).ShakePosition({PortraitShakeStrength, PortraitShakeStrength, 0}, PortraitShakeDuration,
                                   PortraitShakeVibrato, PortraitShakeRandomness);
  }
  if (RunnerIcon) {
    // Jumps to red and fades back to white over the duration of the shake.
    RunnerIcon->SetColor(UIFloatingNumber::PURE_RED);
    Animate(RunnerIcon).Tint(Color::WHITE, PortraitShakeDuration);
  }
  ShowFloatingNumber(static_cast<float>(points));
}

// Changes in quick succession add up in one number.
void RunRunnerGridItem::ShowFloatingNumber(float points) {
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  // The last one may have gone back to the pool since, and on to another card.
  if (_floatingText && _floatingText->GetNode()->Parent() == GetNode()) {
    // A hit of -30 followed by one of -20 shows -50. Healing of 10 after the -30 shows -20, which
    // is still red.
    points += _floatingText->CurrentValue;
  } else {
    _floatingText = pool.Take<UIFloatingNumber>("FloatingText", GetNode());
  }
  // A number that is reused has already drifted, so it goes back to 150 first. With the default
  // values it then heads for 150 + 150 = 300.
  _floatingText->GetNode()->SetAnchoredPosition({0, FLOATING_NUMBER_Y});
  _floatingText->Init(points, points <= 0 ? UIFloatingNumber::PURE_RED : GREEN, DamageTextFontSize,
                      {0, FLOATING_NUMBER_Y + DamageTextElevationDeltaY}, DamageTextElevationDuration,
                      Ease::InQuart, "Idle");
}

void RunRunnerGridItem::OnRunnerDead(const std::string& runnerName, TeamType team) {
  if (!Shows(runnerName, team)) return;
  if (RunnerIcon) RunnerIcon->SetGrey(true);
  SetShown(SkullIcon, true);
  // Shows the cover without setting _selected or _locked, so the next SetSelected puts it right
  // for a new runner.
  SetShown(SelectionCover, true);
  SetBar(SkillCooldownSlider, 0);
}

}  // namespace Zund

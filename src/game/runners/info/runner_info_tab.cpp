/*
 * Holds what the tabs of the runner panel share: a summary of the runner, and tooltips for the
 * three skills. ShowSummary has to run first, because it stores the runner and the player's data
 * for that runner, which LevelCap and the tooltips read without checking. The tooltips take rank
 * and next rank level from RunnersManager when tapped, so they follow a rank gained since the
 * summary was drawn. Each of them ends in ShowTooltip.
 */
#include "game/runners/info/runner_info_tab.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/roster/skill_model.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/shell/help/tooltip_controller.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {

namespace {

// Shared by all tooltips that go through ShowTooltip, those of the main tab included.
constexpr float TOOLTIP_WIDTH = 300;
constexpr float TOOLTIP_SECONDS = 10;

}  // namespace

// The offsets and tail flags are optional, so their members need usable defaults; icons, labels
// and anchors are required and are used without a null check.
void RunnerInfoTab::Describe(Fields<RunnerInfoTab>& fields) {
  fields.Required("TypeIcon", &RunnerInfoTab::TypeIcon)
      .Required("AmountMultiplier", &RunnerInfoTab::AmountMultiplier)
      .Required("Power", &RunnerInfoTab::Power)
      .Required("Level", &RunnerInfoTab::Level)
      .Required("LevelBar", &RunnerInfoTab::LevelBar)
      .Required("SkillIcon", &RunnerInfoTab::SkillIcon)
      .Required("SpecialtyIcon", &RunnerInfoTab::SpecialtyIcon)
      .Required("SpecialtyBonusIcon", &RunnerInfoTab::SpecialtyBonusIcon)
      .Required("SpecialtyIcon2", &RunnerInfoTab::SpecialtyIcon2)
      .Required("SpecialtyBonusIcon2", &RunnerInfoTab::SpecialtyBonusIcon2)
      .Required("SkillTooltipRT", &RunnerInfoTab::SkillTooltipRT)
      .Optional("SkillTooltipRelativePosition", &RunnerInfoTab::SkillTooltipRelativePosition)
      .Optional("SkillBottomTail", &RunnerInfoTab::SkillBottomTail)
      .Required("SpecialtyButtonRT", &RunnerInfoTab::SpecialtyButtonRT)
      .Required("Specialty2ButtonRT", &RunnerInfoTab::Specialty2ButtonRT)
      .Optional("SpecialtyTooltipRelativePosition", &RunnerInfoTab::SpecialtyTooltipRelativePosition)
      .Optional("SpecialtyBottomTail", &RunnerInfoTab::SpecialtyBottomTail)
      .Action("ShowSkillTooltip", &RunnerInfoTab::ShowSkillTooltip)
      .Action("ShowSpecialtyTooltip", &RunnerInfoTab::ShowSpecialtyTooltip)
      .Action("ShowSpecialty2Tooltip", &RunnerInfoTab::ShowSpecialty2Tooltip);
}

void RunnerInfoTab::ShowSummary(std::shared_ptr<RunnerModel> runner, const SpriteGroup& sprites) {
  // Stored before anything else, as the lookups below go by the name of the runner now shown.
  _runnerModel = std::move(runner);
  // The runner must be owned: the roster has no such data for one that is not, and the level is
  // read from it right away.
  _runnerUserModel = RunnersManager::Instance->GetRunnerUserModel(RunnerName());
  Power->SetText(FormatHelper::FormatNumber(RunnersManager::Instance->GetPower(RunnerName()), "Idle"));
  Level->SetText(fmt::format("{} {}", Localization::Get("Level"), _runnerUserModel->Level));

  RunnerSprites::Type(TypeIcon, *_runnerModel, sprites);
  RunnerSprites::Skill(SkillIcon, _runnerModel->Skill1, sprites);
  // Both specialty icons come from the runner's one specialty; what differs is the bonus beside
  // them, from Skill2 here and Skill3 below.
  RunnerSprites::Specialty(SpecialtyIcon, *_runnerModel, sprites);
  RunnerSprites::Skill(SpecialtyBonusIcon, _runnerModel->Skill2, sprites);
  RunnerSprites::Specialty(SpecialtyIcon2, *_runnerModel, sprites);
  RunnerSprites::Skill(SpecialtyBonusIcon2, _runnerModel->Skill3, sprites);
}

// The cap belongs to the tier within the runner's rarity, so it moves with a tier up and not with
// a level up.
int RunnerInfoTab::LevelCap() const {
  const auto rarity = RunnersManager::Instance->GetRunnerRarity(_runnerModel->Rarity);
  const RunnerTier* tier = rarity->FindTier(_runnerUserModel->Tier);
  // For a tier that is not listed, the current level serves as the cap. A runner at level 12 then
  // shows 12 of 12, a full bar, instead of a division by an unknown cap.
  return tier ? tier->MaxLevel : _runnerUserModel->Level;
}

void RunnerInfoTab::ShowSkillTooltip() {
  // A runner may have no first skill; the tap then does nothing.
  if (!_runnerModel->Skill1) return;
  const RunnersManager& roster = *RunnersManager::Instance;
  const std::string description =
      _runnerModel->Skill1->GetDescription(_runnerUserModel, roster.GetSkill1Rank(RunnerName()));
  // 0 means that no further rank is to come, and selects the text without a next level.
  const int next = roster.GetSkill1RankUpLevel(RunnerName());
  // The skill's name leads, as on the new runner's card and the team's set-up.
  const std::string name = _runnerModel->Skill1->GetName(_runnerUserModel);
  // The order of the arguments belongs to each text: the description leads here, while
  // ShowRankTooltip puts the next rank level first.
  const std::string text = next == 0 ? Localization::Format("runner_skill_max_tooltip", description, name)
                                     : Localization::Format("runner_skill_tooltip", description, next, name);
  ShowTooltip(text, SkillTooltipRT, SkillTooltipRelativePosition, SkillBottomTail);
}

void RunnerInfoTab::ShowSpecialtyTooltip() {
  const RunnersManager& roster = *RunnersManager::Instance;
  ShowRankTooltip(roster.GetSkill2(RunnerName()), roster.GetSkill2Rank(RunnerName()),
                  roster.GetSkill2RankUpLevel(RunnerName()), SpecialtyButtonRT);
}

// The numbers are one apart: the first specialty is skill 2 and the second is skill 3. Skill,
// rank, next level and anchor must all be of the same one.
void RunnerInfoTab::ShowSpecialty2Tooltip() {
  const RunnersManager& roster = *RunnersManager::Instance;
  ShowRankTooltip(roster.GetSkill3(RunnerName()), roster.GetSkill3Rank(RunnerName()),
                  roster.GetSkill3RankUpLevel(RunnerName()), Specialty2ButtonRT);
}

// Names what the skill does now, and where: the sites that share the runner's specialty.
void RunnerInfoTab::ShowRankTooltip(const std::shared_ptr<SpecialtySkill>& skill, int rank, int nextRankLevel,
                                    const Ref<Node>& anchor) const {
  if (!skill) return;
  // A multiplier is written with room for a suffix, which has no place inside a sentence.
  const std::string effect = Text::Trim(skill->GetEffect(_runnerUserModel, rank));
  // The key is built from the runner's specialty, so each specialty in use needs its own
  // specialty_sites_ text.
  const std::string sites = Localization::Get(fmt::format("specialty_sites_{}", _runnerModel->Specialty));
  const std::string text =
      nextRankLevel == 0
          ? Localization::Format("runner_specialty_multipliers_max_tooltip", effect, sites)
          : Localization::Format("runner_specialty_multipliers_tooltip", nextRankLevel, effect, sites);
  // Both specialty buttons share one offset and tail setting; only the anchor tells them apart.
  ShowTooltip(text, anchor, SpecialtyTooltipRelativePosition, SpecialtyBottomTail);
}

void RunnerInfoTab::ShowTooltip(const std::string& text, const Ref<Node>& anchor, Vec2 offset,
                                bool bottomTail) {
  TooltipController::Instance->ShowTooltip(text, anchor, offset, bottomTail, TOOLTIP_WIDTH, TOOLTIP_SECONDS);
}

}  // namespace Zund

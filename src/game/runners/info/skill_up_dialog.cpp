/*
 * Populate hides the panel, looks up the runner, and hands the chosen skill with its current rank
 * to ShowSkill. That method fills two columns through one lambda, the old rank on the left and the
 * new one on the right. The sprites of both columns share a group whose callback, Activate, brings
 * the content back.
 */
#include "game/runners/info/skill_up_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/roster/skill_model.h"
#include "game/runners/widgets/runner_sprites.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

REGISTER_TYPE(SkillUpDialog);

void SkillUpDialog::Describe(Fields<SkillUpDialog>& fields) {
  fields.Required("Content", &SkillUpDialog::Content)
      .Required("PrevSkillIcon", &SkillUpDialog::PrevSkillIcon)
      .Required("PrevSpecialty", &SkillUpDialog::PrevSpecialty)
      .Required("AfterSkillIcon", &SkillUpDialog::AfterSkillIcon)
      .Required("AfterSpecialty", &SkillUpDialog::AfterSpecialty)
      .Required("PrevLevel", &SkillUpDialog::PrevLevel)
      .Required("AfterLevel", &SkillUpDialog::AfterLevel)
      .Required("PrevDescription", &SkillUpDialog::PrevDescription)
      .Required("AfterDescription", &SkillUpDialog::AfterDescription)
      .Action("Close", &SkillUpDialog::Close);
}

void SkillUpDialog::Populate(const std::string& runnerName, int skillIndex) {
  Content->SetActive(false);
  const RunnersManager& roster = *RunnersManager::Instance;
  const auto runner = roster.GetRunnerModel(runnerName);
  // An index outside 1 to 3, or an empty skill slot, reaches no sprite group, so the content stays
  // hidden.
  if (skillIndex == 1) ShowSkill(*runner, runner->Skill1, roster.GetSkill1Rank(runnerName));
  if (skillIndex == 2) ShowSkill(*runner, runner->Skill2, roster.GetSkill2Rank(runnerName));
  if (skillIndex == 3) ShowSkill(*runner, runner->Skill3, roster.GetSkill3Rank(runnerName));
}

void SkillUpDialog::ShowSkill(const RunnerModel& runner, const std::shared_ptr<SkillModel>& skill, int rank) {
  if (!skill) return;
  const SpriteGroup sprites{this, [this] { Activate(); }};
  const auto record = RunnersManager::Instance->GetRunnerUserModel(runner.RunnerName);
  // This compares pointers, not names, so the skill must be the runner's own object.
  const bool isSpecialty = skill != runner.Skill1;
  const auto showRank = [&](int shown, const Ref<Image>& icon, const Ref<Image>& effect, Label& level,
                            Label& description) {
    effect->SetActive(isSpecialty);
    if (isSpecialty) RunnerSprites::Specialty(icon, runner, sprites);
    // A specialty skill is drawn as an effect over the specialty's picture, while the run skill
    // takes the icon itself.
    RunnerSprites::Skill(isSpecialty ? effect : icon, skill, sprites);
    level.SetText(fmt::format("{} {}", Localization::Get("lv."), shown));
    description.SetText(skill->GetDescription(record, shown));
  };
  // The roster must hold the new rank already: at rank 3 the columns read 2 and 3.
  showRank(rank - 1, PrevSkillIcon, PrevSpecialty, *PrevLevel, *PrevDescription);
  showRank(rank, AfterSkillIcon, AfterSpecialty, *AfterLevel, *AfterDescription);
}

void SkillUpDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund

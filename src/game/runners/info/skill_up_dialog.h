#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/shell/sprite_group.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Zund {

// Announces a skill's new rank, beside the one before.
class SkillUpDialog final : public Component {
 public:
  static void Describe(Fields<SkillUpDialog>& fields);

  // Index 1 is the run skill, and 2 and 3 are the specialty skills. Any other shows nothing.
  void Populate(const std::string& runnerName, int skillIndex);
  void Activate() { Content->SetActive(true); }
  void Close();

 private:
  void ShowSkill(const RunnerModel& runner, const std::shared_ptr<SkillModel>& skill, int rank);

  Ref<Node> Content;
  Ref<Image> PrevSkillIcon;
  Ref<Image> PrevSpecialty;
  Ref<Image> AfterSkillIcon;
  Ref<Image> AfterSpecialty;
  Ref<Label> PrevLevel;
  Ref<Label> AfterLevel;
  Ref<Label> PrevDescription;
  Ref<Label> AfterDescription;
};

}  // namespace Zund

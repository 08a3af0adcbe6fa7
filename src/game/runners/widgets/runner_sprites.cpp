/*
 * Builds sprite names from a runner's, a skill's or a rarity's data and asks the sprite group to
 * load them into an image. The numeric values of RunnerType and RarityType are part of the names,
 * so renumbering either enum changes which pictures are asked for.
 */
#include "game/runners/widgets/runner_sprites.h"

#include "game/idle/modifiers/specialty_skills.h"

namespace Zund {

void RunnerSprites::Icon(const Ref<Image>& image, const RunnerModel& runner, const SpriteGroup& group) {
  group.Load(image, "Runners", runner.RunnerName + "_icon");
}

void RunnerSprites::Type(const Ref<Image>& image, const RunnerModel& runner, const SpriteGroup& group) {
  group.Load(image, "Types", fmt::format("icon_type_{}", static_cast<int>(runner.Type)));
}

void RunnerSprites::Specialty(const Ref<Image>& image, const RunnerModel& runner, const SpriteGroup& group) {
  group.Load(image, "Specialties", fmt::format("specialty_icon_{}", runner.Specialty));
}

void RunnerSprites::Skill(const Ref<Image>& image, const std::shared_ptr<SkillModel>& skill,
                          const SpriteGroup& group) {
  // The specialty cast comes first, because a SpecialtySkill is a SkillModel too and would
  // otherwise get a name built from Name. A null skill fails both tests, and the image is left
  // untouched.
  if (const auto specialty = std::dynamic_pointer_cast<SpecialtySkill>(skill)) {
    group.Load(image, "UI", specialty->GetIconName());
  } else if (skill) {
    group.Load(image, "Skills", "icon_skill_" + skill->Name);
  }
}

// The rarity's number ends the name, so a rarity of value 2 asks for "portrait_bg2".
void RunnerSprites::Background(const Ref<Image>& image, RarityType rarity, const SpriteGroup& group) {
  group.Load(image, "Rarities", fmt::format("portrait_bg{}", static_cast<int>(rarity)));
}

void RunnerSprites::Frame(const Ref<Image>& image, RarityType rarity, const SpriteGroup& group) {
  group.Load(image, "Rarities", fmt::format("portrait{}", static_cast<int>(rarity)));
}

void RunnerSprites::TokenFrame(const Ref<Image>& image, RarityType rarity, const SpriteGroup& group) {
  group.Load(image, "Rarities", fmt::format("portrait_token{}", static_cast<int>(rarity)));
}

}  // namespace Zund

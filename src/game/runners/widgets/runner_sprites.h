#pragma once

#include "game/runners/roster/runner_model.h"
#include "game/shell/sprite_group.h"

namespace Zund {

// The pictures of a runner, by what they show. Each joins the group, if one is given.
namespace RunnerSprites {

void Icon(const Ref<Image>& image, const RunnerModel& runner, const SpriteGroup& group = {});
void Type(const Ref<Image>& image, const RunnerModel& runner, const SpriteGroup& group = {});
void Specialty(const Ref<Image>& image, const RunnerModel& runner, const SpriteGroup& group = {});
// A run skill's icon, or the icon of a specialty skill's effect.
void Skill(const Ref<Image>& image, const std::shared_ptr<SkillModel>& skill, const SpriteGroup& group = {});

// What stands behind and around anything that has a rarity
void Background(const Ref<Image>& image, RarityType rarity, const SpriteGroup& group = {});
void Frame(const Ref<Image>& image, RarityType rarity, const SpriteGroup& group = {});
void TokenFrame(const Ref<Image>& image, RarityType rarity, const SpriteGroup& group = {});

}  // namespace RunnerSprites

}  // namespace Zund

// The roster's families: the player's progress on their ladders, and the bonuses of the active levels.

#include "game/runners/families/family_models.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"

namespace Zund {

namespace {

// Shared by saving and loading. Under another key, progress already saved would not be found.
constexpr char FAMILIES_KEY[] = "families";

}  // namespace

void RunnersManager::LoadFamilies() {
  Families = ConfigHelper::LoadRows<FamilyModel>(FamilyModel::TABLE);
  for (const auto& family : Families) {
    // Gives each family a filter, so that later code can use it without a null check.
    if (!family->Filter) family->Filter = std::make_shared<RunnerFilterModel>();
  }

  const auto stored = StoredData::Read<decltype(FamiliesProgress)>(FAMILIES_KEY);
  if (!stored) return CreateInitialFamiliesProgress();

  FamiliesProgress = *stored;
  // Nulls go first, as GetFamilyProgress dereferences the entries. Families that the save does not
  // know then get an entry at level 0.
  std::erase(FamiliesProgress, nullptr);
  AddMissingFamiliesProgress();
}

void RunnersManager::SaveFamilies() {
  PlayerManager::Instance->SetPlayerData(FAMILIES_KEY, JsonHelper::SerializeObject(FamiliesProgress, false),
                                         GameModeManager::CurrentGameMode());
}

void RunnersManager::CreateInitialFamiliesProgress() {
  FamiliesProgress.clear();
  AddMissingFamiliesProgress();
}

void RunnersManager::AddMissingFamiliesProgress() {
  for (const auto& family : Families) {
    // An entry that exists keeps its level, so this can run again without losing progress.
    if (GetFamilyProgress(family->Id)) continue;
    FamiliesProgress.push_back(std::make_shared<FamilyProgressModel>(FamilyProgressModel{.Id = family->Id}));
  }
}

std::shared_ptr<FamilyProgressModel> RunnersManager::GetFamilyProgress(int id) const {
  return FirstWhere(FamiliesProgress, [&](const auto& progress) { return progress->Id == id; });
}

bool RunnersManager::IsFamilyLevelCompleted(int id, int level) const {
  const auto progress = GetFamilyProgress(id);
  // `level` is an index while Level is a count: with Level 2, the indices 0 and 1 are completed
  // and 2 is not. A family without progress has none completed.
  return progress && level < progress->Level;
}

void RunnersManager::ActivateFamilyBonus(int id, int level) {
  const auto family = FirstWhere(Families, [&](const auto& row) { return row->Id == id; });
  if (!family) throw std::invalid_argument(fmt::format("The family {} is not in the table", id));
  // A level outside the ladder throws here, before the count rises, so progress stays as it was.
  // The count grows by one whatever `level` is, so levels have to be activated in order.
  GameplayModifiersManager::Instance->ApplyGameplayModifier(family->Levels.at(level).Bonus);
  ++GetFamilyProgress(id)->Level;
}

void RunnersManager::ApplyFamiliesBonuses() {
  for (const auto& family : Families) {
    // The stored count may exceed a ladder that the table has since shortened: with 5 stored and 3
    // levels in the table, 3 bonuses apply.
    const int active = std::min(GetFamilyProgress(family->Id)->Level, Count(family->Levels));
    for (int level = 0; level < active; ++level) {
      GameplayModifiersManager::Instance->ApplyGameplayModifier(family->Levels[level].Bonus);
    }
  }
}

void RunnersManager::RemoveFamilyBonuses() {
  // Goes by the tag alone and leaves the progress untouched, so ApplyFamiliesBonuses can put the
  // bonuses back.
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::FAMILY);
}

}  // namespace Zund

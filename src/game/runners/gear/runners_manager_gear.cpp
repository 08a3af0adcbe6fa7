// The roster's side of gear: who wears what, and the bonuses that follow from it.

#include "game/idle/modifiers/gear_modifiers.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"

namespace Zund {

namespace {

// Who wears a piece is recorded twice: in the item's Data and in the runner's slot. This writes
// the item's side only. The whole Data is copied and one key replaced, so that the level and other
// keys survive. A null `wearer` frees the item.
void SetWearer(const std::string& instanceId, Value wearer) {
  const auto mode = GameModeManager::CurrentGameMode();
  const auto item = PlayerManager::Instance->GetPlayerItemById(instanceId, mode);
  if (!item) return;
  TextMap<Value> data = item->Data;
  data[GearModifier::RUNNER_KEY] = std::move(wearer);
  PlayerManager::Instance->UpdateItemCustomData(instanceId, std::move(data), mode);
}

// Sets both sides at once, but frees neither the slot's old piece nor the item's old wearer;
// callers see to that first.
void Wear(RunnerUserModel& runner, GearSlot slot, const std::string& instanceId) {
  SetGearIn(runner, slot, instanceId);
  SetWearer(instanceId, runner.RunnerName);
}

}  // namespace

std::string RunnersManager::GetRunnerGear(std::string_view name, GearSlot slot) const {
  return GearIn(OwnedRecord(name), slot);
}

// Say A wears S1, B wears S2 in the same slot, and S1 goes to B. S1 first comes off A, then S2
// comes off B and is free, and then both sides are set for S1 and B.
void RunnersManager::AssignGear(const std::string& instanceId, const std::string& name) {
  RunnerUserModel& runner = OwnedRecord(name);
  const auto item = GearManager::Instance->FindGear(instanceId);
  if (!item) return;
  const GearSlot slot = GearManager::Instance->GetGearItemModel(item->Name)->Slot;
  const std::string wearer = GearManager::WearerOf(*item);
  if (!wearer.empty()) RemoveGear(item->Id, wearer, slot);
  // Read after the removal above: if the runner already wore this very piece, her slot is now
  // empty and the call does nothing.
  RemoveGear(GearIn(runner, slot), runner, slot);
  Wear(runner, slot, item->Id);
  GearChanged(runner);
}

// Fills empty slots only; a worn piece stays even if a better one is free. Bonuses are rebuilt
// once, after the last slot.
void RunnersManager::AssignGear(const std::string& name) {
  RunnerUserModel& runner = OwnedRecord(name);
  for (const GearSlot slot : WORN_SLOTS) {
    if (!GearIn(runner, slot).empty()) continue;
    if (const auto best = GearManager::Instance->GetBestGearItemModel(slot)) Wear(runner, slot, best->Id);
  }
  GearChanged(runner);
}

// For a known runner this also rebuilds the bonuses and raises the event, unlike the overload that
// takes her record.
void RunnersManager::RemoveGear(const std::string& instanceId, const std::string& name, GearSlot slot) {
  const Record runner = GetRunnerUserModel(name);
  // The wearer may have left the tables.
  if (!runner) return SetWearer(instanceId, nullptr);
  RemoveGear(instanceId, *runner, slot);
  GearChanged(*runner);
}

// Leaves GearChanged to the caller, so that several removals can share one update.
void RunnersManager::RemoveGear(const std::string& instanceId, RunnerUserModel& runner, GearSlot slot) {
  if (instanceId.empty()) return;
  SetWearer(instanceId, nullptr);
  // The slot is cleared only if it still holds this piece, so a stale wearer in an item cannot
  // strip the runner of another one.
  if (GearIn(runner, slot) == instanceId) SetGearIn(runner, slot, std::nullopt);
}

void RunnersManager::RemoveGear(const std::string& name) {
  RunnerUserModel& runner = OwnedRecord(name);
  for (const GearSlot slot : WORN_SLOTS) RemoveGear(GearIn(runner, slot), runner, slot);
  GearChanged(runner);
}

// Bonuses are rebuilt before the event, so that listeners find the new values.
void RunnersManager::GearChanged(const RunnerUserModel& runner) {
  UpdateGearBonuses();
  OnGearUpdated.Raise(runner.RunnerName);
}

// Goes by the runners' slots, not by the wearer in each item's Data. Empty slots are gathered as
// "" and erased at the end.
std::vector<std::string> RunnersManager::WornGear() const {
  std::vector<std::string> worn;
  for (const Record& runner : UserRunners) {
    for (const GearSlot slot : WORN_SLOTS) worn.push_back(GearIn(*runner, slot));
  }
  std::erase(worn, "");
  return worn;
}

void RunnersManager::ReportMissingGear() const {
  for (const std::string& instanceId : WornGear()) {
    if (GearManager::Instance->FindGear(instanceId)) continue;
    LogHelper::LogError(fmt::format("A runner wears the gear item '{}', which is not known", instanceId));
  }
}

// Adds without clearing first, which is why UpdateGearBonuses removes the old bonuses beforehand.
void RunnersManager::ApplyGearBonuses() {
  for (const std::string& instanceId : WornGear()) ApplyGearItemBonus(instanceId);
}

void RunnersManager::ApplyGearItemBonus(const std::string& instanceId) {
  const GearManager& gear = *GearManager::Instance;
  const auto item = gear.FindGear(instanceId);
  if (!item) return;
  for (const int modId : gear.GetGearItemModel(item->Name)->Mods) {
    const auto modifier = gear.GetModifier(modId);
    // GetModifier gives a copy, so two worn pieces with the same mod are each bound to their own
    // item.
    if (modifier) modifier->Config(*item);
    GameplayModifiersManager::Instance->ApplyGameplayModifier(modifier);
  }
}

void RunnersManager::RemoveGearBonuses() {
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::GEAR);
}

// Rebuilds the bonuses of all worn gear and not just of the piece that changed, so callers need
// not track what was applied.
void RunnersManager::UpdateGearBonuses() {
  RemoveGearBonuses();
  ApplyGearBonuses();
}

// Time and cost bonuses are bound to the site where the wearer worked when they were applied.
void RunnersManager::RunnerAssigned() { UpdateGearBonuses(); }

}  // namespace Zund

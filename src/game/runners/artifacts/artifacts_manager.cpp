/*
 * Keeps the player's finds, works out which sets they complete and applies the effects of both.
 * Loading and the arrival of items lead to the same end: the finds are brought up to date, then
 * the complete sets, then the modifiers. Each stage reads the one before it, so the order matters.
 * Finds are stored as player data, while the complete sets are worked out again at each load.
 */
#include "game/runners/artifacts/artifacts_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"

namespace Zund {

REGISTER_TYPE(ArtifactsManager);

namespace {

constexpr char ARTIFACTS_KEY[] = "artifacts";

template <class List>
auto FindId(const List& list, int id) {
  return FirstWhere(list, [&](const auto& row) { return row->Id == id; });
}

// Tags a copy, which leaves the table's own effect untouched and lets RefreshModifiers remove by
// tag what was applied here.
void ApplyCopyOf(const std::shared_ptr<GameplayModifierModel>& effect) {
  const auto copy = effect ? effect->Clone() : nullptr;
  if (copy) copy->Tag = ModifierTags::ARTIFACT;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(copy);
}

}  // namespace

void ArtifactsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(PlayerManager::OnItemsAdded, &ArtifactsManager::ItemAdded);
}

void ArtifactsManager::StartLoading() {
  Artifacts = ConfigHelper::LoadRows<ArtifactModel>(ArtifactModel::TABLE);
  ArtifactSets = ConfigHelper::LoadRows<ArtifactSetModel>(ArtifactSetModel::TABLE);
  // The tables must be in by now, since each stored find is checked against them; the sets are
  // then counted from the finds.
  LoadFinds();
  UpdatePlayerArtifacts();
  FinishedLoading(true);
}

void ArtifactsManager::LoadFinds() {
  const auto stored = StoredData::Read<Finds>(ARTIFACTS_KEY);
  if (!stored) return;

  for (const auto& find : *stored) {
    if (!find) continue;
    // RefreshModifiers uses the table row of each entry in PlayerArtifacts untested, so an id
    // without a row must be kept out of that list.
    const bool known = GetArtifact(find->Id) != nullptr;
    if (!known) LogHelper::LogError(fmt::format("The artifact {} is not in the table", find->Id));
    (known ? PlayerArtifacts : _unresolvedFinds).push_back(find);
  }
}

void ArtifactsManager::SaveFinds() const {
  // The key holds a single list that is overwritten whole; without the unresolved finds, saving
  // would erase them.
  Finds all = PlayerArtifacts;
  all.insert(all.end(), _unresolvedFinds.begin(), _unresolvedFinds.end());
  PlayerManager::Instance->SetPlayerData(ARTIFACTS_KEY, JsonHelper::SerializeObject(all, true),
                                         GameModeManager::CurrentGameMode());
}

std::shared_ptr<ArtifactModel> ArtifactsManager::GetArtifact(std::string_view itemName) const {
  return FirstWhere(Artifacts, [&](const auto& row) { return row->ItemName() == itemName; });
}

std::shared_ptr<ArtifactModel> ArtifactsManager::GetArtifact(int id) const { return FindId(Artifacts, id); }

std::shared_ptr<PlayerArtifactModel> ArtifactsManager::GetPlayerArtifact(int id) const {
  return FindId(PlayerArtifacts, id);
}

std::shared_ptr<ArtifactSetModel> ArtifactsManager::FindSet(int setId) const {
  return FindId(ArtifactSets, setId);
}

int ArtifactsManager::ArtifactsOwnedOfSet(int setId) const {
  const auto set = FindSet(setId);
  if (!set) return 0;
  // A listed id that is not in the table is not counted as owned, so its set stays incomplete.
  return static_cast<int>(
      std::ranges::count_if(set->Artifacts, [this](int id) { return GetPlayerArtifact(id) != nullptr; }));
}

int ArtifactsManager::ArtifactsInSet(int setId) const {
  const auto set = FindSet(setId);
  return set ? Count(set->Artifacts) : 0;
}

int ArtifactsManager::StepToOwned(int id, int step) const {
  const int count = Count(Artifacts);
  for (int steps = 1; steps <= count; ++steps) {
    // The remainder of a negative number is negative in C++, hence the added count. With 5 rows,
    // stepping back from 0 gives -1, then 4. The last turn comes back to the starting position,
    // and an empty table skips the loop and its division.
    const int position = ((id % count + step * steps) % count + count) % count;
    if (GetPlayerArtifact(position)) return position;
  }
  return id;
}

void ArtifactsManager::ItemAdded() {
  // Finds are recorded first, because complete sets are counted from them.
  AddPlayerArtifact();
  UpdatePlayerArtifacts();
}

void ArtifactsManager::AddPlayerArtifact() {
  PlayerManager& player = *PlayerManager::Instance;
  const auto mode = GameModeManager::CurrentGameMode();
  for (const auto& artifact : Artifacts) {
    // The artifact's own item is not consumed here, so it may still be owned at the next arrival;
    // the check for an existing find prevents a second record.
    if (GetPlayerArtifact(artifact->Id) || !player.HasItem(artifact->ItemName(), mode)) continue;
    PlayerArtifacts.push_back(std::make_shared<PlayerArtifactModel>(
        PlayerArtifactModel{.Id = artifact->Id, .Date = TimeHelper::GetTimeInServer()}));
    // Raised once the find is listed, so that ArtifactsDialog counts it when it refills, but
    // before newly completed sets are noted and the modifiers refreshed.
    OnArtifactUnlocked.Raise(artifact->Id);
    SaveFinds();
    player.ConsumeItems(player.GetPlayerItemsByName(artifact->PartItemName(), mode), mode);
  }
}

void ArtifactsManager::UpdatePlayerArtifacts() {
  for (const auto& set : ArtifactSets) {
    const bool complete = ArtifactsOwnedOfSet(set->Id) == ArtifactsInSet(set->Id);
    // Ids are added once and not taken out again; a duplicate would apply the set's effect twice.
    if (complete && !Contains(PlayerArtifactSets, set->Id)) PlayerArtifactSets.push_back(set->Id);
  }
  RefreshModifiers();
}

void ArtifactsManager::RefreshModifiers() {
  // Clearing by tag first makes this repeatable: without it, each call would stack another copy of
  // the same effects.
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ModifierTags::ARTIFACT);
  for (const auto& find : PlayerArtifacts) ApplyCopyOf(GetArtifact(find->Id)->Effect);
  for (const int setId : PlayerArtifactSets) ApplyCopyOf(FindSet(setId)->Effect);
  OnModifiersRefreshed.Raise();
}

}  // namespace Zund

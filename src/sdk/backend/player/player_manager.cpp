// The store itself. Loading and saving are in player_manager_storage.cpp.

#include "sdk/backend/player/player_manager.h"

#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/saturating.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/liveops/events/limited_time_events_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

constexpr auto MAIN_GAME = GameModeConstants::MAIN_GAME;

// Adding as unsigned makes overflow wrap round, where signed addition would be undefined: for an
// int, 2147483647 + 1 gives -2147483648.
template <class T>
T WrappingAdd(T first, T second) {
  using Unsigned = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<Unsigned>(first) + static_cast<Unsigned>(second));
}

template <class T>
void Store(TextMap<T>& values, const std::string& key, T value, bool increment) {
  values[key] = increment ? WrappingAdd(values.GetOr(key), value) : value;
}

// Text that is not a number counts as 0: "10" and "5" give "15", "abc" and "5" give "5".
std::string SumOfTexts(const std::string& first, const std::string& second) {
  return std::to_string(WrappingAdd(Text::ToInt64(first).value_or(0), Text::ToInt64(second).value_or(0)));
}

// Hard currency has one balance, in the main game's record, whichever mode asks for it.
PlayerManager::Mode ModeOfCurrency(const std::string& key, PlayerManager::Mode mode) {
  return key == PlayerManager::HARD_CURRENCY ? PlayerManager::Mode(MAIN_GAME) : mode;
}

// An item that the catalogue does not know is dropped. The rest either top up an owned stack of
// the same name or are appended, and an appended item is the caller's own object, not a copy.
void AddToRecord(PlayerInfoModel& record, const std::shared_ptr<PlayerItemModel>& item) {
  const auto catalogued = ItemsManager::Instance->GetItem(item->Name);
  if (!catalogued) return;
  const auto stack = FirstWhere(record.Items, [&](const auto& owned) { return owned->Name == item->Name; });
  if (catalogued->IsStackable && stack) {
    stack->AmountRemaining = SaturatingAdd(stack->AmountRemaining, item->AmountRemaining);
  } else {
    record.Items.push_back(item);
  }
}

}  // namespace

REGISTER_TYPE(PlayerManager);

void PlayerManager::OnEnable() {
  ListenWhileEnabled(GameModeManager::OnGameModeChanged, &PlayerManager::GameModeChanged);
}

// The getters and setters that take a mode find their record here, and null is a normal answer:
// for an unknown mode, for the event mode with no active event, and while the player has no
// records at all. Callers must check for it.
std::shared_ptr<PlayerInfoModel> PlayerManager::GetPlayerInfoModel(Mode mode) {
  if (mode == MAIN_GAME) return _player.PlayerInfoModels.GetOr(mode);
  const bool hasRecords = !_player.PlayerInfoModels.empty();
  return hasRecords && mode == GameModeConstants::LIMITED_TIME_EVENT ? ActiveEventRecord() : nullptr;
}

std::shared_ptr<PlayerInfoModel> PlayerManager::ActiveEventRecord() {
  if (!LimitedTimeEventsManager::Instance) return nullptr;
  const auto event = LimitedTimeEventsManager::Instance->ActiveEvent();
  if (!event) return nullptr;
  // The lookup adds an empty entry for a new event, which is filled at once through the reference,
  // so even a read such as GetCounter creates the event's record.
  auto& record = _player.PlayerInfoModels[event->Id()];
  if (!record) {
    record = std::make_shared<PlayerInfoModel>();
    record->Counters[EVENT_NUMBER] = event->Number;
  }
  return record;
}

void PlayerManager::SetPlayerModel(PlayerModel model) {
  // A player loaded from a custom file is not replaced, which turns away a cloud copy and a forced
  // reset alike.
  if (!_customFilePath.empty()) {
    LogHelper::LogWarning("Server player data wasn't set because a custom player data was loaded before");
    return;
  }
  _player = std::move(model);
  _player.Repair();
}

void PlayerManager::SetPlayerId(const std::string& playerId) {
  _player.PlayerId = playerId;
  OnPlayerIdSet.Raise(playerId);
}

bool PlayerManager::FirstOpen() {
  const auto record = GetPlayerInfoModel(MAIN_GAME);
  // Only the flag's presence counts, so one stored as false also marks an old player. With no
  // record yet, it is a first open.
  return !record || !record->Flags.contains(FlagsConstants::IS_OLD_PLAYER);
}

void PlayerManager::SetOldPlayerFlag() { SetFlag(FlagsConstants::IS_OLD_PLAYER, true, MAIN_GAME); }

std::string PlayerManager::GetFromPlayerData(const std::string& key, Mode mode) {
  const auto record = GetPlayerInfoModel(mode);
  return record ? record->Data.GetOr(key) : std::string();
}

void PlayerManager::SetPlayerData(const std::string& key, const DataUpdateModel& value, Mode mode,
                                  const Completion& callback) {
  SetPlayerData(DataUpdates{{key, value}}, mode, callback);
}

void PlayerManager::SetPlayerData(const DataUpdates& values, Mode mode, const Completion& callback) {
  SetPlayerDataLocal(values, mode, false);
  // The callback's answer tells whether the mode has a record to hold the values, not whether
  // anything reached a file.
  Call(callback, GetPlayerInfoModel(mode) != nullptr);
}

void PlayerManager::SetPlayerDataLocal(const DataUpdates& values, Mode mode, bool updateFile) {
  PutDataInPlayerData(values, mode);
  UpdateLastSave(updateFile);
}

void PlayerManager::PutDataInPlayerData(const DataUpdates& values, Mode mode) {
  const auto record = GetPlayerInfoModel(mode);
  if (!record) return;
  for (const auto& [key, update] : values) {
    LogHelper::LogSdk(fmt::format("Saving {}: {}...", key, update.ToText()));
    // The pointer tells a missing key from an empty text. With IsUpdate the value is added to a
    // stored one, so "10" and "5" become "15"; a missing key takes the value as it stands, even if
    // it is not a number.
    const std::string* stored = record->Data.Find(key);
    record->Data[key] = stored && update.IsUpdate ? SumOfTexts(*stored, update.Value) : update.Value;
  }
}

void PlayerManager::RemovePlayerDataLocal(const DataUpdates& keys, Mode mode, bool updateFile) {
  const auto record = GetPlayerInfoModel(mode);
  for (const auto& [key, ignored] : keys) {
    LogHelper::LogSdk(fmt::format("Removing {}...", key));
    if (record) record->Data.erase(key);
  }
  UpdateLastSave(updateFile);
}

void PlayerManager::RemovePlayerDataLocal(const std::string& keyToRemove, Mode mode, bool updateFile) {
  RemovePlayerDataLocal(DataUpdates{{keyToRemove, {}}}, mode, updateFile);
}

int PlayerManager::GetCounter(const std::string& key, Mode mode, int defaultValue) {
  const auto record = GetPlayerInfoModel(mode);
  return record ? record->Counters.GetOr(key, defaultValue) : defaultValue;
}

// With increment the value is a signed change, and a total past the int range wraps, unlike
// currency, which stops at the limit.
void PlayerManager::SetCounter(const std::string& key, int value, Mode mode, bool increment) {
  if (const auto record = GetPlayerInfoModel(mode)) Store(record->Counters, key, value, increment);
  UpdateLastSave();
}

int64_t PlayerManager::GetTimer(const std::string& key, Mode mode, int64_t defaultValue) {
  const auto record = GetPlayerInfoModel(mode);
  return record ? record->Timers.GetOr(key, defaultValue) : defaultValue;
}

void PlayerManager::SetTimer(const std::string& key, int64_t value, Mode mode, bool increment) {
  if (const auto record = GetPlayerInfoModel(mode)) Store(record->Timers, key, value, increment);
  UpdateLastSave();
}

void PlayerManager::DeleteTimer(const std::string& key, Mode mode) {
  if (const auto record = GetPlayerInfoModel(mode)) record->Timers.erase(key);
}

bool PlayerManager::GetFlag(const std::string& key, Mode mode, bool defaultValue) {
  const auto record = GetPlayerInfoModel(mode);
  return record ? record->Flags.GetOr(key, defaultValue) : defaultValue;
}

void PlayerManager::SetFlag(const std::string& key, bool value, Mode mode) {
  if (const auto record = GetPlayerInfoModel(mode)) record->Flags[key] = value;
  UpdateLastSave();
}

void PlayerManager::DeleteFlag(const std::string& key, Mode mode) {
  if (const auto record = GetPlayerInfoModel(mode)) record->Flags.erase(key);
}

// Looks the record up by event id, so an event that is no longer active can still be read. Unlike
// GetPlayerInfoModel for an active event, this creates no record.
int PlayerManager::GetCounterForSpecificEvent(const std::string& key, const std::string& eventId,
                                              int defaultValue) {
  const auto record = _player.PlayerInfoModels.GetOr(eventId);
  return record ? record->Counters.GetOr(key, defaultValue) : defaultValue;
}

void PlayerManager::SetCounterForSpecificEvent(const std::string& key, int value, const std::string& eventId,
                                               bool increment) {
  const auto record = _player.PlayerInfoModels.GetOr(eventId);
  if (!record) return;
  Store(record->Counters, key, value, increment);
  UpdateLastSave();
}

bool PlayerManager::GetFlagForSpecificEvent(const std::string& key, const std::string& eventId,
                                            bool defaultValue) {
  const auto record = _player.PlayerInfoModels.GetOr(eventId);
  return record ? record->Flags.GetOr(key, defaultValue) : defaultValue;
}

void PlayerManager::SetFlagForSpecificEvent(const std::string& key, bool value, const std::string& eventId) {
  const auto record = _player.PlayerInfoModels.GetOr(eventId);
  if (!record) return;
  record->Flags[key] = value;
  UpdateLastSave();
}

int PlayerManager::GetCurrencyBalance(const std::string& key, Mode mode) {
  const auto record = GetPlayerInfoModel(ModeOfCurrency(key, mode));
  return record ? record->Currencies.GetOr(key) : 0;
}

void PlayerManager::ChangeCurrency(const std::string& key, int amount, Mode mode, bool persistInFile) {
  const auto record = GetPlayerInfoModel(ModeOfCurrency(key, mode));
  if (!record) return;
  // The balance stops at the int limits: 2147483600 plus 100 gives 2147483647, while the event
  // below still carries 100.
  record->Currencies[key] = SaturatingAdd(record->Currencies.GetOr(key), amount);
  PlayerEvents::CurrencyBalanceChanged(key, amount);
  // The balance is read again after the event, so a change made by a listener is included.
  AnalyticsManager::TrackCustomProperty(key, std::to_string(record->Currencies.GetOr(key)));
  UpdateLastSave(persistInFile);
}

PlayerItems PlayerManager::GetPlayerItems(Mode mode) {
  const auto record = GetPlayerInfoModel(mode);
  // The list is a copy but its items are shared, so changing an item through it changes the
  // player's.
  return record ? record->Items : PlayerItems();
}

// The member pointer picks the text field to compare, which lets the searches by name, type, class
// and id share one loop. Matching is exact, and the order of the record is kept.
PlayerItems PlayerManager::ItemsWhere(std::string PlayerItemModel::* field, const std::string& text,
                                      Mode mode) {
  PlayerItems found;
  const auto record = GetPlayerInfoModel(mode);
  if (!record) return found;
  std::ranges::copy_if(record->Items, std::back_inserter(found),
                       [&](const auto& item) { return (*item).*field == text; });
  return found;
}

PlayerItems PlayerManager::GetPlayerItemsByName(const std::string& itemName, Mode mode) {
  return ItemsWhere(&PlayerItemModel::Name, itemName, mode);
}

PlayerItems PlayerManager::GetPlayerItemsByType(const std::string& type, Mode mode) {
  return ItemsWhere(&PlayerItemModel::Type, type, mode);
}

PlayerItems PlayerManager::GetPlayerItemsByClass(const std::string& className, Mode mode) {
  return ItemsWhere(&PlayerItemModel::Class, className, mode);
}

std::shared_ptr<PlayerItemModel> PlayerManager::GetPlayerItemById(const std::string& itemId, Mode mode) {
  const PlayerItems found = ItemsWhere(&PlayerItemModel::Id, itemId, mode);
  return found.empty() ? nullptr : found.front();
}

int PlayerManager::GetItemBalance(const std::string& itemName, Mode mode) {
  int balance = 0;
  for (const auto& item : GetPlayerItemsByName(itemName, mode))
    balance = SaturatingAdd(balance, item->AmountRemaining);
  return balance;
}

void PlayerManager::AddItems(const PlayerItems& items, Mode mode, bool persistInFile) {
  const auto record = GetPlayerInfoModel(mode);
  if (!record) return;
  for (const auto& item : items) AddToRecord(*record, item);
  UpdateLastSave(persistInFile);
  // Raised last, so listeners find the record already changed. They get the list as it was passed
  // in, not the stacks it was merged into.
  OnItemsAdded.Raise(items);
}

void PlayerManager::AddItem(const PlayerItemModel& item, Mode mode) {
  // AddToRecord may keep the object it is given, so a copy is made; its data is cleared without
  // touching the caller's item.
  const auto copy = std::make_shared<PlayerItemModel>(item);
  copy->Data.clear();
  AddItems({copy}, mode);
}

// Each part names an owned item by id and gives the amount to take from it; unknown ids are
// skipped. A part that came from GetPlayerItems is the owned object itself, so its whole amount
// goes.
void PlayerManager::ConsumeItems(const PlayerItems& itemsToConsume, Mode mode, bool persistInFile) {
  const auto record = GetPlayerInfoModel(mode);
  if (!record) return;
  for (const auto& part : itemsToConsume) {
    const auto owned = GetPlayerItemById(part->Id, mode);
    if (!owned) continue;
    // Negating the lowest int would overflow, so the negation saturates as well. Taking 2 from 5
    // leaves 3; taking 5 leaves 0, and the item is removed.
    owned->AmountRemaining = SaturatingAdd(owned->AmountRemaining, SaturatingNegate(part->AmountRemaining));
    if (owned->AmountRemaining == 0) RemoveFirst(record->Items, owned);
  }
  UpdateLastSave(persistInFile);
  OnItemsRemoved.Raise();
}

void PlayerManager::UpdateItemCustomData(const std::string& itemId, TextMap<Value> data, Mode mode,
                                         bool persistInFile) {
  const auto item = GetPlayerItemById(itemId, mode);
  if (!item) return;
  item->Data = std::move(data);
  UpdateLastSave(persistInFile);
}

// Gives one entry per unit, not per item: an owned amount of 3 yields the same catalogue object
// three times.
std::vector<std::shared_ptr<GameplayModifierItemModel>> PlayerManager::GetModifiersItemsFromPlayerItems(
    const PlayerItems& playerItems) const {
  std::vector<std::shared_ptr<GameplayModifierItemModel>> units;
  for (const auto& owned : playerItems) {
    const auto item =
        std::dynamic_pointer_cast<GameplayModifierItemModel>(ItemsManager::Instance->GetItem(owned->Name));
    // The cast gives null for an item that is unknown or no modifier. The amount must be positive
    // because insert takes an unsigned count, so -1 would ask for an enormous number of copies.
    if (item && owned->AmountRemaining > 0) units.insert(units.end(), owned->AmountRemaining, item);
  }
  return units;
}

void PlayerManager::LoadPlayerItemsModifiers() { ApplyItemsOfGameplayModifierType(); }

void PlayerManager::GameModeChanged(const std::string&) { ApplyItemsOfGameplayModifierType(); }

// Runs at loading and again at mode changes, and counts only the items owned in the current mode.
// Three units of an item apply its modifiers three times.
void PlayerManager::ApplyItemsOfGameplayModifierType() {
  const auto units = GetModifiersItemsFromPlayerItems(
      GetPlayerItemsByType(GameplayModifierItemModel::TYPE, GameModeManager::CurrentGameMode()));
  // Units of one item share their modifiers, so a removal after the first was applied would undo that one.
  for (const auto& unit : units) GameplayModifiersManager::Instance->RemoveGameplayModifiers(unit->Modifiers);
  for (const auto& unit : units) GameplayModifiersManager::Instance->ApplyGameplayModifiers(unit->Modifiers);
}

void PlayerManager::AddTimeTravel(int delta) {
  // Travel adds up: jumps of 60 and 30 store 90. The event comes after and carries only the new
  // jump.
  SetTimer(TimersConstants::TIME_TRAVEL, delta, MAIN_GAME, true);
  OnTimeTravelApplied.Raise(delta);
}

}  // namespace KolbrinSdk

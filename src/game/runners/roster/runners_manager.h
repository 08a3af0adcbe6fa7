#pragma once

#include "game/runners/roster/runner_model.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {
class CurrencyCost;
class ItemCost;
struct PlayerItemModel;
}  // namespace KolbrinSdk

namespace Zund {

enum class GearSlot;
struct FamilyModel;
struct FamilyProgressModel;
class RunModel;
class RunSkillModel;
class SpecialtySkill;
struct ScoutingDoorsModel;
struct ScoutingModel;
struct ScoutingQuestModel;
struct ScoutingQuestRewardModel;

// The roster: the runner definitions, the player's own runners and team, and the one authority for every
// runner number. Runners are named by their RunnerName. An operation that needs a definition or an owned
// record throws for a name that has none.
class RunnersManager : public LoadableSingleton<RunnersManager> {
 public:
  using Record = std::shared_ptr<RunnerUserModel>;

  // Seconds
  static constexpr float OFFLINE_RESOURCES_GENERATION_TIME_PER_RUNNER = 1800;
  static constexpr float PLAYER_BASE_LUCK_FOR_DOORS = 0.33f;
  static constexpr char FIRST_RUNNER[] = "Wren_Tallow";
  // A runner's token is the item of this class named by the prefix and the runner's name.
  static constexpr char TOKEN_CLASS[] = "Token";
  static constexpr std::string_view TOKEN_PREFIX = "token_";

  // Each carries the runner's name.
  static inline Event<std::string> OnUnlockRunner;
  static inline Event<std::string> OnTierUp;
  static inline Event<std::string> OnLevelUp;
  static inline Event<std::string> OnSkill1RankUp;
  static inline Event<std::string> OnSkill2RankUp;
  static inline Event<std::string> OnSkill3RankUp;
  static inline Event<std::string> OnGearUpdated;

  // Loading and saving. Runners reach the player's data only through SaveRunners.
  void StartLoading() override;
  void SaveRunners();
  // Takes the team front runner first, and keeps it in slot order, which is the reverse.
  void SaveTeam(const UserRunnerList& team);

  // Look-ups; null for an unknown name or rarity, and for the record of a runner that is not owned
  std::shared_ptr<RunnerModel> GetRunnerModel(std::string_view name) const;
  Record GetRunnerUserModel(std::string_view name) const;
  std::shared_ptr<RunnerRarityModel> GetRunnerRarity(int rarity) const;
  std::shared_ptr<RunnerRarityModel> GetRunnerRarity(RarityType rarity) const;
  UserRunnerList GetAllUserRunners() const { return UserRunners; }
  RunnerList GetOwnedRunners() const;
  RunnerList GetRunnersByType(RunnerType type) const;
  RunnerType GetRunnerType(std::string_view name) const;
  int GetRunnerSpeciality(std::string_view name) const;
  // The best for a site of that type and specialty come first.
  RunnerList GetRunnersByTypeSorted(int type, int specialty) const;
  UserRunnerList GetUserRunnersByTypeSorted(int type, int specialty) const;

  // Stats: of the given record, of the owned one when that is null, or of the owned one at another tier
  double GetSpeed(const std::string& name, const Record& rum = nullptr) const;
  double GetSpeed(const std::string& name, int tier) const;
  double GetHp(const std::string& name, const Record& rum = nullptr) const;
  double GetHp(const std::string& name, int tier) const;
  double GetPower(const std::string& name, const Record& rum = nullptr) const;
  double GetPower(const std::string& name, int tier) const;
  // What the runner multiplies its site's yield by; 0 when it is not owned.
  double GetSiteCoinsMultiplier(const std::string& name) const;
  double GetSiteCoinsMultiplier(const std::string& name, int tier) const;
  // Seconds: the longest absence that is caught up.
  float MaxOfflineResourceGenerationTime() const;

  // Stats under the modifiers of a run
  double GetSpeedForRun(const std::string& name, const Record& rum, const RunModel& run,
                        bool excludePowerBonus = false) const;
  double GetHpForRun(const std::string& name, const Record& rum, const RunModel& run,
                     bool excludePowerBonus = false) const;
  double GetPowerForRun(const std::string& name, const Record& rum, const RunModel& run) const;
  bool IsRunnerLocked(const RunnerModel& runner, const RunModel& run) const;

  // Skills
  std::shared_ptr<RunSkillModel> GetSkill1(std::string_view name) const;
  std::shared_ptr<SpecialtySkill> GetSkill2(std::string_view name) const;
  std::shared_ptr<SpecialtySkill> GetSkill3(std::string_view name) const;
  std::vector<std::shared_ptr<RunSkillModel>> GetRunSkills(std::string_view name) const;
  // Ranks start at 1, which is also that of a runner who is not owned.
  int GetSkillRank(std::string_view name, const std::vector<int>& ranks, const Record& rum = nullptr) const;
  int GetSkill1Rank(std::string_view name) const;
  int GetSkill2Rank(std::string_view name) const;
  int GetSkill3Rank(std::string_view name) const;
  // The level that brings the next rank; 0 at the top rank.
  int GetSkillRankUpLevel(std::string_view name, const std::vector<int>& ranks) const;
  int GetSkill1RankUpLevel(std::string_view name) const;
  int GetSkill2RankUpLevel(std::string_view name) const;
  int GetSkill3RankUpLevel(std::string_view name) const;

  // Levels and tiers. There is no price at the tier's highest level, or at the top tier; false means that
  // nothing changed.
  std::shared_ptr<CurrencyCost> GetLevelUpCost(const std::string& name) const;
  std::shared_ptr<ItemCost> GetTierUpCost(const std::string& name) const;
  bool LevelUp(const std::string& name);
  bool TierUp(const std::string& name);
  void CheckSkillRankUp(const std::string& name);

  // Unlocking. A runner joins with the first of its tokens, and waits in a queue until it has been presented.
  void CheckNewTokens(const std::vector<std::shared_ptr<PlayerItemModel>>& items);
  void UnlockRunner(const std::string& name, bool rewarded, bool sendUnlockEvent);
  void CreateInitialRunners();
  const UserRunnerList& GetRewardedRunners() const { return _rewardedRunners; }
  void RemoveRewardedRunner();
  void ClearRewardedRunners() { _rewardedRunners.clear(); }
  // Queues an owned runner whose presentation is still owed, such as one that joined before a restart; once.
  void AddRewardedRunner(const std::string& name);

  // Gear, by instance id. An item is worn by one runner, and a slot holds one item. Each change rebuilds the
  // gear bonuses and raises OnGearUpdated, unless it says otherwise.
  // Empty for an empty slot.
  std::string GetRunnerGear(std::string_view name, GearSlot slot) const;
  void AssignGear(const std::string& instanceId, const std::string& name);
  // Fills the empty slots with the best free items.
  void AssignGear(const std::string& name);
  void RemoveGear(const std::string& instanceId, const std::string& name, GearSlot slot);
  // With no rebuild and no event.
  void RemoveGear(const std::string& instanceId, RunnerUserModel& runner, GearSlot slot);
  // Empties all four slots.
  void RemoveGear(const std::string& name);
  void ApplyGearBonuses();
  void ApplyGearItemBonus(const std::string& instanceId);
  void RemoveGearBonuses();
  void UpdateGearBonuses();

  // Families. `level` is an index into the family's Levels.
  // Null for an id that has no record.
  std::shared_ptr<FamilyProgressModel> GetFamilyProgress(int id) const;
  bool IsFamilyLevelCompleted(int id, int level) const;
  // Asks for nothing: the caller offers only the next level, once it is earned.
  void ActivateFamilyBonus(int id, int level);
  void CreateInitialFamiliesProgress();
  void ApplyFamiliesBonuses();
  void RemoveFamilyBonuses();

  // Scouting
  int GetMaxScoutingDoorsFloor() const { return Count(ScoutingDoorsChances); }
  // The chance that a door above the first floor opens.
  float GetPlayerScoutingLuck() const;
  // Spends a key; false when there is none. A door that opens adds its chest to the bag and leads a floor on.
  bool TryPickAScoutingDoor(bool& result, RarityType& chestRarity);
  // The rarities of the chests won in this game.
  std::vector<int> GetScoutingBag() const;
  void ResetScoutingBag();
  float GetQuestTimeLeft(const ScoutingQuestModel& quest) const;

  // Around a soft reset: takes the family and gear bonuses off, and applies them again.
  void SoftReset();
  void RestartBonuses();

  // Analytics
  void TrackTierUpRunner(const std::string& name, int cost, int tier) const;
  void TrackLevelpRunner(const std::string& name, int cost, int level) const;

  std::vector<std::shared_ptr<RunnerRarityModel>> RunnerRarities;
  // In table order, in which every screen lists them.
  RunnerList Runners;
  // In order of unlocking.
  UserRunnerList UserRunners;
  std::vector<std::string> TeamRunners;
  std::vector<std::shared_ptr<ScoutingQuestModel>> ScoutingQuests;
  std::vector<std::shared_ptr<ScoutingQuestRewardModel>> ScoutingQuestRewards;
  std::shared_ptr<Zund::ScoutingModel> ScoutingModel;
  std::vector<std::shared_ptr<ScoutingDoorsModel>> ScoutingDoorsChances;
  std::vector<std::shared_ptr<FamilyModel>> Families;
  // A record for every family, and for any that has left the table.
  std::vector<std::shared_ptr<FamilyProgressModel>> FamiliesProgress;

 private:
  void OnEnable() override;
  void LoadUserRunners();
  void LoadTeam();
  void LoadScoutingTables();
  // False, after an error, when the tables lack the runner or its rarity.
  bool IsPlayable(const std::string& name) const;

  void LoadFamilies();
  void SaveFamilies();
  void AddMissingFamiliesProgress();

  std::vector<std::string> WornGear() const;
  void ReportMissingGear() const;
  void GearChanged(const RunnerUserModel& runner);
  void RunnerAssigned();

  const RunnerModel& Definition(std::string_view name) const;
  RunnerUserModel& OwnedRecord(std::string_view name) const;
  const RunnerRarityModel& RarityOf(std::string_view name) const;
  double SpeedAt(const std::string& name, int level, int tier) const;
  double HpAt(const std::string& name, int level, int tier) const;

  UserRunnerList _rewardedRunners;
  // Stored runners that the tables no longer know: out of play, but saved again.
  UserRunnerList _unresolvedRunners;
};

}  // namespace Zund

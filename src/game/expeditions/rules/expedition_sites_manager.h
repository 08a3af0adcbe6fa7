#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"
#include "sdk/idle/generators/generators_model.h"

namespace KolbrinSdk {
struct GeneratorUserModel;
struct TransactionResultModel;
}  // namespace KolbrinSdk

namespace Zund {

class RunModel;

// The game's rules on top of the generators: who works where, what a runner adds to its site, automation
// and unlocking. A runner works at one site and a site has one runner. The assignments live in the idle
// user; an empty name stands for no runner or no site.
class ExpeditionSitesManager : public LoadableSingleton<ExpeditionSitesManager> {
 public:
  // The entry of a site's Data that holds its runner's name, or null.
  static constexpr char RUNNER_KEY[] = "Runner";
  // The player's data text that names a site won in a run, until its unlock has been shown.
  static constexpr char SITE_UNLOCKED_KEY[] = "siteUnlocked";

  // The runner's name and the site's.
  static inline Event<std::string, std::string> OnRunnerAssigned;

  void StartLoading() override;

  // Assignment. Any runner is accepted: callers offer those of the site's type.
  // Asks the player first when the runner works elsewhere.
  void AssignRunner(const std::string& runnerName, const std::string& siteName);
  void ConfirmAssignment(std::string runnerName, std::string siteName);
  static bool IsStaffed(const GeneratorUserModel& site);
  std::string GetRunnerAssigned(const std::string& siteName) const;
  bool IsRunnerAssigned(const std::string& runnerName) const;
  std::string GetSiteWhereRunnerIsAssigned(const std::string& runnerName) const;
  int GetRunnersAssigned() const;

  // Bonuses: the runner's production multiplier and, where the specialties match, its specialty skills
  void ApplyMultipliers(const std::string& siteName);
  void ApplySiteMultipliers();
  void RemovePreviousMultiplier(const std::string& siteName);
  void RemovePreviousSpecialtyMultiplier(const std::string& runnerName);
  void RemoveAllPreviousSpecialtyMultipliers();
  // Takes the production multiplier off every site, while the old sites still exist.
  void SoftReset();

  // Keeping a site in step with its runner
  // Turns automation on or off, by the runner's level.
  void AutomateGeneration(const std::string& runnerName, const std::string& siteName);
  // Sets every site's automation by its runner's level, and stops it where no runner works. The stored flag
  // is not trusted at load: a save from an older build, or one put together by hand, may hold a site that
  // runs on although its runner is below the site's automation level.
  void ApplySiteAutomation();
  void UpdateSites(const std::string& runnerName);
  void GearUpgraded(const std::string& instanceId);

  // The sites that take one type of runner
  // Type 0 selects them all.
  GeneratorList GetSitesByType(int type) const;
  int GetSitesByTypeInExpedition(int type, int expeditionId) const;

  // Unlocking, which goes in the order of the sites' numbers
  bool IsSiteUnlockable(const std::string& siteName) const;
  bool IsSiteUnlocked(const std::string& siteName) const;
  // Free of charge, and with no reward to present.
  std::optional<TransactionResultModel> UnlockSiteByRunning(const std::shared_ptr<RunModel>& run,
                                                            const std::string& siteName);
  // Reports an unlock; the method is "Pay" or "Run".
  void SiteUnlocked(const std::string& site, const std::string& method) const;
  void SetUnlockedSiteByRunning(const std::string& site);

 private:
  void OnEnable() override;
  void Staff(const std::string& siteName, GeneratorUserModel& site, const std::string& runnerName);
  void Vacate(const std::string& siteName, GeneratorUserModel& site);
  void ApplySpecialtySkills(const std::string& runnerName, const std::string& siteName);
};

}  // namespace Zund

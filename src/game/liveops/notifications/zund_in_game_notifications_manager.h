#pragma once

#include "game/game.h"
#include "sdk/liveops/notifications/in_game_notification_manager.h"

namespace Zund {

// Decides which dots show: it follows the game's events and works out anew what the player could do now.
class ZundInGameNotificationsManager final : public InGameNotificationManager {
 public:
  // The ids of the bottom bar's dots
  static constexpr const char* EXPEDITION_TAB_NOTIFICATION = "ExpeditionTabNotification";
  static constexpr const char* MAP_TAB_NOTIFICATION = "MapTabNotification";
  static constexpr const char* RUNNERS_TAB_NOTIFICATION = "RunnersTabNotification";
  static constexpr const char* ARTIFACTS_TAB_NOTIFICATION = "ArtifactsTabNotification";
  static constexpr const char* SHOP_TAB_NOTIFICATION = "ShopTabNotification";

  // The suffixes of a site's dots, and of a runner's
  static constexpr const char* SITE_NOTIFICATION = "SiteNotification";
  static constexpr const char* UNLOCK_SITE_NOTIFICATION = "UnlockSiteNotification";
  static constexpr const char* SITE_RUNNER_NOTIFICATION = "SiteRunnerNotification";
  static constexpr const char* RUNNER_NOTIFICATION = "RunnerNotification";
  static constexpr const char* TIER_UP_NOTIFICATION = "TierUpNotification";
  static constexpr const char* LEVEL_UP_NOTIFICATION = "LevelUpNotification";

  static std::string IdOf(std::string_view siteOrRunner, std::string_view suffix);

 private:
  // The ids that one check has raised, once for each raise.
  using Raised = std::vector<std::string>;

  struct NewRunner {
    std::string Runner;
    std::string Site;
  };

  void OnEnable() override;
  void CheckInitialNotifications() override;

  void RunnerAssigned(const std::string& runner, const std::string& site);
  void SiteClosed(const std::string& site);
  void RunnerUnlocked(const std::string& runner);
  void ClearSiteAndRunnerNotifications();

  void CheckMapTab();
  void CheckShopTab();
  void CheckUnlockSites();
  void CheckAssignRunners();
  void CheckAutomateSites();
  void CheckTierUps();
  void CheckLevelUps();
  void ClearNewRunners(const std::string& site);

  // Raises the new ids before it clears the old ones, so that a dot that stays never blinks.
  void Replace(Raised& raised, Raised now);

  // Events also come while the managers that the checks read are still loading.
  bool _canCheck = false;
  Raised _unlockSiteNotifications;
  Raised _assignRunnerNotifications;
  Raised _automateSiteNotifications;
  Raised _tierUpRunnersNotification;
  Raised _levelUpRunnersNotification;
  Raised _mapTabNotification;
  Raised _shopTabNotification;
  std::vector<NewRunner> _unlockedRunnersNotification;
};

}  // namespace Zund

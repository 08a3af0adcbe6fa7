#pragma once

#include "game/game.h"
#include "sdk/liveops/notifications/in_game_notification_dot.h"

namespace Zund {

class ExpeditionRunnerGridItem;
class ExpeditionSiteGridItem;
class RunnerGridItem;

// A dot whose id is the name of the site or runner that it sits on, with a suffix.
class NamedNotificationDot : public InGameNotificationDot {
 public:
  static void Describe(Fields<NamedNotificationDot>& fields);

  // For a pooled card, which is enabled before it is given its runner.
  static void RefreshAllIn(const Node& card);

  void CheckIfShouldShowNotification() override;

  std::string NotificationIdSuffix;

 private:
  // Empty while there is none.
  virtual std::string SubjectName() const = 0;
};

// On a site's overlay.
class SiteInGameNotificationDot final : public NamedNotificationDot {
 public:
  static void Describe(Fields<SiteInGameNotificationDot>& fields);

  Ref<ExpeditionSiteGridItem> GridItem;

 private:
  void OnEnable() override;
  std::string SubjectName() const override;
};

// On a runner's cell in the site popup.
class SiteRunnerInGameNotificationDot : public NamedNotificationDot {
 public:
  static void Describe(Fields<SiteRunnerInGameNotificationDot>& fields);

  Ref<ExpeditionRunnerGridItem> GridItem;

 protected:
  std::string SubjectName() const override;
};

// The same, but only for the runner who works at the popup's site.
class SiteRunnerAssignedInGameNotificationDot final : public SiteRunnerInGameNotificationDot {
 private:
  void ShowNotification() override { EnableNotification(); }
  void EnableNotification() override;
};

// On a runner's card.
class RunnerInGameNotifacationDot final : public NamedNotificationDot {
 public:
  static void Describe(Fields<RunnerInGameNotifacationDot>& fields);

  Ref<RunnerGridItem> GridItem;

 private:
  std::string SubjectName() const override;
};

// On a button of the runner info panel: its id is that of the runner shown.
class RunnerInfoInGameNotificationDot final : public NamedNotificationDot {
 private:
  std::string SubjectName() const override;
};

}  // namespace Zund

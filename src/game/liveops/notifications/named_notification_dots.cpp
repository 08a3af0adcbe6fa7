/*
 * Keeps each dot's notification id in step with the site or runner it now sits on. A check asks
 * SubjectName for the current name, builds the id from that name and the suffix, and then lets the
 * base class decide whether to show. The subclasses differ in where the name comes from: a grid
 * item, or the runner info dialog. As the id is only as fresh as the last check, a card that gets
 * a new subject must have its dots checked again.
 */
#include "game/liveops/notifications/named_notification_dots.h"

#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/sites/expedition_runner_grid_item.h"
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/liveops/notifications/zund_in_game_notifications_manager.h"
#include "game/runners/info/runner_info_dialog.h"
#include "game/runners/list/runner_grid_item.h"

namespace Zund {

REGISTER_TYPE(SiteInGameNotificationDot);
REGISTER_TYPE(SiteRunnerInGameNotificationDot);
REGISTER_TYPE(SiteRunnerAssignedInGameNotificationDot);
REGISTER_TYPE(RunnerInGameNotifacationDot);
REGISTER_TYPE(RunnerInfoInGameNotificationDot);

void NamedNotificationDot::Describe(Fields<NamedNotificationDot>& fields) {
  fields.Base<InGameNotificationDot>().Required("NotificationIdSuffix",
                                                &NamedNotificationDot::NotificationIdSuffix);
}

void NamedNotificationDot::RefreshAllIn(const Node& card) {
  for (const auto& dot : card.GetAllInChildren<NamedNotificationDot>(Search::All))
    dot->CheckIfShouldShowNotification();
}

void NamedNotificationDot::CheckIfShouldShowNotification() {
  const std::string name = SubjectName();
  // Must come before the base check, which would otherwise run with the id of the previous
  // subject. Site "mine" with suffix "SiteNotification" gives "mine_SiteNotification"; no subject
  // gives an empty id.
  NotificationId = name.empty() ? "" : ZundInGameNotificationsManager::IdOf(name, NotificationIdSuffix);
  InGameNotificationDot::CheckIfShouldShowNotification();
}

void SiteInGameNotificationDot::Describe(Fields<SiteInGameNotificationDot>& fields) {
  fields.Base<NamedNotificationDot>().Required("GridItem", &SiteInGameNotificationDot::GridItem);
}

void SiteInGameNotificationDot::OnEnable() {
  NamedNotificationDot::OnEnable();
  // The event reports whichever site was populated, so the dot compares names and ignores the
  // others.
  ListenWhileEnabled(GeneratorGridItem::OnGridItemPopulated, [this](const std::string& site) {
    if (site == SubjectName()) CheckIfShouldShowNotification();
  });
}

std::string SiteInGameNotificationDot::SubjectName() const { return GridItem->SiteName(); }

void SiteRunnerInGameNotificationDot::Describe(Fields<SiteRunnerInGameNotificationDot>& fields) {
  fields.Base<NamedNotificationDot>().Required("GridItem", &SiteRunnerInGameNotificationDot::GridItem);
}

std::string SiteRunnerInGameNotificationDot::SubjectName() const { return GridItem->RunnerName(); }

void SiteRunnerAssignedInGameNotificationDot::EnableNotification() {
  const Ref<ExpeditionSiteDialog> popup = ExpeditionSiteDialog::Instance;
  // Decides visibility from the assignment, so a raised id alone does not light the dot. With no
  // site popup it stays hidden.
  Notif->SetActive(popup && ExpeditionSitesManager::Instance->GetRunnerAssigned(popup->SiteModelName()) ==
                                SubjectName());
}

void RunnerInGameNotifacationDot::Describe(Fields<RunnerInGameNotifacationDot>& fields) {
  fields.Base<NamedNotificationDot>().Required("GridItem", &RunnerInGameNotifacationDot::GridItem);
}

std::string RunnerInGameNotifacationDot::SubjectName() const { return GridItem->RunnerName(); }

std::string RunnerInfoInGameNotificationDot::SubjectName() const {
  return RunnerInfoDialog::Instance ? RunnerInfoDialog::Instance->RunnerModelName() : "";
}

}  // namespace Zund

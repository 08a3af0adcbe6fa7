/*
 * Checks when the notification dots appear and vanish, first against the rules and then on screen.
 * A dot belongs to an id whose raises are counted, so it stays while more raises than clears have
 * come. NotificationDots sets up an expedition without the full game and asks the manager about
 * ids, while DotsOnScreen plays the game and looks for the dots themselves.
 */
#include "game/expeditions/sites/expedition_site_dialog.h"
#include "game/liveops/notifications/zund_in_game_notifications_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/idle/reset/soft_reset_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/liveops/notifications/in_game_notification_dot.h"
#include "tests/support/expedition_test.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

class NotificationDots : public ExpeditionTest {
 protected:
  NotificationDots() {
    Begin();
    Load<ZundInGameNotificationsManager>();
  }

  InGameNotificationManager& Dots() { return *InGameNotificationManager::Instance; }
  bool Shows(const std::string& id) { return Dots().HasActiveNotification(id); }
  // Does nothing for a site that is owned already, so its amount is not raised further.
  void Own(const std::string& site) {
    if (Site(site).Amount == 0) Generators().UnlockGenerator(site, true);
  }
};

TEST_F(NotificationDots, ADotStaysUntilItsLastRaiseIsCleared) {
  const Ref<Node> dot = Build(R"({"InGameNotificationDot": {"NotificationId": "x", "Notif": "@Dot"},
                                  "children": [{"name": "Dot"}]})")
                            ->Find("Dot");
  EXPECT_FALSE(dot->IsActiveSelf());
  Dots().ShowNotification("x");
  Dots().ShowNotification("x");
  // Two raises need two clears. The first clear succeeds but leaves the dot on, the second puts it
  // out, and a third has nothing left to clear and returns false.
  EXPECT_TRUE(Dots().ClearNotification("x"));
  EXPECT_TRUE(dot->IsActiveSelf());
  EXPECT_TRUE(Dots().ClearNotification("x"));
  EXPECT_FALSE(dot->IsActiveSelf());
  EXPECT_FALSE(Dots().ClearNotification("x"));
}

TEST_F(NotificationDots, ASiteIsMarkedWhileItCanBeUnlockedAndThenWhileItCanBeStaffed) {
  Own("A_1");
  // The points reach for A_2, which is next, but that does not mark A_3.
  ResourceManager::Instance->ModifyResource("points", 5000, true);
  EXPECT_TRUE(Shows("A_2_UnlockSiteNotification"));
  EXPECT_FALSE(Shows("A_3_UnlockSiteNotification"));
  EXPECT_TRUE(Shows("A_1_SiteNotification"));
  // Raised once for each free runner who could go there: Wren and Odo.
  Roster().UnlockRunner("Odo", false, true);
  // Takes away one of the two raises, so the other still holds the dot.
  Dots().ClearNotification("A_1_SiteNotification");
  EXPECT_TRUE(Shows("A_1_SiteNotification"));

  Sites().ConfirmAssignment(WREN, "A_1");
  // Spending every point also ends the mark of the site that could be unlocked, which leaves
  // nothing for the tab to show.
  ResourceManager::Instance->ModifyResource("points", -Points(), true);
  EXPECT_FALSE(Shows("A_1_SiteNotification"));
  EXPECT_FALSE(Shows("ExpeditionTabNotification"));
}

TEST_F(NotificationDots, AutomationIsPointedOutWhenItCanBePaidOrAFreeRunnerHasIt) {
  Own("A_1");
  Sites().ConfirmAssignment(WREN, "A_1");
  const auto wren = Roster().GetRunnerModel(WREN);
  // Sets the Scrolls to one short of the price of two levels together. One level could be paid by
  // then, but the dot waits until the whole way to automation can be.
  GiveCurrency("soft", wren->LevelUpPrice(1) + wren->LevelUpPrice(2) - 1 - Balance("soft"));
  EXPECT_FALSE(Shows("Wren_Tallow_LevelUpNotification"));
  GiveCurrency("soft", 1);
  EXPECT_TRUE(Shows("Wren_Tallow_LevelUpNotification"));
  EXPECT_TRUE(Shows("RunnersTabNotification"));

  // Odo is free but a level short, so the staffed site stays unmarked; the level-up below gives
  // him the automation and the site its dot.
  SetLevel("Odo", 2);
  EXPECT_FALSE(Shows("A_1_SiteNotification"));
  GiveCurrency("soft", 1000);
  Roster().LevelUp("Odo");
  EXPECT_TRUE(Shows("A_1_SiteNotification"));

  SoftResetManager::OnSoftReset.Raise();
  EXPECT_FALSE(Shows("RunnersTabNotification"));
  EXPECT_FALSE(Shows("ExpeditionTabNotification"));
}

TEST_F(NotificationDots, TokensMarkARunnerUpToTheTopTier) {
  GiveItem("token_Wren_Tallow", Roster().GetTierUpCost(WREN)->GetCost().AsInt() - 1);
  EXPECT_FALSE(Shows("Wren_Tallow_TierUpNotification"));
  GiveItem("token_Wren_Tallow", 1000);
  EXPECT_TRUE(Shows("Wren_Tallow_TierUpNotification"));
  // Goes up until TierUp refuses. The spare tokens must then leave no mark on the runner.
  while (Roster().TierUp(WREN)) {
  }
  EXPECT_FALSE(Shows("Wren_Tallow_RunnerNotification"));
}

TEST_F(NotificationDots, ANewRunnerMarksEachFittingSiteUntilThatSiteIsVisited) {
  Own("A_1");
  Own("A_2");
  for (const char* site : {"A_1", "A_2"}) {
    // Gives both sites the specialty of Bram, so that he fits each of them.
    Expeditions().GetExpeditionSiteModel(site)->Specialty = Roster().GetRunnerSpeciality("Bram");
  }
  Roster().UnlockRunner("Bram", false, true);

  // Closing the dialog of A_1 counts as the visit to it. A_2 has not been visited, so Bram keeps
  // his mark until he is assigned there, which clears the rest.
  ExpeditionSiteDialog::OnClose.Raise("A_1");
  EXPECT_TRUE(Shows("Bram_SiteRunnerNotification"));
  Sites().ConfirmAssignment("Bram", "A_2");
  for (const char* id : {"Bram_SiteRunnerNotification", "A_1_SiteNotification", "A_2_SiteNotification"}) {
    EXPECT_FALSE(Shows(id)) << id;
  }
}

using DotsOnScreen = GameTest;

TEST_F(DotsOnScreen, TheMapIsMarkedOnceTheExpeditionCanBeCompleted) {
  // Completing the tasks is not enough: the map is marked after the finished task has been tapped.
  Play(R"(include common/midgame.play
          tasks drop 99
          tasks complete
          expect gone BottomBar/Map/Dot
          tap Task0
          until visible BottomBar/Map/Dot)");
}

TEST_F(DotsOnScreen, TheMapIsNotMarkedInTheFirstExpedition) {
  // The same steps as in the test before, but in the first expedition. The last wait gives a wrong
  // dot time to appear.
  Play(R"(include common/arrive.play
          tasks drop 99
          tasks complete
          wait 1
          tap Task0
          until text TaskPanel/Collected Complete
          wait 3)");
  EXPECT_FALSE(InGameNotificationManager::Instance->HasActiveNotification("MapTabNotification"));
}

TEST_F(DotsOnScreen, ASitesPopupMarksANewRunnerAndALevelUpOnlyOnItsOwnWorker) {
  Play("include common/arrive.play");
  // Both marks are raised by hand, so the test depends on the popup alone. As a candidate Wren
  // shows the new dot but not the level dot; that one appears once she is on the staff of the
  // site.
  InGameNotificationManager::Instance->ShowNotification("Wren_Tallow_SiteRunnerNotification");
  InGameNotificationManager::Instance->ShowNotification("Wren_Tallow_LevelUpNotification");
  Play(R"(tap Site_1/Runner
          until visible OfType/Wren_Tallow/NewDot
          expect gone OfType/Wren_Tallow/LevelDot
          tap OfType/Wren_Tallow
          tap SitePopupDialog/Close
          until gone SitePopupDialog
          tap Site_1/Runner
          until visible Staff/Wren_Tallow/LevelDot)");
}

// A runner's dot says that a level-up can automate the site, or that a tier is paid for; the runner's page
// marks the button that does it, for the runner shown. At the end of the first tutorial Pip works at the
// orchard a level short of running it by himself, with the Scrolls for that level, and Wren has nothing to
// do.
TEST_F(DotsOnScreen, ARunnersDotLeadsToTheButtonThatItAsksFor) {
  Play(R"(include common/first_tutorial.play
          tap Site_2/Runner
          until visible Staff/Pip_Barley/LevelDot
          tap Staff/Pip_Barley
          until visible LevelCard/LevelUp/Dot
          expect gone TierUp/Dot
          tap LevelCard/LevelUp
          until gone LevelCard/LevelUp/Dot)");
  // Pays for the next tier while the page is open, so the dot has to appear without the page being
  // opened again.
  ItemTransaction("token_Pip_Barley", 10).ApplyTransaction("Test", false);
  // Leaves the page and comes back through the list of runners, where Pip is marked too. Turning
  // to Wren must clear both buttons, since the marks belong to the runner shown and not to the
  // page.
  Play(R"(until visible TierUp/Dot
          back
          until gone RunnerInfoDialog
          tap SitePopupDialog/Close
          until gone SitePopupDialog
          tap BottomBar/Runners
          until visible RunnerGridItem[1]/Dot
          tap RunnerGridItem[1]
          until visible TierUp/Dot
          tap RunnerInfoDialog/Stage/Prev
          until text RunnerInfoDialog/Ribbon/Title Wren Tallow
          expect gone TierUp/Dot
          expect gone LevelCard/LevelUp/Dot)");
}

}  // namespace
}  // namespace Zund

#include "sdk/core/helpers/time_helper.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using testing::ElementsAre;

// Odo, who has no skill for it, works at A_1: 5 points a level of his, every 10 seconds.
class Production : public ExpeditionTest {
 protected:
  void BeginWithOdoAt(int level) {
    Begin();
    SetLevel("Odo", level);
    Sites().ConfirmAssignment("Odo", "A_1");
  }
  void TapCollect() {
    Generators().Collect("A_1");
    Generators().Generate("A_1");
  }
  void GoAway(double seconds) {
    App().Pause();
    App().Resume(seconds);
  }
  void StackAds(int count) {
    Player().SetCounter("AdsStacked", count, MAIN);
    Player().SetTimer("AdsStarted", TimeHelper::GetTimeInServer(), MAIN);
  }
};

TEST_F(Production, AWaitingSiteMakesOneCycleAndStartsAnewWhenCollected) {
  BeginWithOdoAt(1);
  const auto ready = Heard(ResourceGenerationManager::OnResourcesReady);
  const auto changes = Heard(ResourceManager::OnResourceBalanceChanged);
  RunFor(25);
  EXPECT_EQ(Site("A_1").Generated, 5);
  EXPECT_EQ(Site("A_1").GenerationState, StatesGeneration::IDLE);
  EXPECT_EQ(Site("A_1").CollectingState, StatesCollection::WAITING_COLLECTION);
  EXPECT_THAT(*ready, ElementsAre("A_1"));

  TapCollect();
  Step();
  EXPECT_EQ(Points(), 30);
  EXPECT_EQ(Site("A_1").ProductionTime, 0);
  EXPECT_THAT(*changes, ElementsAre("points"));
  RunFor(9);
  EXPECT_EQ(Site("A_1").Generated, 0);
}

TEST_F(Production, AnAutomatedSiteKeepsEveryCycleAndItsLeftoverTime) {
  BeginWithOdoAt(3);
  Produce(25);
  TapCollect();
  Produce(1);

  EXPECT_EQ(Points(), 25 + 2 * 15);
  EXPECT_EQ(Site("A_1").ProductionTime, 6);
}

TEST_F(Production, VeryShortCyclesArePaidInBatches) {
  BeginWithOdoAt(3);
  Apply(R"({"$type": "AllGeneratorTimeMultiplier", "Multiplier": 200})");
  Produce(0.19f);
  EXPECT_EQ(Site("A_1").Generated, 0);
  Produce(0.02f);
  EXPECT_EQ(Site("A_1").Generated, 4 * 15);
}

TEST_F(Production, AnUnstaffedSiteStandsStillButCountsInTheRate) {
  Begin();
  Generators().Generate("A_1");
  Produce(100);

  EXPECT_EQ(Site("A_1").Generated, 0);
  EXPECT_EQ(ResourceGenerationManager::Instance->GetGenerationPerSecond(), 0.5);
}

TEST_F(Production, AFinishedCycleIsNotPaidAgainByReassigningOrAutomating) {
  BeginWithOdoAt(1);
  Produce(1000);
  Sites().ConfirmAssignment("Odo", "A_1");
  Produce(1);
  EXPECT_EQ(Site("A_1").Generated, 5);

  Produce(1000);
  SetLevel("Odo", 3);
  Produce(1);
  EXPECT_EQ(Site("A_1").Generated, 10);
}

TEST_F(Production, AutomatedCollectionPaysWhatWaitsOnceAndThenEachCycle) {
  BeginWithOdoAt(1);
  Produce(10);
  Generators().AutomateCollection("A_1");
  Produce(1);
  EXPECT_EQ(Points(), 30);

  Generators().Generate("A_1");
  Produce(10);
  EXPECT_EQ(Points(), 35);
}

TEST_F(Production, FollowsRealTimeAndDoesNotMakeUpAStop) {
  BeginWithOdoAt(3);
  ResourceGenerationManager::Instance->StopResourceGeneration = true;
  RunFor(60);
  ResourceGenerationManager::Instance->StopResourceGeneration = false;
  Time::SetScale(0);
  Step(330);

  EXPECT_EQ(Site("A_1").Generated, 15);
}

TEST_F(Production, AnAbsenceCountsOnceUpToHalfAnHourForEachRunner) {
  BeginWithOdoAt(3);
  GoAway(3 * 3600);
  Step(3);
  EXPECT_EQ(Site("A_1").Generated, 360 * 15);

  Reopen(1000);
  EXPECT_EQ(Site("A_1").Generated, 460 * 15);
}

TEST_F(Production, WhatWasCaughtUpSurvivesBeingKilledInTheBackground) {
  BeginWithOdoAt(3);
  Roster().SaveRunners();
  GoAway(1000);
  App().Pause();
  Relaunch();
  Begin();

  EXPECT_EQ(Site("A_1").Generated, 100 * 15);
}

TEST_F(Production, AClockSetBackCostsNothing) {
  BeginWithOdoAt(3);
  Player().SetTimer("LastIdle", TimeHelper::GetTimeInServer() + 5000, MAIN);
  ResourceGenerationManager::Instance->ProcessOffline();

  EXPECT_EQ(Site("A_1").ProductionTime, 0);
}

TEST_F(Production, TheAdBonusCountsForThePartOfAnAbsenceThatItCovers) {
  BeginWithOdoAt(3);
  const auto reports = Heard(ResourceGenerationManager::OnProcessOfflineFinished);
  StackAds(1);
  GoAway(200);
  GoAway(1000);

  EXPECT_EQ(reports->at(0).at("A_1"), 20 * 30);
  EXPECT_EQ(reports->at(1).at("A_1"), 40 * 30 + 60 * 15);
  EXPECT_EQ(Site("A_1").Generated, 60 * 30 + 60 * 15);
}

TEST_F(Production, ACollectionAskedForBeforeAnAbsenceIsPaidApartFromIt) {
  BeginWithOdoAt(3);
  Produce(100);
  StackAds(1);
  TapCollect();
  GoAway(200);

  EXPECT_EQ(Points(), 25 + 150);
  EXPECT_EQ(Site("A_1").Generated, 20 * 30);
}

TEST_F(Production, TimeTravelIsProducedAtOnceAndPersisted) {
  BeginWithOdoAt(3);
  Player().AddTimeTravel(7200);

  EXPECT_THAT(Player().GetFromPlayerData("idle_user", MAIN), testing::HasSubstr(R"("Generated":10800.0)"));
}

}  // namespace
}  // namespace Zund

/*
 * Checks how tasks are given, counted, completed, collected and carried over a restart. The
 * fixture writes the task table and each expedition's queue, begins the game and only then loads
 * the manager, so a test can change tables before the start and saves before the load. Progress
 * reaches a task through game events or a direct call; a full task stays in its slot until it is
 * collected and removed, and the refill then draws on the queue. Expectations read the slots by
 * position, where a gap counts. The last test swaps in an endless supply.
 */
#include "engine/assets/content.h"
#include "game/progression/tasks/task_types.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/runners/gear/gear_manager.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using Ids = std::vector<int>;

constexpr int EMPTY = -1;

std::string Task(int id, std::string_view kind, double objective, std::string_view data = "{}") {
  return fmt::format(
      R"({{"$type": "{1}TaskModel", "TaskId": {0}, "TaskType": "{1}", "Objective": {2}, "Data": {3},
      "Reward": {{"$type": "CurrencyTransaction", "CurrencyKey": "soft", "Amount": 5}}}})",
      id, kind, objective, data);
}

class TasksTest : public ExpeditionTest {
 protected:
  // Five tasks that each ask for one level-up.
  TasksTest() {
    std::vector<std::string> tasks;
    for (int id = 1; id <= 5; ++id) tasks.push_back(Task(id, "LevelUpRunnersSomeTimes", 1));
    // Expedition 1 queues four of the five tasks and needs three; the fifth waits for expedition
    // 2.
    SetTasks(tasks, 3, "[1, 2, 3, 4]", 3);
  }

  // Replaces the constructor's tables, so a test calls it before it begins. Expedition 2 gets task
  // 5 whatever the list holds, which matters only to a test that completes expedition 1.
  void SetTasks(const std::vector<std::string>& tasks, int atOnce, std::string_view queue, int needed = 1) {
    SetTable("tasks",
             fmt::format(R"({{"SimultaneousTasks": {}, "Tasks": [{}]}})", atOnce, Text::Join(tasks, ",")));
    SetTable("tasks_progression", fmt::format(R"([{{"Expedition": 1, "Tasks": {}, "TasksNeeded": {}}},
        {{"Expedition": 2, "Tasks": [5], "TasksNeeded": 1}}])",
                                              queue, needed));
  }

  // The listeners are built first, so they are in place when the manager has loaded and its finish
  // is announced.
  void LoadTasks() {
    Build(Content::ReadJson("lists/idle/040_TaskListeners.json").ToJson());
    DependencyManager::OnSomethingFinished.Raise(Load<ZundTaskManager>()->Id);
  }

  void BeginWithTasks() {
    Begin();
    LoadTasks();
  }

  void ReopenWithTasks() {
    Reopen();
    LoadTasks();
  }

  // As the panel does it: the slot is refilled as the task is collected, before its reward is paid.
  void Claim(int slot) {
    const auto task = Tasks().ActiveTasks.at(slot);
    // Adding the whole objective completes the task from any progress, as what goes beyond it is
    // not counted.
    Tasks().UpdateProgress(task, task->Objective);
    // The listener holds references to this call's own variables, so it must be cancelled before
    // the function returns.
    Subscription refill = LaunchOwner().Listen(TasksManager::OnTaskCollected, [&] {
      Tasks().RemoveCompletedTaskFromActive(task);
      Tasks().CheckIfCanAddMoreTasks(slot);
    });
    Tasks().CollectCompletedTaskReward(task);
    refill.Cancel();
  }

  Ids Slots() {
    Ids ids;
    for (const auto& task : Tasks().ActiveTasks) ids.push_back(task ? task->TaskId : EMPTY);
    return ids;
  }

  ZundTaskManager& Tasks() { return *ZundTaskManager::Instance; }
  ZundTaskProgressionService& Queue() { return Tasks().Progression(); }
};

TEST_F(TasksTest, AClaimedSlotIsRefilledInPlaceUntilTheQueueRunsOut) {
  BeginWithTasks();
  EXPECT_EQ(Slots(), (Ids{1, 2, 3}));
  Claim(1);
  EXPECT_EQ(Slots(), (Ids{1, 4, 3}));
  Claim(1);
  EXPECT_EQ(Balance("soft"), 10);

  ReopenWithTasks();
  // The first claim of slot 1 took the queue's last task and the second found none, so the slot
  // stays as a gap and 3 keeps its place, also through the save.
  EXPECT_EQ(Slots(), (Ids{1, EMPTY, 3}));
  Tasks().UpdateProgress(Tasks().ActiveTasks[0], 1);
  // Task 1 is complete but not collected, and the queue counts only what is collected: 2 of the 3
  // needed.
  EXPECT_EQ(Queue().GetCompletedTasks(), 2);
  EXPECT_FALSE(Expeditions().IsExpeditionReadyToComplete(1));

  Claim(0);
  EXPECT_TRUE(Queue().TasksJustNeededCompleted());
  EXPECT_TRUE(Expeditions().IsExpeditionReadyToComplete(1));
  EXPECT_TRUE(Expeditions().HasMoreTasksInThisExpedition());

  Expeditions().CompleteExpedition({});
  EXPECT_EQ(Slots(), (Ids{5}));
  EXPECT_EQ(Queue().GetCompletedTasks(), 0);
}

TEST_F(TasksTest, ATaskIsCompletedOnceAndOnlyThenCollected) {
  SetTasks({Task(1, "LevelUpRunnersSomeTimes", 2)}, 1, "[1]");
  BeginWithTasks();
  const auto task = Tasks().ActiveTasks[0];
  int softWhenAnnounced = -1;
  LaunchOwner().Listen(TasksManager::OnTaskCollected, [&] { softWhenAnnounced = Balance("soft"); });

  Tasks().UpdateProgress(task, 1);
  EXPECT_FALSE(Tasks().CollectCompletedTaskReward(task));
  Tasks().RemoveCompletedTaskFromActive(task);
  EXPECT_EQ(Slots(), (Ids{1}));

  Tasks().UpdateProgress(task, 1);
  Tasks().UpdateProgress(task, 1);
  EXPECT_EQ(task->Amount, 2);
  EXPECT_EQ(Tasks().CollectCompletedTaskReward(task)->Currencies.at("soft"), 5);
  // The announcement comes before the pay: the balance was still 0 when the listener read it,
  // though the reward is 5.
  EXPECT_EQ(softWhenAnnounced, 0);

  std::vector<std::string> reported;
  for (const Value& event : Analytics->Named("TaskAction")) reported.push_back(event["result"].AsText());
  EXPECT_EQ(reported, (std::vector<std::string>{"STARTED", "COMPLETED", "COLLECTED"}));
  EXPECT_EQ(Analytics->Named("TaskCompleted").size(), 1u);
}

TEST_F(TasksTest, ATaskCountsFromWhenItIsGivenAndNotTheRewardOfTheClaimThatGaveIt) {
  const std::string soft = R"({"CurrencyKey": "soft"})";
  // The queue gives 1 and 3 first, so task 2 takes slot 0 in the middle of the claim, before its 5
  // is paid.
  SetTasks({Task(1, "LevelUpRunnersSomeTimes", 1), Task(2, "GetCurrency", 500, soft),
            Task(3, "GetCurrency", 500, soft)},
           2, "[1, 3, 2]");
  BeginWithTasks();
  Claim(0);
  EXPECT_EQ(Slots(), (Ids{2, 3}));
  // The task that was already there counts the 5 that the claim paid; the one that it gave does not.
  EXPECT_EQ(Tasks().ActiveTasks[0]->Amount, 0);
  EXPECT_EQ(Tasks().ActiveTasks[1]->Amount, 5);
  GiveCurrency("soft", 7);
  EXPECT_EQ(Tasks().ActiveTasks[0]->Amount, 7);
  EXPECT_EQ(Tasks().ActiveTasks[1]->Amount, 12);

  // The point from which task 2 counts outlasts the restart: 7 and 1 make 8.
  ReopenWithTasks();
  GiveCurrency("soft", 1);
  EXPECT_EQ(Tasks().ActiveTasks[0]->Amount, 8);
}

TEST_F(TasksTest, ACheatedTaskPaysNothingButCallsBack) {
  BeginWithTasks();
  const auto task = Tasks().ActiveTasks[0];
  task->Amount = task->Objective;
  task->Data[TaskModel::CHEAT_KEY] = true;
  int callbacks = 0;
  EXPECT_FALSE(Tasks().CollectCompletedTaskReward(task, nullptr, [&] { ++callbacks; }));
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Balance("soft"), 0);
}

TEST_F(TasksTest, OneTaskAtATimeUntilTheLastTutorial) {
  Begin();
  Load(Build(R"({"TutorialsManager": {"Tutorials": [
      {"TutorialId": "EndTutorial", "Stages": [{"Name": "More", "IsMilestone": true}]}]}})")
           ->Get<TutorialsManager>());
  LoadTasks();
  EXPECT_EQ(Slots(), Ids{});
  // While the tutorial is unfinished nothing is given at load; asked directly, the manager gives
  // one task, and the claim replaces it with one.
  Tasks().LoadActiveTasks();
  Claim(0);
  Tasks().CheckIfCanAddMoreTasks();
  EXPECT_EQ(Slots(), (Ids{2}));

  TutorialsManager::Instance->SkipTutorial("EndTutorial");
  Tasks().CheckIfCanAddMoreTasks();
  EXPECT_EQ(Slots(), (Ids{2, 3, 4}));
}

TEST_F(TasksTest, AnIdQueuedTwiceStartsAfreshAndAnUnknownOneIsDropped) {
  SetTasks({Task(1, "LevelUpRunnersSomeTimes", 1)}, 1, "[1, 99, 1]");
  BeginWithTasks();
  Claim(0);
  ExpectError("task 99");
  // The refill passes over 99 and takes the next id in the same go; the second 1 is a new task
  // without the first one's progress.
  EXPECT_EQ(Slots(), (Ids{1}));
  EXPECT_FALSE(Tasks().ActiveTasks[0]->IsComplete());
}

TEST_F(TasksTest, UnreadableSavesCountAsAbsent) {
  Begin();
  Player().SetPlayerData("active_tasks", std::string("[{"), MAIN);
  Player().SetPlayerData("tasks_progression", std::string("nonsense"), MAIN);
  LoadTasks();
  ExpectError("cannot be read in full");
  EXPECT_EQ(Slots(), (Ids{1, 2, 3}));
}

TEST_F(TasksTest, EarnedCurrencyOutlastsSpendingAndARestart) {
  SetTasks({Task(1, "GetCurrency", 500, R"({"CurrencyKey": "soft"})")}, 1, "[1]");
  Begin();
  GiveCurrency("soft", 7);
  LoadTasks();
  GiveCurrency("soft", 100);
  GiveCurrency("hard", 100);
  GiveCurrency("soft", -40);
  ReopenWithTasks();
  GiveCurrency("soft", 10);
  // 100 and 10 count. The 7 came before the task was given, the other currency is not asked for,
  // and spending 40 takes nothing back.
  EXPECT_EQ(Tasks().ActiveTasks[0]->Amount, 110);
}

TEST_F(TasksTest, EachKindFollowsItsOwnEvents) {
  struct Kind {
    const char* Name;
    const char* Data;
    double AtFirst;
    double AtLast;
  };
  // AtFirst is the amount once the task is given, AtLast the one after the events below. For
  // example, GetAllSitesLevel goes from 1 to 6: A_1 rises by 4 to level 5, and A_2 opens at 1.
  const Kind kinds[] = {
      {"AssignRunner", R"({"Runner": "Pip", "Site": "A_2"})", 0, 1},
      {"AssignRunner", R"({"Runner": "Pip", "Site": "A_1"})", 0, 0},
      {"GetAllSitesLevel", "{}", 1, 6},
      {"GetGearItems", "{}", 0, 1},
      {"UpgradeGear", "{}", 0, 2},
      {"GetMissionsProgress", "{}", 0, 2},
      {"GetResource", R"({"ResourceKey": "points"})", 0, 250},
      {"GetSiteLeveled", R"({"Site": "A_1"})", 1, 5},
      {"GetSiteUnlocked", R"({"Site": "A_2"})", 0, 1},
      {"GetSiteUnlocked", R"({"Site": "A_3"})", 0, 0},
      {"GetSomeSitesLeveled", R"({"Level": "2"})", 0, 1},
      {"LevelUpRunner", R"({"Runner": "Wren_Tallow"})", 1, 4},
      {"LevelUpRunner", R"({"Runner": "Bram"})", 0, 0},
      {"LevelUpRunnersSomeTimes", "{}", 0, 3},
      {"LevelUpSomeRunners", R"({"Level": 3})", 0, 1},
      {"TierUpRunner", R"({"Runner": "Wren_Tallow"})", 1, 2},
      // A_1 makes 25 in 10 s; A_2 makes 50 in 4 s, which Pip's specialty doubles.
      {"GetResourcePerSecond", "{}", 0.5, 27.5},
  };
  std::vector<std::string> tasks, queue;
  for (const Kind& kind : kinds) {
    // Both lines use the count before the task is added, so this one must come first. Ids start at
    // 1, and task i + 1 lands in slot i.
    queue.push_back(std::to_string(Count(tasks) + 1));
    // An objective of 1000 is above every amount reached below, so no task completes.
    tasks.push_back(Task(Count(tasks) + 1, kind.Name, 1000, kind.Data));
  }
  SetTasks(tasks, Count(tasks), "[" + Text::Join(queue, ",") + "]");
  SetTable("mission_expeditions", R"([{"Id": 1}, {"Id": 2}, {"Id": 3}, {"Id": 4}])");
  BeginWithTasks();
  for (int i = 0; i < Count(tasks); ++i)
    EXPECT_EQ(Tasks().ActiveTasks[i]->Amount, kinds[i].AtFirst) << kinds[i].Name;

  // The parameters come back from the save.
  ReopenWithTasks();
  Generators().UpgradeGenerator("A_1", 4, true);
  Generators().UnlockGenerator("A_2", true);
  SetLevel("Pip", 1);
  Sites().ConfirmAssignment("Pip", "A_2");
  GearManager::OnNewGearItem.Raise("hat");
  for (int i = 0; i < 2; ++i) GearManager::OnGearUpgraded.Raise("hat");
  // C3Stars is left out, and the expected 2 shows that the fourth counter adds nothing beyond that
  // gap.
  for (const char* counter : {"C1Stars", "C2Stars", "C4Stars"}) Player().SetCounter(counter, 1, MAIN);
  ExpeditionsManager::OnChallengeCompleted.Raise();
  ResourceManager::Instance->ModifyResource("points", 250, true);
  ResourceManager::Instance->ModifyResource("points", -100, true);
  GiveCurrency("soft", 100000);
  for (int i = 0; i < 3; ++i) Roster().LevelUp(WREN);
  GiveItem("token_Wren_Tallow", 5);
  Roster().TierUp(WREN);
  for (int i = 0; i < Count(tasks); ++i)
    EXPECT_EQ(Tasks().ActiveTasks[i]->Amount, kinds[i].AtLast) << kinds[i].Name;
}

TEST_F(TasksTest, TheRateOfAnIslandFollowsItsRunnersAsWellAsItsSites) {
  SetTasks({Task(1, "GetResourcePerSecond", 1e9)}, 1, "[1]");
  BeginWithTasks();
  Generators().UnlockGenerator("A_2", true);
  SetLevel("Pip", 1);
  Sites().ConfirmAssignment("Pip", "A_2");
  const auto task = Tasks().ActiveTasks.at(0);
  const double staffed = task->Amount;
  GiveCurrency("soft", 100000);
  for (int i = 0; i < 3; ++i) Roster().LevelUp("Pip");
  // Kept before the amount is measured again, so that the two can be compared: the runner's
  // level-ups alone must already have brought it up to date.
  const double shown = task->Amount;
  // Measured afresh, as a level-up of a site would.
  Tasks().UpdateProgress(task, 0);
  EXPECT_GT(task->Amount, staffed);
  EXPECT_EQ(shown, task->Amount);
}

TEST_F(TasksTest, AGoalThatIsMetAlreadyCompletesAsItIsHandedOut) {
  SetTasks({Task(1, "GetSiteLeveled", 1, R"({"Site": "A_1", "IsSpecial": "True"})")}, 1, "[1]");
  Begin();
  // Listening starts before the load, as the completion comes during it.
  const auto completed = Heard(TasksManager::OnTaskCompleted);
  LoadTasks();
  ASSERT_EQ(completed->size(), 1u);
  const auto& task = dynamic_cast<const TaskModel&>(*completed->front());
  EXPECT_TRUE(task.IsSpecial());
  EXPECT_EQ(task.GetTaskIconName(), "icon_big_Meadow_1");
}

// The SDK's own loading, which the game replaces.
class EndlessTasksManager final : public TasksManager {
  // Starts again from id 1 at each call, so the table must hold at least as many tasks as are
  // asked for. Clones keep the progress of a handed-out task apart from the model's.
  struct Endless final : ITaskProgressionService {
    TaskList GetNewTasks(int amount) override {
      TaskList tasks;
      while (Count(tasks) < amount) tasks.push_back(Instance->TasksModel.Find(Count(tasks) + 1)->Clone());
      return tasks;
    }
  };

  void InitializeProgressionService() override { ProgressionService = std::make_shared<Endless>(); }
};

TEST_F(TasksTest, ThePlainManagerFillsItsListAtLoadAndTopsItUpAtTheNext) {
  Begin();
  const Ref<TasksManager> first = Load<EndlessTasksManager>();
  ASSERT_EQ(first->ActiveTasks.size(), 3u);
  first->UpdateProgress(first->ActiveTasks[0], 1);
  // This leaves tasks 2 and 3 until the next load, which asks for one more and gets id 1, placed
  // at the end.
  first->RemoveCompletedTaskFromActive(first->ActiveTasks[0]);

  Reopen();
  const TaskList restored = Load<EndlessTasksManager>()->ActiveTasks;
  ASSERT_EQ(restored.size(), 3u);
  EXPECT_EQ(restored.front()->TaskId, 2);
  EXPECT_EQ(restored.back()->TaskId, 1);
}

}  // namespace
}  // namespace Zund

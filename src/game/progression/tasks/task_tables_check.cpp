// What `./dev check` asks of the tables "tasks" and "tasks_progression".
#include "game/backend/zund_transactions.h"
#include "game/expeditions/rules/expedition_model.h"
#include "game/progression/tasks/task_types.h"
#include "game/progression/tasks/zund_task_progression_service.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {
namespace {

// It comes in a chest, or has a label of the top bar to fly to.
bool IsPresentable(const std::shared_ptr<ITransaction>& reward) {
  // A single reward is treated as a list of one. One presentable part is enough: an unlisted
  // currency together with an item passes. Only the direct parts are looked at, while IsListable
  // goes down through nested groups.
  const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(reward);
  return std::ranges::any_of(multiple ? multiple->Transactions : TransactionList{reward},
                             [](const auto& part) {
                               const auto currency = std::dynamic_pointer_cast<CurrencyTransaction>(part);
                               // A currency is decided here by its key and never falls through to
                               // the casts below.
                               if (currency)
                                 return currency->CurrencyKey == "soft" || currency->CurrencyKey == "hard";
                               return std::dynamic_pointer_cast<ItemTransaction>(part) ||
                                      std::dynamic_pointer_cast<ResourceTransaction>(part);
                             });
}

bool IsListable(const std::shared_ptr<ITransaction>& reward) {
  if (const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(reward)) {
    // An empty group gives false, as any_of finds nothing. A null reward gives false as well,
    // since each cast of it yields null, so an expedition without a reward is reported.
    return std::ranges::any_of(multiple->Transactions, IsListable);
  }
  return std::dynamic_pointer_cast<ZundItemTransaction>(reward) ||
         std::dynamic_pointer_cast<CurrencyTransaction>(reward) ||
         std::dynamic_pointer_cast<ResourceTransaction>(reward);
}

std::string PlaceOf(const ITaskModel& task) {
  return fmt::format("{}: task {}", TitleTables::PathOf(TasksModel::TABLE), task.TaskId);
}

// True if the task is of at least one of the kinds or derives from it, so naming a shared base
// such as SiteTaskModel covers all its subclasses.
template <class... Kinds>
bool IsA(const ITaskModel& task) {
  return (dynamic_cast<const Kinds*>(&task) || ...);
}

void CheckTask(const ITaskModel& task, Problems& problems) {
  const std::string place = PlaceOf(task);
  const auto* shown = dynamic_cast<const TaskModel*>(&task);
  // The checks below need DescriptionKey, which only the game's TaskModel has, so a task of
  // another type gets this one message and no more.
  if (!shown) return problems.Add(place, "\"$type\" must name one of the game's kinds of task");

  const auto parameter = [&](const char* key) { return task.Data.GetOr(key).ToText(); };
  problems.RequireName(place + ": TaskType", "text", shown->DescriptionKey());
  if (task.Objective <= 0) problems.Add(place, "Objective must be above 0");
  // A task may have no reward at all; only one that is there has to be presentable.
  if (task.Reward && !IsPresentable(task.Reward))
    problems.Add(place, "Reward needs an item, soft, hard or points");
  if (IsA<RunnerTaskModel, AssignRunnerTaskModel>(task)) {
    problems.RequireName(place + ": Data.Runner", "runner", parameter("Runner"));
  }
  // A missing entry, or text that isn't a number, becomes 0 and is reported like a level that is
  // too low.
  if (IsA<LevelCountTaskModel>(task) && Text::ToInt(parameter("Level")).value_or(0) < 1) {
    problems.Add(place, "Data.Level must be a whole number from 1");
  }
  // The key becomes part of a sprite's name, so it is checked through that sprite: "soft" needs
  // UI/icon_soft_big.
  if (IsA<GetCurrencyTaskModel>(task)) {
    problems.RequireName(place + ": Data.CurrencyKey", "sprite",
                         fmt::format("UI/icon_{}_big", parameter("CurrencyKey")));
  }
  if (IsA<GetResourceTaskModel>(task) && parameter("ResourceKey") != "points") {
    problems.Add(place, "Data.ResourceKey must be \"points\"");
  }
}

void CheckSite(const ITaskModel& task, int expedition, const SiteList& sites, Problems& problems) {
  const std::string name = task.Data.GetOr("Site").ToText();
  // Both the expedition and the name have to match, so a site of that name in another expedition
  // doesn't count. Null rows are skipped.
  const auto site = FirstWhere(sites, [&](const auto& row) {
    return row && row->ExpeditionId == expedition && row->Generator == name;
  });
  if (!site) {
    // The level limit is compared only once a site has been found, and only for the kind that
    // levels one site: an Objective of 30 on a site with a MaxLevel of 25 can't be reached.
    problems.Add(PlaceOf(task), fmt::format("Data.Site: expedition {} has no site '{}'", expedition, name));
  } else if (IsA<GetSiteLeveledTaskModel>(task) && task.Objective > site->MaxLevel) {
    problems.Add(PlaceOf(task), "Objective is above the site's MaxLevel");
  }
}

bool AskAboutTheSame(const ITaskModel& first, const ITaskModel& second) {
  const auto about = [](const ITaskModel& task) {
    TextMap<Value> data = task.Data;
    // The special flag changes how the card looks and not what the task asks, so two tasks that
    // differ only in it still count as the same. It is erased from a copy, and the task keeps it.
    data.erase(TaskModel::SPECIAL_KEY);
    return data;
  };
  const TextMap<Value> one = about(first);
  const TextMap<Value> other = about(second);
  // Equal sizes are needed because the walk goes one way only: a task with just a Site would
  // otherwise match one with the same Site and a Level.
  return one.size() == other.size() && std::ranges::all_of(one, [&](const auto& entry) {
           const Value* value = other.Find(entry.first);
           return value && *value == entry.second;
         });
}

// Of two tasks of a kind that measures the game, about the same thing, one asks all that the other does.
bool Alike(const ITaskModel& first, const ITaskModel& second) {
  // typeid compares the exact kinds, where IsA would also accept a derived one. Objective is left
  // out of the comparison: reaching level 10 and level 20 of one thing are alike.
  return IsA<MeasuredTaskModel>(first) && typeid(first) == typeid(second) && AskAboutTheSame(first, second);
}

// A player who claims the tasks as they come has any SimultaneousTasks of the queue in a row on the strip.
void CheckNeighbours(const ZundTaskProgressionModel& queue, const TasksModel& tasks, const std::string& place,
                     Problems& problems) {
  for (int later = 0; later < Count(queue.Tasks); ++later) {
    // Looks back over the tasks that can share the strip with this one: with 3 shown at a time,
    // index 5 is compared with 3 and 4. Each pair comes up once, and with 1 shown there are no
    // pairs.
    for (int earlier = std::max(0, later - tasks.SimultaneousTasks + 1); earlier < later; ++earlier) {
      const auto first = tasks.Find(queue.Tasks[earlier]);
      const auto second = tasks.Find(queue.Tasks[later]);
      // Ids without a task are passed over here, as CheckQueue reports them itself.
      if (!first || !second || !Alike(*first, *second)) continue;
      problems.Add(place, fmt::format("Tasks: {} and {} ask for more or less of the same and would be shown "
                                      "together; put at least {} others between them",
                                      first->TaskId, second->TaskId, tasks.SimultaneousTasks - 1));
    }
  }
}

void CheckQueue(const ZundTaskProgressionModel& queue, const TasksModel& tasks, const SiteList& sites,
                Problems& problems) {
  const std::string place =
      fmt::format("{}: expedition {}", TitleTables::PathOf(queue.TABLE), queue.Expedition);
  // With fewer needed, no card would be free for the end card when that number is reached.
  const int fewest = std::max(1, Count(queue.Tasks) - tasks.SimultaneousTasks + 1);
  // With 10 tasks and 3 shown at a time, the fewest is 8: after 8 claims 2 tasks are left for 3
  // cards, so one is free. An empty queue fails whatever its number, since the range would run
  // from 1 to 0.
  if (queue.TasksNeeded < fewest || queue.TasksNeeded > Count(queue.Tasks)) {
    problems.Add(place, fmt::format("TasksNeeded must be from {} to {}", fewest, Count(queue.Tasks)));
  }
  for (const int id : queue.Tasks) {
    const auto task = tasks.Find(id);
    if (!task) problems.Add(place, fmt::format("Tasks: there is no task {}", id));
    // The site is looked up in the expedition of the queue, so this check belongs here and not in
    // CheckTask, which knows no expedition.
    if (task && IsA<SiteTaskModel>(*task)) CheckSite(*task, queue.Expedition, sites, problems);
  }
  CheckNeighbours(queue, tasks, place, problems);
}

void CheckTaskTables(Problems& problems) {
  const auto tasks = TitleTables::Read<TasksModel>(problems, TasksModel::TABLE);
  for (const auto& task : tasks.Tasks) {
    if (!task) continue;
    // Compares pointers: a task that isn't the one found under its own id shares that id with
    // another.
    if (tasks.Find(task->TaskId) != task) problems.Add(PlaceOf(*task), "TaskId is used twice");
    CheckTask(*task, problems);
  }

  const auto queues =
      TitleTables::Read<std::vector<ZundTaskProgressionModel>>(problems, ZundTaskProgressionModel::TABLE);
  // These two have checks of their own.
  Problems elsewhere;
  // Problems met while reading go into a list that is dropped at the end, so they aren't reported
  // twice.
  const auto sites = TitleTables::Read<SiteList>(elsewhere, ExpeditionSiteModel::TABLE);
  const auto expeditions = TitleTables::Read<std::vector<ExpeditionModel>>(elsewhere, ExpeditionModel::TABLE);

  for (const ZundTaskProgressionModel& queue : queues) CheckQueue(queue, tasks, sites, problems);
  for (const ExpeditionModel& expedition : expeditions) {
    const std::string place =
        fmt::format("{}: expedition {}", TitleTables::PathOf(expedition.TABLE), expedition.Id);
    // Catches a missing row as well as a second one for the same expedition.
    if (std::ranges::count(queues, expedition.Id, &ZundTaskProgressionModel::Expedition) != 1) {
      problems.Add(place, "it needs exactly one row in \"tasks_progression\"");
    }
    if (!IsListable(expedition.Reward))
      problems.Add(place, "Reward holds nothing that the task panel can show");
  }
}

REGISTER_CONTENT_CHECK(CheckTaskTables);

}  // namespace
}  // namespace Zund

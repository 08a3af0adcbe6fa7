"""An expedition's tasks: what the model player reaches, in that order, paying for what comes next."""

from dataclasses import dataclass, field

from records import chest, currency, item, story, tidy, together

# The opening tutorials give the player the workers of the first two sites.
STARTING_WORKERS = 2
# They go on after the story dialog that introduces the third.
THIRD_WORKER_STORY = 6
# The goals between the unlocks take turns, each from the expedition in which the player can meet it.
GOALS = [
    ("site_level", 1), ("runner_level", 1), ("earnings", 1), ("income", 1), ("total_levels", 1),
    ("level_ups", 2), ("several_sites", 2), ("challenges", 3), ("site_level", 1), ("several_runners", 3),
    ("gear", 3), ("earnings", 1), ("gear_upgrades", 4), ("soft", 4), ("income", 1),
]


@dataclass
class Task:
    time: float
    kind: str
    objective: float
    data: dict = field(default_factory=dict)
    grants: list = field(default_factory=list)
    # What the next task must give for this one to be possible.
    needs: list = field(default_factory=list)


class TaskPlanner:
    def __init__(self, expedition, previous, curves, loot):
        self._expedition = expedition
        self._known_workers = len(previous.workers) if previous else STARTING_WORKERS
        self._curves = curves["tasks"]
        self._ladder = curves["challenges"]
        self._loot = loot

    def soft_budget(self):
        expedition = self._expedition
        cost = sum(
            worker.price_of_levels(self._arrival_level(index), expedition.last_level)
            for index, worker in enumerate(expedition.workers)
        )
        return max(300, cost * self._curves["softShare"])

    def rows(self):
        expedition = self._expedition
        opening = Task(0, "GetSiteLeveled", 5 if expedition.id == 1 else 10, {"Site": expedition.sites[0].name})
        tasks = sorted([opening] + self._unlocks() + self._goals(), key=lambda task: task.time)
        self._add_tier_ups(tasks)
        self._add_grants(tasks)
        self._add_story(tasks)
        rows = [
            {
                "$type": f"{task.kind}TaskModel",
                "TaskId": expedition.id * 100 + index + 1,
                "TaskType": task.kind,
                "Objective": task.objective,
                "Reward": together(task.grants),
                "Data": task.data,
            }
            for index, task in enumerate(tasks)
        ]
        # The ids keep to the order in time, as saved queues name tasks by them.
        return keep_alike_apart(rows, self._curves["atOnce"])

    def _arrival_level(self, index):
        return self._expedition.first_level if index < self._known_workers else 1

    def _unlocks(self):
        tasks = []
        for index, site in list(enumerate(self._expedition.sites))[1:]:
            worker = self._expedition.workers[index]
            tasks.append(Task(site.opens_at, "GetSiteUnlocked", 1, {"Site": site.name}))
            if index >= self._known_workers:
                tasks[-1].grants.append(item(f"token_{worker.name}"))
            if index >= self._known_workers or self._expedition.id == 1:
                tasks.append(Task(site.opens_at, "AssignRunner", 1, {"Runner": worker.name, "Site": site.name}))
        return tasks

    def _goals(self):
        expedition = self._expedition
        names = [name for name, first in GOALS if expedition.id >= first]
        count = self._curves["base"] + self._curves["perSite"] * len(expedition.sites)
        # The first expedition's tutorials lead through its unlocks undisturbed.
        start = expedition.sites[-1 if expedition.id == 1 else 1].opens_at * 1.5
        times = [start * (expedition.seconds / start) ** (step / count) for step in range(count + 1)]
        turn = 0 if expedition.id == 1 else expedition.id * 4
        goals = [getattr(self, f"_{names[(turn + i) % len(names)]}")(time) for i, time in enumerate(times[:-2])]
        # As many tasks as there are slots, less one, may be left undone: the last three all take the full time.
        return goals + [self._site_level(times[-1]), self._income(times[-1]), self._total_levels(times[-1])]

    def _add_tier_ups(self, tasks):
        """Early tasks give the tokens that the expected levels need, and a later one asks for one tier-up."""
        expedition, wanted = self._expedition, []
        for index, worker in enumerate(expedition.workers):
            tiers = range(worker.tier(self._arrival_level(index)), worker.tier(expedition.last_level))
            tokens = sum(worker.factors["tokens"][tier - 1] for tier in tiers)
            if not tokens:
                continue
            grant = item(f"token_{worker.name}", tokens)
            newcomer = [task for task in tasks if task.data.get("Runner") == worker.name and task.kind == "AssignRunner"]
            (newcomer[0] if newcomer else tasks[len(wanted) // 3]).grants.append(grant)
            if not newcomer:
                wanted.append(worker)
        if wanted:
            worker = wanted[expedition.id % len(wanted)]
            tasks.insert(3, Task(0, "TierUpRunner", worker.tier(expedition.last_level), {"Runner": worker.name}))

    def _add_grants(self, tasks):
        expedition = self._expedition
        for task, following in zip(tasks, tasks[1:]):
            following.grants += task.needs
        self._add_artifact_parts(tasks)
        extras = [chest(1 + expedition.id // 6)] + [item("scouting_door_key", 2)] * (expedition.id >= 3)
        for task in [task for task in tasks[len(tasks) // 2 :] if not task.grants][: len(extras)]:
            task.grants.append(extras.pop(0))
        share = tidy(self.soft_budget() / (len(tasks) - 2))
        for task in tasks[:-1]:
            task.grants.append(currency("soft", share))
        tasks[-1].grants.append(currency("hard", 10))

    def _add_story(self, tasks):
        row = self._expedition.row
        for task, key in ((tasks[0], "story"), (tasks[-1], "finale")):
            if key in row:
                task.grants.append(story(row[key]))
        if self._expedition.id == 1:
            [task for task in tasks if task.kind == "GetSiteUnlocked"][-1].grants.append(story(THIRD_WORKER_STORY))

    def _add_artifact_parts(self, tasks):
        if "artifact" not in self._expedition.row:
            return
        parts, needed = self._loot["artifactParts"], len(tasks) - self._curves["atOnce"]
        for part in range(1, parts + 1):
            task = tasks[needed * part // parts - 1]
            task.grants.insert(0, item(f"artifact_{self._expedition.row['artifact']}_part"))
            task.data["IsSpecial"] = True

    def _site_level(self, time):
        levels = self._expedition.at(time).levels
        index = max((i for i, level in enumerate(levels) if level >= 5), default=0)
        return Task(time, "GetSiteLeveled", round_down(levels[index]), {"Site": self._expedition.sites[index].name})

    def _total_levels(self, time):
        return Task(time, "GetAllSitesLevel", round_down(sum(self._expedition.at(time).levels)))

    def _several_sites(self, time):
        levels = sorted(self._expedition.at(time).levels, reverse=True)
        count = min(len(levels), max(2, len(levels) - 1))
        return Task(time, "GetSomeSitesLeveled", count, {"Level": max(5, round_down(levels[count - 1]))})

    def _earnings(self, time):
        return Task(time, "GetResource", tidy(self._expedition.at(time).earned / 3), {"ResourceKey": "points"})

    def _income(self, time):
        return Task(time, "GetResourcePerSecond", tidy(self._expedition.at(time).income * 0.9))

    def _runner_level(self, time):
        worker = self._expedition.workers[(self._expedition.id - 1) % self._known_workers]
        return Task(time, "LevelUpRunner", max(3, self._expedition.runner_level_at(time)), {"Runner": worker.name})

    def _several_runners(self, time):
        return Task(time, "LevelUpSomeRunners", self._known_workers - 1, {"Level": self._expedition.runner_level_at(time)})

    def _level_ups(self, time):
        return Task(time, "LevelUpRunnersSomeTimes", 3)

    def _challenges(self, time):
        return Task(time, "GetMissionsProgress", (self._expedition.id - self._ladder["from"]) * self._ladder["perExpedition"])

    def _soft(self, time):
        return Task(time, "GetCurrency", tidy(self.soft_budget() / 15, 1), {"CurrencyKey": "soft"})

    def _gear(self, time):
        return Task(time, "GetGearItems", 1, needs=[chest(1)])

    def _gear_upgrades(self, time):
        return Task(time, "UpgradeGear", 2, needs=[currency("gear_currency", 25 * self._expedition.id)])


def round_down(level):
    return level if level < 10 else level // 5 * 5


# Kinds that ask for the state of the game, so that a larger objective asks for all that a smaller one does.
MEASURED = {
    "AssignRunner", "GetAllSitesLevel", "GetMissionsProgress", "GetResourcePerSecond", "GetSiteLeveled",
    "GetSiteUnlocked", "GetSomeSitesLeveled", "LevelUpRunner", "LevelUpSomeRunners", "TierUpRunner",
}


def alike(first, second):
    """Two tasks that ask for the same thing, only more or less of it."""
    def about(row):
        return {key: value for key, value in row["Data"].items() if key != "IsSpecial"}

    return first["TaskType"] == second["TaskType"] in MEASURED and about(first) == about(second)


def keep_alike_apart(rows, at_once):
    """A player who claims the tasks as they come sees any at_once of them in a row together. Of two alike ones
    that would be seen together, the earlier comes sooner, past goals that are alike to neither; the opening
    task, the unlocks and the last task keep their places."""
    fixed = {"GetSiteUnlocked", "AssignRunner"}
    rows = list(rows)
    for _ in range(len(rows) ** 2):
        pair = next(
            ((i, j) for j in range(len(rows)) for i in range(max(0, j - at_once + 1), j) if alike(rows[i], rows[j])),
            None,
        )
        if pair is None:
            return rows
        earlier, later = pair
        before = earlier - 1
        if before < 1 or rows[before]["TaskType"] in fixed or alike(rows[before], rows[later]):
            raise SystemExit(f"tasks {rows[earlier]['TaskId']} and {rows[later]['TaskId']} ask for the same thing "
                             f"within {at_once} places of the queue, and cannot be moved apart")
        rows[before], rows[earlier] = rows[earlier], rows[before]
    raise SystemExit("alike tasks could not be moved apart")

"""Derives the campaign's tables from its curves: generate.py CAMPAIGN_FOLDER TABLES_FOLDER"""

import json
import re
import sys
from pathlib import Path

import calendars
import catalogue
import story
import scouting
from economy import Expedition
from records import chest, currency, item, tidy, together
from roster import Roster
from runs import RunPlanner
from tasks import TaskPlanner


def read(path):
    try:
        return json.loads(re.sub(r"(?m)^\s*//.*$", "", path.read_text()))
    except json.JSONDecodeError as error:
        sys.exit(f"{path}: {error}")


def completion_reward(expedition):
    row = expedition.row
    if "map" in row:
        return together([item(row["map"]), currency("hard", 25)])
    return item(f"artifact_{row['artifact']}") if "artifact" in row else chest(4)


def expedition_row(expedition, curves, soft_budget):
    return {
        "Id": expedition.id,
        "Scene": f"{expedition.theme}_{expedition.id}",
        "InitialCoins": 0,
        "Multiplier": expedition.multiplier,
        "CampSitePos": 0 if expedition.id > 1 else -1,
        "AdHoc": {**curves["floatingChest"], "MajorSoftAmount": tidy(soft_budget / 12)},
        "Reward": completion_reward(expedition),
    }


def site_row(expedition, index, runs):
    site = expedition.sites[index]
    return {
        "ExpeditionId": expedition.id,
        "Generator": site.name,
        "Position": index + 1,
        "Specialty": site.specialty,
        "AutomationLevel": expedition.automation_level(index),
        "MaxLevel": expedition.max_level(site),
        "UnlockCost": site.unlock_price,
        "UnlockRun": runs.unlock_run(expedition, index),
    }


def idle_tables(expeditions, curves, budgets, runs):
    sites = [site_row(expedition, index, runs) for expedition in expeditions for index in range(len(expedition.sites))]
    reset_effect = {"$type": "AllGeneratorBonusMultiplier", "Multiplier": curves["expeditionMultiplier"], "Tag": "SoftReset"}
    return {
        "game": {"StartingBalance": 0, "MinOfflineTime": 60},
        "expeditions": [expedition_row(expedition, curves, budgets[expedition.id]) for expedition in expeditions],
        "expedition_sites": sites,
        "generators": {
            "MaxAmountOfGenerators": max(site["MaxLevel"] for site in sites),
            "Generators": [expedition.generator_row(site) for expedition in expeditions for site in expedition.sites],
        },
        "soft_reset": {"SoftResetEffects": [reset_effect] * (len(expeditions) - 1)},
        "site_visual_upgrades": [{"Id": i, "Level": level} for i, level in enumerate(curves["sites"]["propLevels"])],
    }


def task_tables(planners, at_once):
    queues = [planner.rows() for planner in planners]
    return {
        "tasks": {"SimultaneousTasks": at_once, "Tasks": [task for queue in queues for task in queue]},
        "tasks_progression": [
            {"Expedition": index + 1, "Tasks": [task["TaskId"] for task in queue], "TasksNeeded": len(queue) - at_once + 1}
            for index, queue in enumerate(queues)
        ],
    }


def tables(folder):
    curves, rows, loot, skills = (read(folder / f"{name}.json") for name in ("curves", "expeditions", "loot", "skills"))
    roster = Roster(read(folder / "runners.json"), curves["runners"])
    expeditions = [Expedition(index + 1, row, curves, roster) for index, row in enumerate(rows)]
    planners = [TaskPlanner(this, before, curves, loot) for this, before in zip(expeditions, [None] + expeditions)]
    budgets = {index + 1: planner.soft_budget() for index, planner in enumerate(planners)}
    runs = RunPlanner(curves, roster)
    challenges = runs.challenges(expeditions, budgets)
    return {
        **idle_tables(expeditions, curves, budgets, runs),
        **task_tables(planners, curves["tasks"]["atOnce"]),
        **story.tables(read(folder / "story.json")),
        **scouting.tables(read(folder / "scouting.json"), expeditions, budgets),
        "runners": [runner.table_row(skills) for runner in roster.runners],
        "runner_rarities": roster.rarity_rows(),
        "mission_expeditions": challenges,
        "mission_global_rewards": runs.star_chests(challenges),
        "mission_daily_rewards": runs.daily_rewards(challenges),
        "calendar": calendars.table(curves["calendars"]),
        "items/campaign": catalogue.items(roster, rows, loot),
    }


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    for name, table in tables(Path(sys.argv[1])).items():
        path = Path(sys.argv[2]) / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(table, indent=1) + "\n")


if __name__ == "__main__":
    main()

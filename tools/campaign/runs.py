"""Unlock runs and challenges, each sized against the team that the player is expected to have."""

from records import chest, tidy

RUN_TITLES = 12
# This interval lays a trap every 9 units of a path that scrolls at 5 a second.
TRAP_INTERVAL = 3
SECONDS_BETWEEN_TRAPS = 9 / 5

TRAPS, MONSTER, RIVALS = "traps", "monster", "rivals"
# Rivals come last, so that the runs which the tutorials show have none.
UNLOCK_HAZARDS = [{TRAPS}, {TRAPS, MONSTER}, {MONSTER}, {TRAPS, RIVALS}]
CHALLENGE_HAZARDS = [{TRAPS, RIVALS}, {TRAPS, MONSTER}, {TRAPS, MONSTER, RIVALS}, {MONSTER}, {TRAPS}]


def type_power(kind):
    return {"$type": "RunTypePowerBonusModifierModel", "RunnerType": kind, "Multiplier": 1.5}


def without_type(kind):
    return {"$type": "RunTypeRestrictionModifierModel", "RunnerType": kind}


def doubled(stat):
    return {"$type": "RunStatBonusModifierModel", "StatType": stat, "Multiplier": 2}


def at_most(count):
    return {"$type": "RunRunnersAmountRestrictionModifierModel", "MaxRunnersAmount": count}


CHALLENGE_MODIFIERS = [
    [], [], [type_power(1)], [doubled("HP")], [at_most(3)], [type_power(2)], [doubled("SPEED")],
    [without_type(3)], [type_power(3), at_most(4)], [without_type(1), doubled("HP")], [without_type(2)],
]


class RunPlanner:
    def __init__(self, curves, roster):
        self._curves = curves["runs"]
        self._ladder = curves["challenges"]
        self._roster = roster

    def unlock_run(self, expedition, index):
        site = expedition.sites[index]
        # The tutorials lead into these, and so they must not be lost: the second island has no other way in.
        first = expedition.id == 1 or (expedition.id, index) == (2, 0)
        hazards = {TRAPS} if first else UNLOCK_HAZARDS[(index + expedition.id - 3) % len(UNLOCK_HAZARDS)]
        if expedition.id == 2:
            hazards = hazards - {RIVALS}
        team = expedition.workers[: max(1, index) if expedition.id == 1 else -1]
        number = expedition.id * 100 + index + 1
        if first:
            return self._run(expedition, number, team, 1, hazards, toll=self._curves["tutorialToll"])
        share = index / (len(expedition.sites) - 1)
        level = expedition.runner_level_at(expedition.seconds * share**2)
        return self._run(expedition, number, team, level, hazards, self._demand("siteDemand", expedition, share))

    def challenges(self, expeditions, soft_budgets):
        rows = []
        for expedition in expeditions[self._ladder["from"] - 1 :]:
            for step in range(self._ladder["perExpedition"]):
                index = len(rows)
                level = expedition.runner_level_at(expedition.seconds * step)
                hazards = CHALLENGE_HAZARDS[index % len(CHALLENGE_HAZARDS)]
                modifiers = CHALLENGE_MODIFIERS[index % len(CHALLENGE_MODIFIERS)]
                demand = self._demand("challengeDemand", expedition, step / (self._ladder["perExpedition"] - 1))
                row = self._run(expedition, index + 1, expedition.workers, level, hazards, demand, modifiers)
                star = 5 + soft_budgets[expedition.id] / 60
                rows.append({**row, **{f"Reward{n}": tidy(star * (n + 1)) for n in (1, 2, 3)}})
        return rows

    def star_chests(self, challenges):
        steps = range(self._ladder["starsPerChest"], 3 * len(challenges) + 1, self._ladder["starsPerChest"])
        return [{"Stars": stars, "Reward": chest(1 + (index + 2) * 3 // (len(steps) + 1))} for index, stars in enumerate(steps)]

    def daily_rewards(self, challenges):
        hours = 8
        return [
            {
                "RequiredStars": stars,
                "MaxAcumulationDuration": hours * 3600,
                # A full store is worth one three-star win of the challenge reached.
                "AcumulationMultiplier": round(2.25 * challenges[stars // 3]["Reward3"] / (hours * 3600), 4),
            }
            for stars in range(0, 3 * len(challenges), self._ladder["starsPerDailyStep"])
        ]

    def _demand(self, name, expedition, share):
        least, most = self._curves[name]
        most *= self._curves["expectedStrengthGrowth"] ** (expedition.id - 1)
        return least + (most - least) * share

    def _team(self, expedition, runners, modifiers):
        slots = 3 + sum(expedition.id >= first for first in self._curves["extraSlotsFrom"])
        for modifier in modifiers:
            slots = min(slots, modifier.get("MaxRunnersAmount", slots))
            if "Restriction" in modifier["$type"]:
                runners = [runner for runner in runners if runner.type != modifier.get("RunnerType")]
        return sorted(runners, key=lambda runner: -runner.rarity)[:slots]

    def _run(self, expedition, number, runners, level, hazards, demand=1, modifiers=(), toll=None):
        team = self._team(expedition, runners, modifiers)
        speed, health = (demand * team_stat(team, name, level, modifiers) for name in ("speed", "health"))
        shortest, longest = self._curves["seconds"]
        seconds = min(longest, shortest + expedition.id - 1)
        harm = health * (toll or self._curves["toll"]) / len(hazards - {RIVALS})
        trap_hits = seconds / SECONDS_BETWEEN_TRAPS * (1 - self._curves["dodgeChance"])
        row = {
            "Expedition": expedition.id,
            "Id": number,
            "Title": f"run_title_{(number + expedition.id * 5) % RUN_TITLES + 1}",
            "Theme": expedition.theme,
            "TargetMeters": tidy(speed * seconds),
            "HasTraps": TRAPS in hazards,
            "TrapDistanceInterval": TRAP_INTERVAL,
            "TrapDifficulty": tidy(speed / self._curves["dodgeChance"]),
            "TrapDamage": tidy(harm / trap_hits),
            "HasMonster": MONSTER in hazards,
            "MonsterSpeed": tidy(speed),
            "MonsterDamageInterval": self._curves["monsterSeconds"],
            "MonsterDamage": tidy(harm * self._curves["monsterSeconds"] / seconds),
            "HasEnemyTeam": RIVALS in hazards,
            **{f"Modifier{i + 1}": modifier for i, modifier in enumerate(modifiers)},
        }
        return {**row, **self._rivals(number, team, speed, modifiers)} if RIVALS in hazards else row

    def _rivals(self, number, team, speed, modifiers):
        # Early on even a level 1 team of rarer runners would be too fast.
        strongest = max(runner.rarity for runner in team)
        pool = [runner for runner in self._roster.runners if runner.rarity <= strongest]
        rivals = [pool[(number + i) % len(pool)] for i in range(len(team))]
        pace = speed * self._curves["rivalPace"]
        levels = range(1, self._roster.top_level() + 1)
        level = max((each for each in levels if team_stat(rivals, "speed", each, modifiers) <= pace), default=1)
        return {
            f"Char{i + 1}": {"RunnerName": rival.name, "Level": level, "Tier": rival.tier(level)}
            for i, rival in enumerate(rivals)
        }


def team_stat(team, name, level, modifiers):
    stat_type = {"speed": "SPEED", "health": "HP"}[name]
    total = 0
    for runner in team:
        value = runner.stat(name, level)
        for modifier in modifiers:
            if modifier.get("StatType") == stat_type or modifier.get("RunnerType") == runner.type:
                value *= modifier.get("Multiplier", 1)
        total += value
    return total

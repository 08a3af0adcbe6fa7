"""An expedition's sites, priced by playing it.

A model player always buys the cheapest level and opens each site on schedule. A new site's figures follow
from the income at that moment, and the tasks from what the player has reached.
"""

import math
from dataclasses import dataclass

from records import tidy
from roster import SPECIALTIES

# Levels stay on offer until this many times the expedition's length has been played.
OVERTIME = 6


@dataclass
class Site:
    name: str
    specialty: int
    cycle: float
    base_yield: float
    level_price: float
    unlock_price: float
    opens_at: float
    # The expected product of everything that multiplies its yield, ranks aside.
    bonus: float
    level: int = 1


@dataclass
class Moment:
    time: float
    levels: list
    income: float
    earned: float


class Expedition:
    def __init__(self, number, row, curves, roster):
        self.id = number
        self.row = row
        self.theme = row["theme"]
        self.seconds = row["minutes"] * 60
        self.multiplier = curves["expeditionMultiplier"] ** (number - 1)
        self.first_level = roster.level_after(number - 1)
        self.last_level = roster.level_after(number)
        self.workers = [roster.worker(index) for index in range(row["sites"])]
        self.sites = []
        self._curves = curves["sites"]
        self._expected_bonus = self.multiplier * curves["expectedBonusGrowth"] ** (number - 1)
        self._automation_share = curves["runners"]["automationShare"]
        self._history = []
        self._play()

    def at(self, time):
        """What the model player has reached by then."""
        return next((moment for moment in reversed(self._history) if moment.time <= time), self._history[0])

    def runner_level_at(self, time):
        return round(self.first_level + (self.last_level - self.first_level) * math.sqrt(time / self.seconds))

    def automation_level(self, index):
        return max(2, round(self.first_level * self._automation_share)) + index // 3

    def max_level(self, site):
        step = self._curves["rankStep"]
        return (site.level // step + 1) * step

    def generator_row(self, site):
        rank = {"$type": "SpecificGeneratorBonusMultiplier", "Multiplier": self._curves["rankMultiplier"], "Tag": "Rank"}
        return {
            "Name": site.name,
            "UpgradeCost": {"ResourceKey": "points", "Amount": site.level_price},
            "CostMultiplier": self._curves["priceGrowth"],
            "BaseBonus": site.base_yield,
            "Time": site.cycle,
            "Ranks": [{"RequiredAmount": level, "Modifier": rank} for level in self._ranks_up_to(self.max_level(site))],
        }

    def _ranks_up_to(self, level):
        first, step = self._curves["rankLevels"], self._curves["rankStep"]
        return [rank for rank in first + list(range(first[-1] + step, level + 1, step)) if rank <= level]

    def _income(self):
        return sum(
            site.base_yield * site.level * site.bonus / site.cycle
            * self._curves["rankMultiplier"] ** len(self._ranks_up_to(site.level))
            for site in self.sites
        )

    def _price(self, site):
        return site.level_price * self._curves["priceGrowth"] ** site.level

    def _next_opening(self):
        if len(self.sites) == self.row["sites"]:
            return math.inf
        share = len(self.sites) / (self.row["sites"] - 1)
        return self.seconds * self._curves["lastOpening"] * share ** self._curves["openingCurve"]

    def _open_site(self, time):
        curves, index = self._curves, len(self.sites)
        cycle = curves["cycleSeconds"][index]
        bonus = self._expected_bonus * self.workers[index].stat("production", self.runner_level_at(0))
        if self.sites:
            unlock_price = tidy(self._income() * time * curves["unlockShare"])
            base_yield = tidy(self._income() * curves["newIncomeShare"] * cycle / bonus)
            level_price = tidy(unlock_price * curves["levelPriceShare"])
        else:
            base_yield = tidy(curves["firstYield"] * curves["yieldGrowth"] ** (self.id - 1))
            unlock_price = level_price = tidy(base_yield * bonus * curves["firstLevelCycles"] / curves["priceGrowth"])
        # Each type's specialties take turns, beginning one further on in every expedition.
        specialties = SPECIALTIES[self.workers[index].type]
        specialty = specialties[(index // 3 + self.id - 1) % len(specialties)]
        name = f"Expedition{self.id}_{index + 1}"
        self.sites.append(Site(name, specialty, cycle, base_yield, level_price, unlock_price, time, bonus))

    def _play(self):
        time = earned = 0
        self._open_site(time)
        while time < self.seconds * OVERTIME:
            income = self._income()
            self._history.append(Moment(time, [site.level for site in self.sites], income, earned))
            if time >= self._next_opening():
                self._open_site(time)
                price = self.sites[-1].unlock_price
            else:
                cheapest = min(self.sites, key=self._price)
                price = self._price(cheapest)
                cheapest.level += 1
            time += price / income
            earned += price

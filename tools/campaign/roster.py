"""The runners: their figures, their tables, and what the player is expected to have made of them."""

import math

CLEVER, HEROIC, BRAVE = 1, 2, 3
SPECIALTIES = {CLEVER: [1, 6, 10, 12], HEROIC: [2, 3, 4, 7], BRAVE: [5, 8, 9, 11]}


class Runner:
    def __init__(self, row, curves):
        self.row = row
        self.name = row["name"]
        self.rarity = row["rarity"]
        self.type = next(kind for kind, taken in SPECIALTIES.items() if row["specialty"] in taken)
        self.curves = curves
        self.factors = curves["rarities"][self.rarity - 1]
        self.base = {
            "speed": round(curves["speed"]["base"] * self.factors["stats"] * (2 - row["build"]), 2),
            "health": round(curves["health"]["base"] * self.factors["stats"] * row["build"]),
            "production": curves["production"]["base"] * self.factors["production"],
        }

    def tier(self, level):
        """The lowest tier that allows the level."""
        return math.ceil(level / self.curves["levelsPerTier"])

    def stat(self, name, level):
        curve = self.curves[name]
        return self.base[name] * (1 + curve["perLevel"] * (level - 1)) * curve["perTier"] ** (self.tier(level) - 1)

    def price_ceiling(self):
        return self.curves["price"]["ceiling"] * self.factors["price"]

    def price_of_levels(self, first, last):
        curve = self.curves["price"]
        return sum(
            self.price_ceiling() / (1 + math.exp(-curve["steepness"] * (level - curve["midpoint"])))
            for level in range(first, last)
        )

    def table_row(self, skills):
        curves = self.curves
        return {
            "RunnerName": self.name,
            "Gender": self.row["gender"],
            "Rarity": self.rarity,
            "Type": self.type,
            "Specialty": self.row["specialty"],
            "BaseSpeed": self.base["speed"],
            "LevelUpSpeed": curves["speed"]["perLevel"],
            "TierUpSpeed": curves["speed"]["perTier"],
            "BaseHP": self.base["health"],
            "LevelUpHP": curves["health"]["perLevel"],
            "TierUpHP": curves["health"]["perTier"],
            "Skill1": {**skills["run"][self.row["skill"]], "Name": self.row["skill"]},
            "Skill2": skills["specialty"]["production"],
            "Skill3": skills["specialty"][self.row["knack"]],
            **{f"Skill{i + 1}Ranks": levels for i, levels in enumerate(curves["skillRanks"])},
            "SiteCoinsBaseMultiplier": self.base["production"],
            "SiteCoinsLevelUpMultiplier": round(self.base["production"] * curves["production"]["perLevel"], 4),
            "SiteCoinsTierUpMultiplier": curves["production"]["perTier"],
            "BCost": curves["price"]["midpoint"],
            "KCost": curves["price"]["steepness"],
            "LCost": self.price_ceiling(),
        }


class Roster:
    def __init__(self, rows, curves):
        self.curves = curves
        self.runners = [Runner(row, curves) for row in rows]

    def worker(self, site_index):
        """The runner whom the campaign provides for that site of every expedition: the types take turns."""
        return [runner for runner in self.runners if runner.type == site_index % 3 + 1][site_index // 3]

    def level_after(self, expedition_id):
        """The workers' expected level at the end of an expedition; 1 before the first."""
        if expedition_id < 1:
            return 1
        curves = self.curves
        return round(curves["firstLevel"] + curves["levelStep"] * (expedition_id - 1) ** curves["levelCurve"])

    def top_level(self):
        return (len(self.curves["rarities"][0]["tokens"]) + 1) * self.curves["levelsPerTier"]

    def rarity_rows(self):
        return [
            {
                "Rarity": index + 1,
                "InitTier": 1,
                "BuyingPrice": rarity["exchange"],
                "Tiers": [
                    {"TokenCost": tokens, "MaxLevel": (tier + 1) * self.curves["levelsPerTier"]}
                    for tier, tokens in enumerate(rarity["tokens"] + [0])
                ],
            }
            for index, rarity in enumerate(self.curves["rarities"])
        ]

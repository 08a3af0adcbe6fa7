"""Scouting: the door game's floors, and each expedition's quests with their rewards."""

from records import chest, currency, item, tidy

HOUR = 3600


def door_rows(scouting):
    names = ("Common", "Rare", "Epic", "Legendary")
    return [{"FLoor": index + 1, **dict(zip(names, odds))} for index, odds in enumerate(scouting["floors"])]


def quest_rows(scouting, expedition):
    tier = expedition.workers[0].tier(expedition.first_level)
    return [
        {
            "Id": f"{expedition.id}_{quest['name']}",
            "Expedition": expedition.id,
            "Difficulty": len(quest["types"]),
            "Duration": round(quest["hours"] * HOUR),
            # One seasoned runner leads; the others may be a tier behind.
            "RequiredStars": [tier] + [max(1, tier - 1)] * (len(quest["types"]) - 1),
            "RequiredTypes": quest["types"],
        }
        for quest in scouting["quests"]
    ]


def reward_rows(expedition, soft_budget):
    weighted = [
        (4, item("scouting_door_key", 2)),
        (3, currency("soft", tidy(30 + soft_budget / 25))),
        (3, currency("gear_currency", 10 + 5 * expedition.id)),
        (1.5, chest(1 + expedition.id // 8)),
        (1, currency("hard", 5)),
    ]
    return [{"Expedition": expedition.id, "Weight": weight, "Reward": reward} for weight, reward in weighted]


def tables(scouting, expeditions, soft_budgets):
    return {
        "scouting": {"RefreshListDuration": scouting["refreshHours"] * HOUR},
        "scouting_doors": door_rows(scouting),
        "scouting_quests": [row for expedition in expeditions for row in quest_rows(scouting, expedition)],
        "scouting_quests_rewards": [
            row for expedition in expeditions for row in reward_rows(expedition, soft_budgets[expedition.id])
        ],
    }

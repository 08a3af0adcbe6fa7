"""The items that the campaign hands out: tokens, gear, artifacts, maps, keys and chests."""

from records import RARITY_NAMES


def plain(name, item_class, stackable=True):
    return {"ItemName": name, "Class": item_class, "IsStackable": stackable}


def drop(name, amount=1, weight=1):
    return {"$type": "DropableItemModel", "ItemName": name, "Amount": amount, "Weight": weight}


def drop_table(name, names_by_rarity, odds, amounts):
    # A weight of 0 would be read as 1, so impossible drops are left out.
    drops = [
        drop(dropped, amount, round(weight / len(names), 3))
        for names, weight, amount in zip(names_by_rarity, odds, amounts)
        for dropped in names
        if weight
    ]
    return {"$type": "DroptableItemModel", "ItemName": name, "Items": drops}


def chest_items(name, chest, tokens, gear):
    currencies = [
        {"$type": "DropableCurrencyModel", "CurrencyKey": key, "Amount": chest[key]} for key in ("soft", "gear_currency")
    ]
    contents = currencies + [drop(f"{name}_tokens", chest["draws"]), drop(f"{name}_gear")]
    return [
        {"$type": "BundleItemModel", "ItemName": name, "Class": "Chest", "Items": contents},
        drop_table(f"{name}_tokens", tokens, chest["tokenOdds"], chest["tokens"]),
        drop_table(f"{name}_gear", gear, chest["gearOdds"], [1] * len(gear)),
    ]


def items(roster, expeditions, loot):
    tokens = [
        [f"token_{runner.name}" for runner in roster.runners if runner.rarity == rarity + 1]
        for rarity in range(len(RARITY_NAMES))
    ]
    artifacts = sorted(row["artifact"] for row in expeditions if "artifact" in row)
    rows = [plain(name, "Token") for names in tokens for name in names]
    rows += [plain(name, "Gear", stackable=False) for names in loot["gear"] for name in names]
    rows += [plain(f"artifact_{number}", "Artifact") for number in artifacts]
    rows += [plain(f"artifact_{number}_part", "ArtifactPart") for number in artifacts]
    rows += [plain(row["map"], "Map") for row in expeditions if "map" in row]
    rows.append(plain("scouting_door_key", "Key"))
    for rarity, chest in zip(RARITY_NAMES, loot["chests"]):
        rows += chest_items(f"chest_{rarity}", chest, tokens, loot["gear"])
    return rows

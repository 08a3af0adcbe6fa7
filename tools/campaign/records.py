"""The grants that tables hold, and numbers that look chosen."""

import math

RARITY_NAMES = ["common", "rare", "epic", "legendary"]


def tidy(number, digits=2):
    """The number, rounded to that many significant digits and at least 1."""
    if number < 1:
        return 1
    unit = 10 ** max(0, math.floor(math.log10(number)) + 1 - digits)
    rounded = round(number / unit) * unit
    return rounded if rounded < 2**53 else float(rounded)


def currency(key, amount):
    return {"$type": "ZundCurrencyTransaction", "CurrencyKey": key, "Amount": amount}


def item(name, amount=1):
    return {"$type": "ZundItemTransaction", "ItemName": name, "Amount": amount}


def chest(rarity):
    return item(f"chest_{RARITY_NAMES[rarity - 1]}")


def story(segment):
    return {"$type": "DialogTransaction", "SegmentId": segment}


def together(grants):
    return grants[0] if len(grants) == 1 else {"$type": "MultipleTransaction", "Transactions": grants}

"""Stages the story's lines: who enters, changes pose and leaves around them."""

SIDES = ["Right", "Left"]
# A step's id is its segment's times this, plus its place.
STEPS_PER_SEGMENT = 100
# Every later line takes the place of the one before at once, where the second tap of a double tap may come
# some 0.3 s after the first: its buttons come once that is over, so that a double tap reads one line.
SECONDS_BEFORE_BUTTONS = 0.4
# A segment comes unasked, maybe under a finger that is busy elsewhere: its first line waits longer, so that
# taps meant for something else do not read it on unread.
SECONDS_BEFORE_FIRST_BUTTONS = 1.2


def steps(lines):
    sides, poses = {}, {}
    for place, (speaker, pose, text) in enumerate(lines):
        if speaker not in sides:
            sides[speaker] = SIDES[len(sides)]
        for listener in [name for name in poses if name != speaker and poses[name] == "talk"]:
            poses[listener] = "idle"
            yield {"Action": "Repose", "Side": sides[listener], "Pose": "idle"}
        if speaker not in poses:
            yield {"Action": "Enter", "Side": sides[speaker], "Character": speaker, "Pose": pose}
        elif poses[speaker] != pose:
            yield {"Action": "Repose", "Side": sides[speaker], "Pose": pose}
        poses[speaker] = pose
        yield {
            "Action": "Line",
            "Side": sides[speaker],
            "DialogPrefab": "SpeechBox",
            "TextKey": text,
            "ContinueDelay": SECONDS_BEFORE_FIRST_BUTTONS if place == 0 else SECONDS_BEFORE_BUTTONS,
        }
    for side in reversed(sides.values()):
        yield {"Action": "Exit", "Side": side}


def tables(segments):
    dialogs, rows = [], []
    for segment in segments:
        first = segment["id"] * STEPS_PER_SEGMENT + 1
        own = [{"DialogId": first + place, **step} for place, step in enumerate(steps(segment["lines"]))]
        dialogs += own
        rows.append({"SegmentId": segment["id"], "Dialogs": [step["DialogId"] for step in own], "Overlay": True})
    return {"dialogs": dialogs, "dialog_segments": rows}

"""Turns the script of the tutorials into stage panels, triggers and lists: tutorials.py SCRIPT CONTENT_FOLDER"""

import json
import shutil
import sys
from pathlib import Path

from generate import read

PANEL_MANAGER = 1
# The keys of a stage that are not settings of its panel.
DIRECTIONS = {"name", "milestone", "note", "centre", "lift", "startedBy", "endedBy"}


def model(tutorial, stage, action, retriggers):
    return {
        "TutorialId": tutorial["id"],
        "StageName": stage["name"],
        "TriggerType": "Other",
        "Action": action,
        "ListenForRetriggers": retriggers,
    }


def trigger(tutorial, stage, action, entry):
    """A trigger of the script: its class, its fields, and what its model has besides the usual."""
    kind, fields, settings = (entry + [{}, {}])[:3]
    models = [{**model(tutorial, stage, action, False), **settings}]
    return {"name": f"{action}_{stage['name']}_{kind}", kind: {**fields, "TriggerModels": models}}


def panel(tutorial, stage):
    node = {"use": "tutorials/Stage", **{key: value for key, value in stage.items() if key not in DIRECTIONS}}
    for kind in [key for key in node if "Stage" in key]:
        node[kind] = {"TutorialId": tutorial["id"], **node[kind]}
    if "note" in stage:
        text, height, *edge = stage["note"]
        place = {"anchor": [0.5, 1 if edge == ["top"] else 0.5], "at": [0, height]}
        node["set"] = {"Note": place, "Note/Text": {"UILocalize": {"key": text}}, **node.get("set", {})}
    for holder, entry in stage.get("endedBy", {}).items():
        ending = trigger(tutorial, stage, "CompleteStage", entry)
        if holder == "panel":
            node.setdefault("children", []).append(ending)
        else:
            node.setdefault("set", {}).setdefault(holder, {})[entry[0]] = ending[entry[0]]
    return node


def starters(tutorial):
    for stage in tutorial["stages"]:
        follows_on = ["OnExpeditionReadyTrigger", {"Expedition": tutorial["expedition"]}, {"ListenForRetriggers": True}]
        for entry in stage.get("startedBy", [follows_on]):
            yield trigger(tutorial, stage, "StartStage", entry)


def site_markers(tutorial):
    for stage in tutorial["stages"]:
        if "centre" in stage:
            follower = {"TutorialId": tutorial["id"], "Stage": stage["name"], "Site": stage["centre"]}
            yield {"name": stage["name"], "CameraCenterSiteFollower": follower}
        site, *parts = stage.get("lift", [None])
        for part in parts:
            marker = {"TutorialId": tutorial["id"], "StageName": stage["name"], "SiteName": site}
            marker.update(SiteGridItem="@ExpeditionSiteGridItem", ToHighlight=f"@{part}")
            yield {"name": f"{stage['name']}_{part}", "TutorialHighlightSite": marker}


def definition(tutorial, previous):
    return {
        "TutorialId": tutorial["id"],
        "TutorialPanelsManagerId": PANEL_MANAGER,
        "Dependencies": [previous["id"]] if previous else [],
        "Stages": [
            {"Name": stage["name"], "IsMilestone": stage.get("milestone", False), "UseOverlay": False}
            for stage in tutorial["stages"]
        ],
    }


def assets(tutorial):
    records = [{"AssetReference": f"stages/{stage['name']}"} for stage in tutorial["stages"]]
    entry = {"TutorialId": tutorial["id"], "Expedition": tutorial["expedition"], "Asset": records}
    return {**entry, "RaceSite": tutorial["race"]} if "race" in tutorial else entry


def locks(tutorial):
    """What a tutorial unlocks is locked until then."""
    settings = [value for stage in tutorial["stages"] for key, value in stage.items() if "Stage" in key]
    return {"TutorialId": tutorial["id"], "KeysToDisable": [key for one in settings for key in one.get("KeysToEnable", [])]}


def files(tutorials):
    lists = {
        "definitions": [definition(this, before) for this, before in zip(tutorials, [None] + tutorials)],
        "assets": [assets(tutorial) for tutorial in tutorials],
        "locks": [locks(tutorial) for tutorial in tutorials],
        "triggers": [node for tutorial in tutorials for node in starters(tutorial)],
        "site_markers": [node for tutorial in tutorials for node in site_markers(tutorial)],
    }
    return {
        **{f"lists/tutorials/{name}/script": entries for name, entries in lists.items()},
        **{f"templates/stages/{stage['name']}": panel(one, stage) for one in tutorials for stage in one["stages"]},
    }


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder = Path(sys.argv[2])
    shutil.rmtree(folder / "templates/stages", ignore_errors=True)
    for name, contents in files(read(Path(sys.argv[1]))).items():
        path = folder / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(contents, indent=1) + "\n")


if __name__ == "__main__":
    main()

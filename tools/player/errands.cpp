/*
 * Plays the side rounds by tapping through the game's own screens. Hands finds and taps the
 * controls, and the Notebook receives a deed for what was achieved. A round whose screen cannot be
 * opened gives up early, and one that got in leaves through ReturnToIsland, so the next can start
 * from there.
 */
#include "tools/player/errands.h"

#include "tools/player/way_home.h"

namespace Tools {
namespace {

constexpr const char* QUESTS = "RunnersScoutingDialog/Quests";
constexpr const char* QUEST_CARD = "RunnersScoutingQuestGridItem";

// An empty `typeIcon` takes a runner of any type.
void AddScout(Hands& hands, const std::string& typeIcon) {
  // Browse goes on while the visitor returns true, so this stops at the first fitting offer that
  // accepts the tap: at most one scout is added per call.
  hands.Browse("RunnersScoutingQuestDialog/Offers", "FamilyRunnerGridItem", [&](const Ref<Node>& offer) {
    const bool fits = typeIcon.empty() || hands.Picture(hands.Find(offer, "Type")) == typeIcon;
    return !(fits && hands.Find(offer, "Tick") && !hands.Find(offer, "Cover") && hands.Tap(offer));
  });
}

void SendScouts(Hands& hands) {
  for (const Ref<Node>& type : hands.All("RunnersScoutingQuestTypeGridItem")) {
    if (!hands.Find(type, "Checkmark")) AddScout(hands, hands.Picture(type));
  }
  // Slots tied to a type are served first, then the rest take whoever is left. The number of open
  // slots is read once, so the loop ends even if no offer can be added.
  for (int open = Count(hands.All("Slots/EmptyFamilyRunnerGridItem")); open > 0; --open) AddScout(hands, "");
  hands.Tap("RunnersScoutingQuestDialog/Send");
  ClosePopups(hands);
}

void OpenDoors(Hands& hands, Notebook& notes) {
  constexpr double DOOR_SECONDS = 4;
  const auto hasKeys = [&] { return hands.Figure(hands.Find("Doors/Keys")) > 0; };
  // Goes on until neither a payout, exploring nor a door accepts a tap. The keys are read again
  // each time, as opening doors uses them up.
  while (true) {
    AnswerPrompts(hands);
    if (hands.Tap("Doors/OpenPayout") || (hasKeys() && hands.Tap("Doors/Explore"))) {
      hands.Wait(1);
    } else if (hasKeys() && hands.TapSoon("Doors/Door2")) {
      notes.Note(Deed::DoorOpened);
      hands.Wait(DOOR_SECONDS);
    } else {
      return;
    }
  }
}

}  // namespace

void ClaimCalendar(Hands& hands, Notebook& notes) {
  if (!hands.Tap("CalendarButton")) return;
  hands.Browse("CalendarDialog/Courses", "CalendarCourse", [&](const Ref<Node>& course) {
    for (const char* name : {"Claim", "ClaimBonus"}) {
      for (const Ref<Node>& button : hands.All(course, name)) {
        if (hands.Tap(button)) notes.Note(Deed::CalendarClaimed);
      }
      AnswerPrompts(hands);
    }
    return true;
  });
  ReturnToIsland(hands);
}

void TakeFreeChest(Hands& hands, Notebook& notes) {
  if (!OpenScreen(hands, "Shop", "ShopDialog")) return;
  hands.Browse("ShopDialog/Shelves", "FreeChestTile", [&](const Ref<Node>& tile) {
    if (!hands.Find(tile, "Waiting") && hands.Tap(hands.Find(tile, "Buy"))) notes.Note(Deed::FreeChest);
    // Stops after the first tile, whether or not it could be taken.
    return false;
  });
  ReturnToIsland(hands);
}

void CatchFloatingChest(Hands& hands, Notebook& notes) {
  if (!hands.Tap("ChestAdHocGridItem/Chest")) return;
  if (!hands.Find("AdHocDialog")) notes.Note(Deed::ChestCaught);
  ReturnToIsland(hands);
}

void GoScouting(Hands& hands, Notebook& notes) {
  if (OpenScreen(hands, "Runners", "RunnerTabsDialog") && hands.Tap("ScoutingTab") && hands.Await(QUESTS)) {
    // Each pass claims at most one quest and then answers the prompts before browsing afresh. The
    // flag is cleared on entry, so only a new claim leads to another pass: two finished quests
    // take three passes, the last of which finds nothing.
    for (bool claimed = true; std::exchange(claimed, false); AnswerPrompts(hands)) {
      hands.Browse(QUESTS, QUEST_CARD,
                   [&](const Ref<Node>& card) { return !(claimed = hands.Tap(hands.Find(card, "Claim"))); });
      if (claimed) notes.Note(Deed::ScoutsReturned);
    }
    hands.Browse(QUESTS, QUEST_CARD, [&](const Ref<Node>& card) {
      if (hands.Tap(hands.Find(card, "Send")) && hands.Await("RunnersScoutingQuestDialog/Send"))
        SendScouts(hands);
      return true;
    });
    OpenDoors(hands, notes);
  }
  ReturnToIsland(hands);
}

void CountArtifacts(Hands& hands, Notebook& notes) {
  if (!OpenScreen(hands, "Artifacts", "ArtifactsDialog")) return;
  int unnoted = 0;
  hands.Browse("ArtifactsDialog/List", "ArtifactGridItem/Owned",
               [&](const Ref<Node>&) { return ++unnoted > 0; });
  // Only the surplus over all chapters is noted: with 7 owned and 5 already noted, two deeds are
  // added.
  for (const Chapter& chapter : notes.Chapters) unnoted -= chapter.CountOf(Deed::ArtifactFound);
  for (; unnoted > 0; --unnoted) notes.Note(Deed::ArtifactFound);
  ReturnToIsland(hands);
}

}  // namespace Tools

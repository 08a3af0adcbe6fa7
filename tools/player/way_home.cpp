/*
 * Brings the player back to a free island from whatever is on the screen, and offers the smaller
 * steps of this to the other errands. AnswerPrompt handles one prompt or tutorial step at a time,
 * and the loops around it call it until nothing is left to answer. TakeAStepHome adds closing
 * popups, leaving races and choosing the expedition tab. BareIsland finds a point where a touch
 * reaches the island itself, which serves both for dragging and as proof that nothing covers it.
 */
#include "tools/player/way_home.h"

#include "engine/scene/screen.h"
#include "engine/ui/event_system.h"
#include "tools/driver/eager_player.h"
#include "tools/driver/script_command.h"
#include "tools/player/hands.h"

namespace Tools {
namespace {

// The opening tutorials alone keep a player from the island for some minutes.
constexpr double LONGEST_WAY_SECONDS = 900;
constexpr double LONGEST_REWARD_SECONDS = 120;
// After so long with nothing to tap, a player tries the back key.
constexpr double PUZZLED_SECONDS = 20;
// The island must stay free for this long, as a popup or a tutorial may be about to open.
constexpr double CALM_SECONDS = 0.6;
constexpr double READING_SECONDS = 3;
constexpr double GLANCE_SECONDS = 0.6;

struct Prompt {
  const char* Path;
  double SecondsBefore;
};

// The first entry that can be tapped wins, so the order matters when several are on the screen.
constexpr Prompt PROMPTS[] = {
    {"Comic", READING_SECONDS},
    {"SpeechBox/Continue", READING_SECONDS},
    {"GuideBubble/Next", READING_SECONDS},
    {"TutorialPanels/Onward", READING_SECONDS},
    {"TutorialPanels/ComicStage", READING_SECONDS},
    {"ChestAnimation/Skip", GLANCE_SECONDS},
    {"ChestAnimation/Tap", GLANCE_SECONDS},
    {"NewRunnerAnimation/Tap", GLANCE_SECONDS},
    {"ArtifactCraftingAnimation/Tap", GLANCE_SECONDS},
    {"ExpeditionIntroDialog/Card", READING_SECONDS},
    {"WelcomeBackDialog/Ok", GLANCE_SECONDS},
    {"SkillUpDialog/Ok", GLANCE_SECONDS},
    {"RateUsDialog/Later", GLANCE_SECONDS},
};
// The named refusals come before the general "Close", so that an open question is declined first.
constexpr const char* CLOSERS[] = {"PurchaseSheet/Cancel", "Confirmation/No", "Close"};
constexpr const char* EXITS[] = {"GameOverDialog/Claim", "GameOverDialog/Back", "RunSetupDialog/Back"};
// The tutorial that asks for a site's levels points only at a player who hesitates.
constexpr const char* TUTORIAL_CHORES[] = {"Overlays/LevelUp", "Overlays/Collect"};

// Stops at the first path that takes a tap, so one call makes at most one.
bool TapAnyOf(Hands& hands, std::span<const char* const> paths) {
  return std::ranges::any_of(paths, [&](const char* path) { return hands.Tap(path); });
}

bool FollowTutorial(Hands& hands) {
  if (!hands.Find("TutorialPanels")) return false;
  if (hands.Find("TutorialPanels/Wrist"))
    hands.Wait(hands.Find("TutorialPanels/Note") ? READING_SECONDS : GLANCE_SECONDS);
  const std::optional<Vec2> fingertip = Fingertip(hands.View());
  // With no finger to follow, the chores are tried; false tells the caller that there was nothing
  // to do yet.
  if (!fingertip) return TapAnyOf(hands, TUTORIAL_CHORES);
  hands.TapAt(*fingertip);
  return true;
}

bool AnswerPrompt(Hands& hands) {
  for (const Prompt& prompt : PROMPTS) {
    if (!hands.Tappable(prompt.Path)) continue;
    // The pause comes between finding the prompt and tapping it, as a person would first read it.
    // The path is looked up again for the tap, since the screen may have changed meanwhile.
    hands.Wait(prompt.SecondsBefore);
    hands.Tap(prompt.Path);
    return true;
  }
  return FollowTutorial(hands);
}

bool IsBeingShownSomething(Hands& hands) {
  return hands.Find("RewardBackdrop") || hands.Find("StoryDialogs") || hands.Find("TutorialPanels");
}

bool IsOnIsland(Hands& hands) {
  return !IsBeingShownSomething(hands) && !hands.Find("LoadingScreen") &&
         hands.Find("ExpeditionDialog/Rate") && !hands.Find("ExpeditionIntroDialog") &&
         BareIsland(hands, Screen::Size() / 2.0f);
}

bool TakeAStepHome(Hands& hands) {
  if (AnswerPrompt(hands)) return true;
  // While a reward, story or tutorial is on show, the player waits for its next prompt and closes
  // nothing behind it.
  if (IsBeingShownSomething(hands)) return false;
  if (TapAnyOf(hands, CLOSERS) || TapAnyOf(hands, EXITS)) return true;
  // The tab is used only when the expedition screen is absent; with that screen open, a false
  // result lets the caller wait.
  return !hands.Find("ExpeditionDialog") && hands.Tap("BottomBar/Expedition");
}

void GoHome(Session& session, const Arguments&) { ReturnToIsland(session); }

}  // namespace

void ReturnToIsland(Session& session) {
  Hands hands(session);
  ReturnToIsland(hands);
}

void ReturnToIsland(Hands& hands) {
  hands.View();
  const double start = Time::Real();
  double lastTouch = start;
  while (Time::Real() < start + LONGEST_WAY_SECONDS) {
    if (IsOnIsland(hands)) {
      hands.Wait(CALM_SECONDS);
      // Checked a second time after the calm, as one free moment between two popups would
      // otherwise pass for the island.
      if (IsOnIsland(hands)) return;
    }
    // Each touch restarts the puzzled time. The back key does so too, and is thus pressed again
    // only after another 20 seconds without a touch, and not while a RunDialog is open.
    if (TakeAStepHome(hands)) {
      lastTouch = Time::Real();
    } else if (Time::Real() > lastTouch + PUZZLED_SECONDS && !hands.Find("RunDialog")) {
      hands.PressBack();
      lastTouch = Time::Real();
    } else {
      hands.Wait(Hands::QUICK_SECONDS);
    }
  }
  // What lies on top at the centre of the screen is named in the error, as it is the likeliest
  // obstacle.
  const Ref<Node> cover = EventSystem::TopHit(Screen::Size() / 2.0f);
  throw ScriptError("There is no way back to the island past " + (cover ? cover->Path() : "an empty screen"));
}

// Ends once nothing can be tapped and nothing is being shown. After the time limit it returns
// without an error, so callers must not take a clear screen for granted.
void AnswerPrompts(Hands& hands) {
  for (const double start = Time::Real(); Time::Real() < start + LONGEST_REWARD_SECONDS;) {
    if (AnswerPrompt(hands)) continue;
    if (!IsBeingShownSomething(hands)) return;
    hands.Wait(Hands::QUICK_SECONDS);
  }
}

void ClosePopups(Hands& hands) {
  constexpr int DEEPEST_STACK = 6;
  // Closing one popup may reveal another or bring up a prompt, so both are handled in turn, up to
  // six popups deep.
  for (int closed = 0; closed < DEEPEST_STACK; ++closed) {
    AnswerPrompts(hands);
    if (!TapAnyOf(hands, CLOSERS)) return;
  }
}

bool OpenScreen(Hands& hands, const std::string& button, const std::string& screen) {
  ClosePopups(hands);
  if (hands.Find(screen)) return true;
  // A locked or unreachable button gives false, and callers skip the errand.
  if (hands.Find("BottomBar/" + button + "/Lock") || !hands.Tap("BottomBar/" + button)) return false;
  return hands.Await(screen);
}

// Tries 25 points in a grid over the middle heights of the screen, nearest to `wanted` first. For
// a point at 0.3 of the width and 0.35 of the height, that is (0.25, 0.35). Empty when the island
// is absent or covered at every one of them.
std::optional<Vec2> BareIsland(Hands& hands, Vec2 wanted) {
  constexpr float SHARES[] = {0.03f, 0.25f, 0.5f, 0.75f, 0.97f};
  constexpr float HEIGHTS[] = {0.25f, 0.35f, 0.45f, 0.55f, 0.65f};
  const Ref<Node> island = hands.Find("ExpeditionDialog/Island");
  if (!island) return std::nullopt;
  std::vector<Vec2> points;
  for (const float x : SHARES) {
    for (const float y : HEIGHTS) points.push_back(Screen::Size() * Vec2(x, y));
  }
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, wanted); });
  // The topmost node must be the island itself; a site's overlay or a panel at that point would
  // take the touch instead.
  const auto bare =
      std::ranges::find_if(points, [&](Vec2 point) { return EventSystem::TopHit(point) == island; });
  return bare == points.end() ? std::nullopt : std::optional(*bare);
}

REGISTER_SCRIPT_COMMAND("go home", ": has the test player find its way to a working expedition screen",
                        GoHome);

}  // namespace Tools

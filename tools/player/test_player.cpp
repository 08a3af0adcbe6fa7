/*
 * Plays expeditions from start to finish in timed visits, with the clock moved on between them. A
 * visit repeats short rounds of claiming tasks, opening sites, staffing and buying levels, and
 * does the longer errands once when they are due. The foreman, racer and trainer share the same
 * hands and notebook, so that a task read here steers what they do. A chapter is opened on arrival
 * and closed before sailing on.
 */
#include "tools/player/test_player.h"

#include "tools/driver/script_command.h"
#include "tools/player/errands.h"
#include "tools/player/way_home.h"

namespace Tools {
namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
constexpr double VISITING_HOURS[] = {8, 12, 17, 21};
// A visit ends when nothing has moved on for so long, and at the latest after the second.
constexpr double PATIENCE_SECONDS = 180;
constexpr double LONGEST_VISIT_SECONDS = 40 * 60;
constexpr double IDLE_SECONDS = 3;
constexpr double HOPELESS_SECONDS = 7 * DAY;
constexpr double CROSSING_SECONDS = 30;

// At 13:30 the next visit is at 17:00, 12600 seconds away. At 22:00 none is left today, so it is
// 24 + 8 - 22 = 10 hours. Exactly on a visiting hour, the one after it is chosen.
double SecondsToNextVisit(double now) {
  const double timeOfDay = std::fmod(now, DAY);
  for (const double hour : VISITING_HOURS) {
    if (hour * HOUR > timeOfDay) return hour * HOUR - timeOfDay;
  }
  return DAY + VISITING_HOURS[0] * HOUR - timeOfDay;
}

void PlayThrough(Session& session, const Arguments& arguments) {
  TestPlayer(session).PlayThrough(RoundToInt(arguments.Number(0)));
}

}  // namespace

void TestPlayer::PlayThrough(int expedition) {
  _hands.View();
  _visitStart = Notes.ChapterStart = _hands.Now();
  ReturnToIsland(_hands);
  // The last chapter is still the finished one when it is compared. With a target of 3, finishing
  // 2 leads on to another round, while finishing 3 sails once more and then stops.
  do {
    PlayExpedition();
  } while (SailOn() && Notes.Chapters.back().Expedition < expedition);
}

int TestPlayer::ExpeditionShown() { return RoundToInt(_hands.Figure(_hands.Find("TopBar/Level"))); }

void TestPlayer::PlayExpedition() {
  Notes.Chapters.push_back({.Expedition = ExpeditionShown()});
  _foreman.BeginExpedition();
  while (!PlayVisit()) {
    if (_hands.Now() > Notes.ChapterStart + HOPELESS_SECONDS) {
      throw ScriptError(fmt::format("A week has not finished expedition {}. The tasks are: {}",
                                    Notes.Chapters.back().Expedition, Text::Join(Notes.Tasks, "; ")));
    }
    LeaveUntilNextVisit();
  }
  CloseChapter();
}

// A new island does not restart the visit's clock, so one visit can span several expeditions. If
// the time is already up on arrival, the loop is skipped and the player leaves first.
bool TestPlayer::PlayVisit() {
  double lastProgress = _hands.Now();
  while (_hands.Now() < std::min(lastProgress + PATIENCE_SECONDS, _visitStart + LONGEST_VISIT_SECONDS)) {
    if (!_session.Logged.Errors.empty())
      throw ScriptError("The game logged: " + _session.Logged.Errors.front());
    ReturnToIsland(_hands);
    if (TendIsland()) lastProgress = _hands.Now();
    if (FinishButton()) return true;
    // The flag is cleared as it is read, so the rounds are done once per arrival or return, and
    // after the island has been tended.
    if (!std::exchange(_roundsAreDue, false)) continue;
    DoTheRounds();
    lastProgress = _hands.Now();
  }
  return false;
}

bool TestPlayer::TendIsland() {
  _foreman.Collect();
  CatchFloatingChest(_hands, Notes);
  const bool claimed = ClaimTasks();
  if (FinishButton()) return true;
  // New tasks may ask for levels, gear or challenges, so these are seen to at once and not left to
  // the next rounds.
  if (claimed) {
    _trainer.Train();
    if (!Notes.TaskWith({"Upgrade gear"}).empty()) _trainer.Outfit();
    if (!Notes.TaskWith({"challenges"}).empty()) _racer.TakeOnChallenges();
  }
  const bool opened = _foreman.OpenNextSite();
  _foreman.Staff(claimed);
  // Levels are bought only when no site was opened, and the player idles only when neither could
  // be done.
  if (!opened && !_foreman.BuyLevels()) _hands.Idle(IDLE_SECONDS);
  // Bought levels do not count as progress; otherwise a visit could go on to its time limit on
  // small purchases alone.
  return claimed || opened;
}

void TestPlayer::DoTheRounds() {
  ClaimCalendar(_hands, Notes);
  TakeFreeChest(_hands, Notes);
  GoScouting(_hands, Notes);
  _racer.TakeOnChallenges();
  _foreman.Staff(true);
  _trainer.Train();
  _trainer.ActivateFamilies();
  if (Notes.Chapters.back().Visits % 2 == 1 || !Notes.TaskWith({"Upgrade gear"}).empty()) _trainer.Outfit();
  if (Notes.Chapters.back().Visits == 1) CountArtifacts(_hands, Notes);
}

bool TestPlayer::ClaimTasks() {
  bool claimed = false;
  // A claim can put another finished task on show, so the button is looked for again until no tap
  // works.
  while (_hands.Tap("TaskPanel/Claim")) {
    _hands.Wait(1.5);
    ReturnToIsland(_hands);
    ReadTasks();
    Notes.Note(Deed::TaskClaimed, Text::Join(Notes.Tasks, "; "));
    claimed = true;
  }
  ReadTasks();
  return claimed;
}

void TestPlayer::ReadTasks() {
  Notes.Tasks.clear();
  for (const Ref<Node>& task : _hands.All("TaskPanel/Description")) Notes.Tasks.push_back(_hands.Text(task));
}

Ref<Node> TestPlayer::FinishButton() {
  const Ref<Node> card = _hands.Find("TaskPanel/EndCard");
  return card ? card : _hands.Find("AllCompleted/Finish");
}

void TestPlayer::CloseChapter() {
  Chapter& chapter = Notes.Chapters.back();
  // The next chapter starts at this same moment, so the crossing counts towards the next
  // expedition.
  chapter.Seconds = _hands.Now() - std::exchange(Notes.ChapterStart, _hands.Now());
  // The time away is reset for the next chapter as it is taken off.
  chapter.ScreenSeconds = chapter.Seconds - std::exchange(_secondsAway, 0);
  for (const auto& [site, runner] : Notes.Crew) chapter.CrewLevel += Notes.Levels[runner];
  // The divisor is at least 1, so an empty crew gives a mean of 0.
  chapter.CrewLevel /= std::max(1, Count(Notes.Crew));
}

bool TestPlayer::SailOn() {
  _hands.Wait(2);
  if (!_hands.Tap(FinishButton()) || !_hands.TapSoon("EndExpeditionDialog/Confirm"))
    throw ScriptError("The expedition's end cannot be confirmed");
  // The map takes the player to the next island by itself.
  for (double waited = 0; waited < CROSSING_SECONDS && !_hands.Find("ExpeditionIntroDialog"); ++waited) {
    if (_hands.Find("RewardBackdrop") || _hands.Find("StoryDialogs")) AnswerPrompts(_hands);
    _hands.Wait(1);
  }
  ReturnToIsland(_hands);
  _roundsAreDue = true;
  // The same number as before means that there was no further island to sail to.
  return ExpeditionShown() > Notes.Chapters.back().Expedition;
}

// Every other time the game is closed, and not only put away.
void TestPlayer::LeaveUntilNextVisit() {
  const double seconds = SecondsToNextVisit(_hands.Now());
  Notes.Remark(fmt::format("Leaving at {} a second, with {} scrolls: {}",
                           _hands.Text(_hands.Find("ExpeditionDialog/Rate")),
                           _hands.Text(_hands.Find("TopBar/Soft")), Text::Join(Notes.Tasks, "; ")));
  // The first leave only puts the game away, the second closes it, and so on by turns.
  if (++_visits % 2 == 0) _session.Quit();
  _session.Away(seconds);
  _hands.Wait(1);
  _secondsAway += seconds;
  _visitStart = _hands.Now();
  _roundsAreDue = true;
  ++Notes.Chapters.back().Visits;
  _racer.BeginVisit();
}

REGISTER_SCRIPT_COMMAND("play through", "EXPEDITION: has the test player play until it has finished that one",
                        PlayThrough);

}  // namespace Tools

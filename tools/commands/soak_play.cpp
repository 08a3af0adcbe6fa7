// Has the test player finish the campaign, and holds its diary against what the campaign is meant to be.

#include <CLI/CLI.hpp>

#include "engine/base/log_sinks.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "tools/commands/soak.h"
#include "tools/player/test_player.h"

namespace Tools {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
// Complaints holds the time of each expedition against these bounds. The first has a much lower
// ceiling, 15 minutes, than the 72 hours of the others.
constexpr double SHORTEST_SECONDS = 8 * MINUTE;
constexpr double LONGEST_FIRST_SECONDS = 15 * MINUTE;
constexpr double LONGEST_SECONDS = 72 * HOUR;

// Switches from minutes to hours at two hours: 5400 seconds read "90 min" and 7200 read "2 h".
std::string Duration(double seconds) {
  return seconds < 2 * HOUR ? fmt::format("{:.0f} min", seconds / MINUTE)
                            : fmt::format("{:.0f} h", seconds / HOUR);
}

int Total(const std::vector<Chapter>& diary, Deed deed) {
  int total = 0;
  for (const Chapter& chapter : diary) total += chapter.CountOf(deed);
  return total;
}

// Counts up from 0 to FreeChest, so it relies on the enumeration having no gaps and on FreeChest
// staying last; a deed added after it would be missing from the totals and the complaints.
std::vector<Deed> AllDeeds() {
  std::vector<Deed> deeds;
  for (int deed = 0; deed <= static_cast<int>(Deed::FreeChest); ++deed)
    deeds.push_back(static_cast<Deed>(deed));
  return deeds;
}

// Prints a Markdown table with a row for each chapter, then the total of every deed on one line.
// The heading, the rule below it and the row format must keep the same number of columns.
void PrintDiary(const std::vector<Chapter>& diary) {
  fmt::print(
      "| Expedition | Time | Visits | At the screen | Races won | Lost | Won after training | Sites paid for "
      "| Crew level |\n");
  fmt::print("|---|---|---|---|---|---|---|---|---|\n");
  for (const Chapter& chapter : diary) {
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {:.0f} |\n", chapter.Expedition,
               Duration(chapter.Seconds), chapter.Visits, Duration(chapter.ScreenSeconds),
               chapter.CountOf(Deed::RaceWon), chapter.CountOf(Deed::RaceLost),
               chapter.CountOf(Deed::Comeback), chapter.CountOf(Deed::SitePaidFor), chapter.CrewLevel);
  }
  for (const Deed deed : AllDeeds())
    fmt::print("{} {}{}", EnumName(deed), Total(diary, deed), deed == AllDeeds().back() ? "\n" : ", ");
}

// Lists what is wrong with the diary; an empty list means a pass. The time limits hold for any
// run, but the checks after them make sense only for one meant to reach the end.
std::vector<std::string> Complaints(const std::vector<Chapter>& diary, bool isWhole) {
  std::vector<std::string> complaints;
  for (const Chapter& chapter : diary) {
    // So 20 minutes is too long for expedition 1 but fine for expedition 2, while 5 minutes is too
    // short for either.
    const double longest = chapter.Expedition == 1 ? LONGEST_FIRST_SECONDS : LONGEST_SECONDS;
    if (chapter.Seconds < SHORTEST_SECONDS || chapter.Seconds > longest)
      complaints.push_back(
          fmt::format("Expedition {} takes {}", chapter.Expedition, Duration(chapter.Seconds)));
  }
  // A run stopped early by --until may rightly lack later expeditions and some deeds.
  if (!isWhole) return complaints;
  // Expeditions are numbered from 1, so the last chapter's number has to equal how many there are.
  if (diary.back().Expedition != Count(Zund::ExpeditionsManager::Instance->Expeditions))
    complaints.push_back(fmt::format("There is no way on from expedition {}", diary.back().Expedition));
  for (const Deed deed : AllDeeds()) {
    if (Total(diary, deed) == 0) complaints.push_back("It never came to " + EnumName(deed));
  }
  return complaints;
}

}  // namespace

// Plays, judges the diary and prints it. The run fails on any complaint and also on any error that
// the session logged, even if the campaign was finished.
int SoakPlay(int argc, char** argv) {
  SessionOptions options;
  // Means that no end was given; the same value later tells Complaints that the run was a whole
  // one.
  int last = INT_MAX;
  bool verbose = false;
  std::string picture;
  CLI::App parser("Has a test player finish the campaign, and prints its time for each expedition.",
                  "./dev soak play");
  parser.add_option("--seed", options.Seed, "The seed of all chance");
  parser.add_option("--until", last, "The last expedition to finish");
  parser.add_option("--data", options.DataFolder, "A data folder to keep, or to play on from");
  parser.add_option("--shot", picture, "Where to save a picture of the screen at the end");
  parser.add_flag("--verbose", verbose, "Print all that the player does");
  CLI11_PARSE(parser, argc, argv);

  const TerminalLog log(LogLevel::Warning);
  Session session(options);
  // Has to come before play begins: without it the launch hook in island_commands.cpp would finish
  // a new player's comic by itself, and the player would not go through it.
  session.Run("comic");
  TestPlayer player(session);
  player.Notes.IsReadAloud = verbose;
  std::vector<std::string> complaints;
  try {
    player.PlayThrough(last);
    complaints = Complaints(player.Notes.Chapters, last == INT_MAX);
  } catch (const ScriptError& error) {
    // A player that gets stuck becomes a complaint instead of ending the command, so the picture
    // and the diary up to that point still come out. The checks of Complaints are passed over in
    // that case.
    complaints.push_back(error.what());
  }
  // Taken before quitting, while there is still a screen to picture.
  if (!picture.empty()) session.Run("shot " + picture);
  session.Quit();
  PrintDiary(player.Notes.Chapters);
  for (const std::string& complaint : complaints) fmt::print("FAILED: {}\n", complaint);
  return complaints.empty() && session.Logged.Errors.empty() ? 0 : 1;
}

}  // namespace Tools

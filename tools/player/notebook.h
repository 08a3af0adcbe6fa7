#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tools {

// What the diary counts.
enum class Deed {
  TaskClaimed,
  SitePaidFor,
  RaceWon,
  RaceLost,
  // A race that was lost, and won after the team had been improved.
  Comeback,
  ChallengeWon,
  RunnerLevel,
  RunnerTier,
  GearEquipped,
  GearUpgraded,
  FamilyActivated,
  ArtifactFound,
  ScoutsReturned,
  DoorOpened,
  CalendarClaimed,
  ChestCaught,
  FreeChest,
};

// One expedition of the diary.
struct Chapter {
  int Expedition = 0;
  // From arrival to the last task, and how much of that was spent at the screen.
  double Seconds = 0;
  double ScreenSeconds = 0;
  int Visits = 1;
  // The mean level of the runners at work when it ended.
  double CrewLevel = 0;
  std::map<Deed, int> Deeds;

  int CountOf(Deed deed) const { return Deeds.contains(deed) ? Deeds.at(deed) : 0; }
};

// What the test player remembers of what it has seen and done.
class Notebook {
 public:
  // The diary
  void Note(Deed deed, std::string_view detail = "");
  void Remark(std::string_view text) const;
  std::vector<Chapter> Chapters;
  // Whether notes and remarks are printed as they are made.
  bool IsReadAloud = false;
  double ChapterStart = 0;

  // The tasks on show, as they are worded
  // The first that has all the pieces in it; empty when none does.
  std::string TaskWith(std::initializer_list<std::string_view> pieces) const;
  std::vector<std::string> Tasks;

  // The runners, named as they are shown
  bool IsInCrew(const std::string& runner) const;
  // By site number. It outlasts an expedition, as the same runners will work on the next.
  std::map<int, std::string> Crew;
  std::map<std::string, int> Levels;
  // Counts up with everything that makes the runners stronger.
  int Strength = 0;
};

// "Wren Tallow", from a node's name or the key of a portrait.
std::string RunnerNamed(std::string_view nameOrPortrait);

}  // namespace Tools

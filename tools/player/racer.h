#pragma once

#include "tools/player/hands.h"
#include "tools/player/notebook.h"

namespace Tools {

// The test player at the races. A lost race is tried again only with a stronger team, or on a later visit.
class Racer {
 public:
  Racer(Hands& hands, Notebook& notes) : _hands(hands), _notes(notes) {}

  bool IsWorthTrying(const std::string& race) const;
  // From the tap that opens the race's setup back to the island; true when it is won.
  bool Run(const std::string& race);
  // Collects the daily reward and climbs the ladder as far as the team can.
  void TakeOnChallenges();
  void BeginVisit() { ++_visit; }

 private:
  struct Loss {
    int Strength, Visit;
  };

  void PickTeam();
  bool WatchRace();
  // Its name; empty when no challenge is worth trying.
  std::string StartChallenge();
  std::string StartChallengeOfTheme();

  Hands& _hands;
  Notebook& _notes;
  int _visit = 0;
  std::map<std::string, Loss> _losses;
  // The expedition in which a challenge was last won short of three stars.
  std::map<std::string, int> _wonIn;
};

}  // namespace Tools

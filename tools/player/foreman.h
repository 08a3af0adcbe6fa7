#pragma once

#include "tools/player/island_map.h"
#include "tools/player/racer.h"

namespace Tools {

// The test player on the island: it collects, opens and staffs the sites, and buys their cheapest levels,
// favouring a site that a task names.
class Foreman {
 public:
  Foreman(Hands& hands, Notebook& notes, Racer& racer) : _hands(hands), _notes(notes), _racer(racer) {}

  void BeginExpedition();
  void Collect();
  // True when it has opened a site.
  bool OpenNextSite();
  // A site for which nobody was free is looked at again only when there may be `newcomers`.
  void Staff(bool newcomers);
  // False when it could buy nothing.
  bool BuyLevels();

 private:
  // As last seen
  struct Site {
    std::string Name;
    double LevelPrice = 0;
    bool IsStaffed = false;
    bool FoundNobody = false;
  };

  void StaffSite(int number, const std::string& wanted);
  std::string RunnerWantedAt(const Site& site) const;
  int BuyLevelsOf(int number, double priceLimit);
  bool IsSavingUp();
  double Points();

  Hands& _hands;
  Notebook& _notes;
  Racer& _racer;
  IslandMap _map{_hands};
  std::vector<Site> _sites;
  double _unlockPrice = 0;
  bool _sweepsUp = false;
};

}  // namespace Tools

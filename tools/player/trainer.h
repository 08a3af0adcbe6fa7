#pragma once

#include "tools/player/hands.h"
#include "tools/player/notebook.h"

namespace Tools {

// The test player on the runner screens. It keeps the working runners level with each other, unless a task
// names one, and promotes whoever has the tokens. Each errand ends on the island.
class Trainer {
 public:
  Trainer(Hands& hands, Notebook& notes) : _hands(hands), _notes(notes) {}

  void Train();
  // Gives the crew the rarest free gear, upgrades it and sells the rest.
  void Outfit();
  void ActivateFamilies();

 private:
  struct Card {
    std::string Name;
    int Level = 0;
    bool CanLevelUp = false;
    bool CanTierUp = false;
  };

  bool OpenRoster();
  Card Read(const Ref<Node>& card);
  // Opens the sheet of each runner that is `wanted`, and closes it after `work`.
  void WorkOn(const std::function<bool(const Card&)>& wanted, const std::function<void(const Card&)>& work);
  // The level that each is to reach next.
  std::map<std::string, int> Plan(const std::vector<Card>& cards) const;
  void TierUp(const std::string& runner);
  void LevelUp(const std::string& runner, int level);
  void FillSlot(const std::string& runner);
  void SellSpares();

  Hands& _hands;
  Notebook& _notes;
};

}  // namespace Tools

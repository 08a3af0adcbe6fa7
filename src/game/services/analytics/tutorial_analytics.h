#pragma once

#include "game/game.h"

namespace Zund {

// Turns the completion of chosen tutorials into funnel events.
class TutorialAnalytics final : public Component {
 public:
  static void Describe(Fields<TutorialAnalytics>& fields);

 private:
  void OnEnable() override;
  void TutorialCompleted(const std::string& id);

  // Its completion reports how many sessions the player has had.
  std::string LastTutorial;
  // In funnel order.
  std::vector<std::string> TutorialCheckPoints;
  std::string EndTutorialCheckpoint;
};

}  // namespace Zund

#pragma once

#include "tools/player/foreman.h"
#include "tools/player/trainer.h"

namespace Tools {

// Plays the game as a keen but unhurried person would, by the screen alone. It pays nothing, watches no video
// and spends no gems. It visits four times a day, and stays for as long as tasks keep being done.
class TestPlayer {
 public:
  explicit TestPlayer(Session& session) : _session(session), _hands(session) {}

  // Plays until it has finished that expedition, or the last one. Throws ScriptError when the game logs an
  // error or an expedition cannot be finished.
  void PlayThrough(int expedition = INT_MAX);

  Notebook Notes;

 private:
  void PlayExpedition();
  // True once the expedition can be finished.
  bool PlayVisit();
  void DoTheRounds();
  // True when something has moved on.
  bool TendIsland();
  bool ClaimTasks();
  void ReadTasks();
  Ref<Node> FinishButton();
  void CloseChapter();
  // False on the last island.
  bool SailOn();
  void LeaveUntilNextVisit();
  int ExpeditionShown();

  Session& _session;
  Hands _hands;
  Racer _racer{_hands, Notes};
  Foreman _foreman{_hands, Notes, _racer};
  Trainer _trainer{_hands, Notes};
  double _visitStart = 0;
  double _secondsAway = 0;
  int _visits = 0;
  bool _roundsAreDue = false;
};

}  // namespace Tools

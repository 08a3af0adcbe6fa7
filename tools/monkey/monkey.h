#pragma once

#include <fstream>

#include "tools/driver/session.h"

namespace Tools {

enum class MonkeyStart { Fresh, MidGame, Late };

// Abuses the game at random: touches, keys, absences, clock changes, network losses and relaunches, with now
// and then a windfall that takes it further than its own play would. Each action is a line of a script, which
// is on disk before it is played, so `./dev drive --seed SEED SCRIPT` replays a run up to its crash.
class Monkey {
 public:
  // The session must be unused. Its seed is the monkey's too.
  Monkey(Session& session, const std::filesystem::path& script);

  // Plays that many actions, between and after which the test player must find its way back to the island.
  // Throws ScriptError at an exception, a logged error, an impossible balance or a dead end.
  void Abuse(MonkeyStart start, int actions);

  // How often it aimed at each control, by path without digits.
  const std::map<std::string, int>& Touched() const { return _touched; }

 private:
  void Play(const std::string& line);

  // Each gives an action as script.
  std::string NextAction();
  std::string Tap();
  std::string TapAnywhere();
  std::string TapTwice();
  std::string TapTwoAtOnce();
  std::string Drag();
  std::string DragOnto();
  std::string Hold();
  std::string Pinch();
  std::string Back();
  std::string Pause();
  std::string Wait();
  std::string GoAway();
  std::string ShiftClock();
  std::string SwitchNetwork();
  std::string Relaunch();
  std::string GoHome();
  std::string Windfall();

  // "X Y" of a control, by preference one that it has seldom touched.
  std::string Aim();
  std::string Anywhere();
  // As likely in one order of magnitude as in another.
  double Between(double least, double most);
  bool OneIn(int times) { return _chance.Int(0, times) == 0; }

  Session& _session;
  std::ofstream _script;
  RandomStream _chance;
  std::map<std::string, int> _touched;
  std::string _aimedAt;
};

}  // namespace Tools

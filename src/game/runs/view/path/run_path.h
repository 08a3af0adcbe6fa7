#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Camera;
}

namespace Zund {

class RunObject;
class RunTrap;
struct RunTheme;

// One team's path: pooled floor tiles, traps and portals, in ascending z.
class RunPath {
 public:
  explicit RunPath(TeamType team) : _team(team) {}

  // The course of a run

  // Lays the start portal, and plain floor up to the front limit. The theme must outlast the run.
  void Fill(const RunTheme& theme);
  void Scroll(float distance);
  // Takes away what lies behind the back limit.
  void DropPassed();
  // Adds at most one piece. An interval of 0 lays no traps.
  void Grow(int trapDistanceInterval);
  // Replaces what the camera cannot see yet with plain floor and the exit portal.
  void AddExit(const Camera& camera);
  void Clear();

  // Its end

  // The largest float while the path is empty.
  float LastZ() const;
  // False before AddExit.
  Ref<RunObject> Exit() const { return _exit; }

  // Its traps

  const std::vector<Ref<RunTrap>>& Traps() const { return _traps; }
  // The first one beyond z, if any.
  Ref<RunTrap> NextTrap(float z) const;
  // Breaks the next unbroken ones beyond z; those that are not there yet will come broken.
  void DestroyTraps(int count, float z);
  void BreakTrapsTouchedFrom(float z);

 private:
  Ref<RunObject> Place(const std::string& name, float z);
  Ref<RunObject> Append(const std::string& name);
  void AppendTrap();
  void Remove(int index);

  TeamType _team;
  const RunTheme* _theme = nullptr;
  std::vector<Ref<RunObject>> _runObjects;
  std::vector<Ref<RunTrap>> _traps;
  Ref<RunObject> _exit;
  // The length laid since the run started.
  int _accumulatedDistance = 0;
  int _trapsToDestroy = 0;
};

}  // namespace Zund

/*
 * Keeps one team's row of pooled pieces in ascending z: Grow adds at the far end, DropPassed takes
 * from the near end, and Scroll moves what lies between. Fill must come first, as it sets the
 * theme and lays the piece from which Append measures. Traps stand in a second list as well, which
 * Remove keeps in step with the first.
 */
#include "game/runs/view/path/run_path.h"

#include "engine/render/camera.h"
#include "game/runs/view/path/run_trap.h"
#include "game/runs/view/run_stage.h"
#include "game/runs/view/run_theme.h"

namespace Zund {
namespace {

using namespace RunStage;

constexpr float BREAKING_REACH = 1;

// The nominal length by which Append spaces pieces, in contrast to the measured GetLength that
// Fill uses. Portals count as floor.
float LengthOf(const Ref<RunObject>& piece) { return piece.As<RunTrap>() ? TRAP_LENGTH : FLOOR_LENGTH; }

bool Sees(const Camera& camera, const RunObject& piece) {
  const Vec3 eye = camera.GetNode()->Position();
  const Vec3 middle = piece.GetNode()->Position();
  const Vec3 left = middle - Axis::RIGHT;
  // Tests the piece's origin or a point to its left, whichever is nearer to the camera. Viewport
  // coordinates run from 0 to 1 across the screen.
  const Vec3 seen =
      camera.WorldToViewport(glm::distance(eye, middle) < glm::distance(eye, left) ? middle : left);
  return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
}

}  // namespace

void RunPath::Fill(const RunTheme& theme) {
  _theme = &theme;
  float z = theme.StartPortalZPosition;
  z += Place(theme.PortalStart, z)->GetLength();
  while (z < theme.FrontLimit()) z += Place(theme.FloorTileNames.at(0), z)->GetLength();
}

void RunPath::Scroll(float distance) {
  for (const auto& piece : _runObjects) MoveAlong(*piece, -distance);
}

void RunPath::DropPassed() {
  while (Count(_runObjects) > 1 && ZOf(*_runObjects.front()) < _theme->BackLimit()) Remove(0);
}

void RunPath::Grow(int trapDistanceInterval) {
  // With an interval of 5, a floor brings the total to 4, and 4 + 1 divides by 5, so a trap of
  // length 1 follows and makes it 5. The test for 0 comes first because a remainder by 0 is
  // undefined.
  const bool isTrapDue = trapDistanceInterval != 0 && (_accumulatedDistance + 1) % trapDistanceInterval == 0;
  // With a front limit of 10, a trap needs LastZ below 9 and a floor below 6, so a due trap that
  // has no room is not replaced by a floor. On an empty path LastZ is huge and nothing is added.
  if (isTrapDue && LastZ() < _theme->FrontLimit() - TRAP_LENGTH) {
    AppendTrap();
  } else if (LastZ() < _theme->FrontLimit() - FLOOR_LENGTH) {
    Append(_theme->GetRandomFloor());
  }
}

void RunPath::AddExit(const Camera& camera) {
  float removedLength = 0;
  // Works back from the far end and stops at the first piece in view, at one that has reached z 0,
  // or at the last one left, which Append needs.
  while (Count(_runObjects) > 1 && LastZ() > 0 && !Sees(camera, *_runObjects.back())) {
    removedLength += LengthOf(_runObjects.back());
    Remove(Count(_runObjects) - 1);
  }
  // Two floors and a trap removed make 9, and 9 / 4 rounds to 2 tiles, so the exit stands about
  // where the old path ended.
  const auto tiles = static_cast<int>(RoundHalfEven(removedLength / FLOOR_LENGTH));
  for (int i = 0; i < tiles; ++i) Append(_theme->GetRandomFloor());
  _exit = Append(_theme->PortalEnd);
}

void RunPath::Clear() {
  while (!_runObjects.empty()) Remove(Count(_runObjects) - 1);
  _exit = nullptr;
  _accumulatedDistance = 0;
  _trapsToDestroy = 0;
}

float RunPath::LastZ() const {
  return _runObjects.empty() ? std::numeric_limits<float>::max() : ZOf(*_runObjects.back());
}

Ref<RunTrap> RunPath::NextTrap(float z) const {
  return FirstWhere(_traps, [z](const Ref<RunTrap>& trap) { return ZOf(*trap) > z; });
}

void RunPath::DestroyTraps(int count, float z) {
  for (const auto& trap : _traps) {
    // Traps are listed in ascending z, so the nearest ones beyond z use up the count first.
    if (count <= 0 || trap->IsBroken || ZOf(*trap) <= z) continue;
    trap->Break();
    --count;
  }
  // If 3 are to break and two whole ones lie ahead, 1 is carried over to AppendTrap. A negative
  // count must not reduce what is already owed.
  _trapsToDestroy += std::max(count, 0);
}

void RunPath::BreakTrapsTouchedFrom(float z) {
  for (const auto& trap : _traps) {
    const float ahead = ZOf(*trap) - z;
    // Traps without a broken version stay whole here, whereas DestroyTraps breaks them too.
    if (ahead >= 0 && ahead <= BREAKING_REACH && trap->HasBrokenVersion() && !trap->IsBroken) trap->Break();
  }
}

Ref<RunObject> RunPath::Place(const std::string& name, float z) {
  return _runObjects.emplace_back(Take(name, {0, HeightOf(_team), z})->Get<RunObject>());
}

Ref<RunObject> RunPath::Append(const std::string& name) {
  // The z is worked out before Place adds the new piece, so it still refers to the previous one.
  const Ref<RunObject> piece = Place(name, LastZ() + LengthOf(_runObjects.back()));
  _accumulatedDistance += RoundToInt(LengthOf(piece));
  return piece;
}

void RunPath::AppendTrap() {
  const Ref<RunTrap> trap = _traps.emplace_back(Append(_theme->GetRandomTrap()).As<RunTrap>());
  // Init must come before Break: a pooled trap may still be broken from its last use, and Init
  // would undo a break made earlier.
  trap->Init();
  if (_trapsToDestroy <= 0) return;
  trap->Break();
  --_trapsToDestroy;
}

void RunPath::Remove(int index) {
  // This copy keeps the piece at hand after its entry is erased. For a piece that is no trap, the
  // erase from the trap list finds nothing.
  const Ref<RunObject> piece = _runObjects[index];
  _runObjects.erase(_runObjects.begin() + index);
  std::erase(_traps, piece);
  GiveBack(*piece);
}

}  // namespace Zund

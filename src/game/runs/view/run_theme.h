#pragma once

#include "game/game.h"
#include "game/runs/race/run_controller.h"

namespace Zund {

// A trap and its other looks, by their pool names.
struct TrapGroup {
  static void Describe(Fields<TrapGroup>& fields);

  // The base trap and each variation are equally likely.
  const std::string& GetTrap() const;

  std::string Name;
  std::vector<std::string> Variations;
};

// One row of scenery along the path.
struct RunObjectGroup {
  enum class TargetSlotType { INNER = 0, MIDDLE = 1, OUTER = 2 };

  static void Describe(Fields<RunObjectGroup>& fields);

  std::string GetRandomObject() const;
  Vec3 GetRandomPositionVariation() const;
  Quat GetRandomRotationVariation() const;
  float GetRandomSeparation() const { return Random::Float(MinSeparationDistance, MaxSeparationDistance); }

  std::string Name;
  std::vector<std::string> AssetNames;
  // Its objects stand in the free slots of other groups, which must be listed before it.
  bool NeedsSlot = false;
  float MinSeparationDistance = 0;
  float MaxSeparationDistance = 0;
  // Sideways and upwards.
  Vec2 PositionOffsetFromPath{0};
  // Where the row begins, from the back limit.
  float InitialZOffset = 0;
  // How far each axis may stray either way; the rotation in degrees.
  Vec3 PositionVariation{0};
  Vec3 RotationVariation{0};

  // Notes for designers, which the run does not read
  bool FrontSlotIsInner = false;
  std::vector<std::string> CompatibleSlotGroups;
  std::vector<TargetSlotType> CompatibleSlotTypes;
  RunController::ColorConfiguration ColorConfiguration;
};

// What the runs of one theme are built from: a file of content/lists/run_themes/. Names are the 3D pool's.
struct RunTheme {
  static void Describe(Fields<RunTheme>& fields);

  std::string GetRandomFloor() const;
  const std::string& GetRandomTrap() const;
  // Things leave the stage behind the one, and it is kept filled up to the other.
  float BackLimit() const { return Limits.x; }
  float FrontLimit() const { return Limits.y; }

  std::string Name;
  float StartPortalZPosition = -15;
  Vec2 Limits{-15, 10};
  std::string ThemeSoundName;
  std::string PortalStart;
  std::string PortalEnd;
  std::vector<std::string> FloorTileNames;
  std::vector<TrapGroup> TrapNames;
  std::vector<RunObjectGroup> Configurations;
  std::vector<std::string> SkyboxNames;
};

}  // namespace Zund

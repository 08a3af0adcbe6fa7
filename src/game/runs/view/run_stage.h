#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

// The place where a run is shown. Each team has a straight path along +z at x = 0, and stands still while
// the path scrolls towards it.
namespace Zund::RunStage {

inline constexpr float TRAP_LENGTH = 1;
inline constexpr float FLOOR_LENGTH = 4;
inline constexpr float RUNNERS_SEPARATION = 1;
inline constexpr float LANE_WIDTH = 0.5f;
inline constexpr float MONSTER_DISTANCE_TO_LAST_RUNNER = 0.9f;
inline constexpr float ENEMY_TEAM_Y_OFFSET = 100;

inline float HeightOf(TeamType team) { return team == TeamType::ENEMY ? ENEMY_TEAM_Y_OFFSET : 0; }
// How far a moving path scrolls in this frame.
float FrameStep();

inline float ZOf(const Component& thing) { return thing.GetNode()->Position().z; }
void MoveAlong(const Component& thing, float distance);

// An active object of the 3D pool, unturned and where the team cameras see it. Throws for an unknown name.
Ref<Node> Take(const std::string& name, Vec3 localPosition, Ref<Node> parent = nullptr);
void GiveBack(const Component& thing);

}  // namespace Zund::RunStage

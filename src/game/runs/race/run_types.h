#pragma once

namespace Zund {

enum class RunState {
  RUNNING = 0,
  PLAYER_WON = 1,
  PLAYER_LOST = 2,
  ENEMY_WON = 3,
  ENEMY_LOST = 4,
  PREPARATIION = 5,
  NONE = 6,
};

inline bool HasPlayerWon(RunState state) {
  return state == RunState::PLAYER_WON || state == RunState::ENEMY_LOST;
}
inline bool HasPlayerLost(RunState state) {
  return state == RunState::PLAYER_LOST || state == RunState::ENEMY_WON;
}

enum class TeamType { PLAYER = 0, ENEMY = 1 };

inline TeamType OtherTeam(TeamType team) {
  return team == TeamType::PLAYER ? TeamType::ENEMY : TeamType::PLAYER;
}

// How a runner gets past a trap.
enum class TrapType { SLIDE = 0, DODGE_LEFT = 1, JUMP = 2, DODGE_RIGHT = 3 };

// The panel manager of the setup, in-run and result screens, and the audio group of a run's sounds.
inline constexpr int RUN_PANELS = 3;
inline constexpr int RUN_SOUNDS = 1;

}  // namespace Zund

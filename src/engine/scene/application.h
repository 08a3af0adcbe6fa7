#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

struct LaunchOptions {
  // Searched in order for each content file: what is authored, then what the build generates.
  std::vector<std::filesystem::path> ContentFolders;
  // Where this launch may write.
  std::filesystem::path DataFolder;
  std::string Version = "0.0.0";
  uint64_t Seed = 1;
  // The wall clock at launch in Unix seconds, for a repeatable play: it then advances with real time, and
  // the local zone is UTC. Without it the system's clock and zone are used.
  std::optional<double> SimulatedClock;
  Vec2 ScreenSize{540, 960};
  bool DeveloperBuild = false;
};

// The moments of a frame at which the engine's other parts do their work. A whole frame is: Input, posted
// calls and load completions, starts, updates, routines and delayed calls, tweens, Animation, late
// updates, Effects, Layout, end-of-frame routines, destruction. Whoever steps the application draws next.
enum class FramePhase { Input, Animation, Effects, Layout };

// One launch. It owns the scenes, the clocks, the assets and all launch state, so a process can end it and
// launch again. Only one exists at a time. It has no loop of its own: a window or a test steps it.
class Application {
 public:
  explicit Application(LaunchOptions options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  static Application& Current();
  static bool Exists();
  const LaunchOptions& Options() const;

  // For the host
  // Runs one frame that took `realSeconds`; nothing but the real clock advances while paused.
  void Step(double realSeconds);
  // Loses focus and goes to the background.
  void Pause();
  // Comes back after `secondsAway` that no Step has counted.
  void Resume(double secondsAway = 0);
  void SetFocused(bool focused);
  // Tells the components, then runs posted calls until none is left or a bound is reached, so that a
  // write that has begun can finish.
  void Quit();
  // Moves a simulated wall clock, as the device's owner might.
  void ShiftWallClock(double seconds);

  // For the game
  bool IsPaused() const;
  bool IsFocused() const;
  bool IsQuitting() const;
  // Asks the host to quit after this frame.
  void RequestQuit();
  bool IsQuitRequested() const;

  Event<>& On(FramePhase phase);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Engine

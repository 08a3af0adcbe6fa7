#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

// One tween or sequence, and how it moves along its timeline.
struct Detail::TweenState {
  struct Entry {
    double At = 0;
    std::shared_ptr<TweenState> Tween;
    Action Callback = {};
    bool Passed = false;
  };

  double TotalSeconds() const;
  bool HasLostOwnerOrTarget() const;
  // Reads the start value, once.
  void Prepare();
  // Moves to `position` seconds after the delay. True when that is the end.
  bool Seek(double position);
  void Complete();

  // Read by every step, so kept together
  bool Ended = false;
  bool Nested = false;
  bool Paused = false;
  bool Unscaled = false;
  bool Prepared = false;
  bool Begun = false;
  bool IsSequence = false;
  bool HasCallbacks = false;
  Ease Easing = Ease::OutQuad;
  LoopMode Mode = LoopMode::Restart;
  int LoopCount = 1;
  float Overshoot = DEFAULT_OVERSHOOT;
  int64_t Loop = 0;
  float Speed = 1;
  double Seconds = 0;
  double Delay = 0;
  double Elapsed = 0;
  Liveness OwnerLife;
  Liveness TargetLife;
  Ref<Node> ActiveNode;
  TweenValue From{0};
  TweenValue To{0};
  std::function<void(const TweenValue&)> Write;
  Curve EaseCurve;

  std::function<TweenValue()> Read;
  const Entity* Target = nullptr;
  bool Relative = false;
  // The values are angles, each to be reached by the shorter way.
  bool ShortestTurn = false;
  std::string Id;
  Action OnStart;
  Action OnUpdate;
  Action OnLoopComplete;
  Action OnComplete;
  // A sequence's, in order of time.
  std::vector<Entry> Entries;
  double LastAppendAt = 0;

 private:
  void BeginNextLoop();
  void Show(double secondsIntoLoop);
  void PlayEntries(double position);
  // The earliest callback or end on the way to `position`, or `position` itself.
  double NextMoment(double position) const;
  void PlayEntriesUpTo(double position);
  void RewindEntries(double position);
};

// Steps the launch's tweens.
class TweenRunner {
 public:
  static TweenRunner& Current();

  std::shared_ptr<Detail::TweenState> Start(const Entity& owner, const Entity& target);
  Sequence StartSequence(const Entity& owner);
  void Step();
  // Those that are not part of a sequence.
  std::vector<std::shared_ptr<Detail::TweenState>> Running(
      const std::function<bool(const Detail::TweenState&)>& test) const;

 private:
  std::vector<std::shared_ptr<Detail::TweenState>> _tweens;
};

}  // namespace Engine

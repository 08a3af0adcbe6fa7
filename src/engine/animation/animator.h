#pragma once

#include "engine/core.h"

namespace Engine {

class Animation;
class ChannelBinding;

// Plays the states of an Animation on its node and the nodes below it:
//   "Animator": { "animation": "cast/bird", "speed": 1, "unscaled": false }
// Once enabled it plays the animation's start state, unless it was given another while off. What a state
// changes goes back to how it was when another state takes over or the animator is disabled; a state that
// has ended holds its last pose.
class Animator final : public Component {
 public:
  static void Describe(Fields<Animator>& fields);

  Animator();
  ~Animator() override;

  void SetAnimation(std::shared_ptr<Animation> animation);

  // Playing. The pose shows at once; an unknown state is logged as an error.
  // `normalizedTime` is a fraction of the state's length.
  void Play(std::string_view state, float normalizedTime = 0);
  // Blends into the state over this fraction of its length.
  void CrossFade(std::string_view state, float fraction);
  // Plays a state from its beginning, looping or not whatever the animation says.
  void PlayClip(std::string_view state, bool loop);
  // Leaves the state and puts back all that it changed.
  void Stop();
  // Forgets the parameters and starts again from the start state.
  void Rebind();

  // Parameters, which the transitions read once a frame. A trigger waits until one of them uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const { return _parameters.GetOr(name); }

  // What it is doing
  bool HasState(std::string_view state);
  std::vector<std::string> StateNames();
  // Empty when there is none.
  const std::string& CurrentState() const { return _stateName; }
  // Passes 1 only in a loop.
  float NormalizedTime() const;
  // The clips that it plays; none before it is bound.
  const Animation* Clips() const { return _animation.get(); }

  // For the content check: throws DataError for a track or an event that finds nothing in this tree.
  void Verify();

  float Speed = 1;
  // Follows real time, for what moves while the game clock stands still.
  bool Unscaled = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool Bind();
  bool Enter(std::string_view state, float normalizedTime, float fadeSeconds);
  void PlayFromStart(const std::string& state) { Play(state); }
  void FireTrigger(const std::string& name) { SetTrigger(name); }
  void Advance();
  void FollowTransitions();
  void RaiseEvents(double from, double to);
  void ShowPose();
  Actions ActionsOf(const Value& call) const;

  Asset<Animation> Source;

  std::shared_ptr<Animation> _animation;
  std::vector<ChannelBinding> _bindings;
  TextMap<float> _parameters;
  std::set<std::string, std::less<>> _triggers;
  std::string _stateName;
  // The channels that the state before drove and this one does not, on their way back to rest.
  std::vector<size_t> _leaving;
  double _time = 0;
  float _fadeLength = 0;
  float _fadeTime = 0;
  bool _loop = false;
  bool _ended = false;
  // Counts changes of state, so that a step notices when a handler has made one.
  int _changes = 0;
};

}  // namespace Engine

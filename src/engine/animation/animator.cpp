/*
 * Moves the current state along once a frame and writes its pose to the tree through channel
 * bindings. Advance first follows the transitions, then steps the time, shows the pose, raises the
 * events that fell due and at the end goes on to the next state. A state is entered through Enter
 * and left for none through Stop, and both raise _changes. Since showing a pose or raising an
 * event can run code that changes the state, the steps compare that counter before they go on. The
 * bindings stand in the same order as the animation's channels, so a track's channel index finds
 * its binding.
 */
#include "engine/animation/animator.h"

#include "engine/animation/channel_binding.h"
#include "engine/scene/application.h"

namespace Engine {

REGISTER_TYPE(Animator);

void Animator::Describe(Fields<Animator>& fields) {
  fields.Optional("animation", &Animator::Source)
      .Optional("speed", &Animator::Speed)
      .Optional("unscaled", &Animator::Unscaled)
      .Action("Play", &Animator::PlayFromStart)
      .Action("SetTrigger", &Animator::FireTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetAnimation(std::shared_ptr<Animation> animation) {
  // The bindings point into the channels of the old animation, so they put their values back and
  // go before it is let go. With null, Bind falls back to the asset named in Source.
  Stop();
  _bindings.clear();
  _animation = std::move(animation);
  Rebind();
}

void Animator::OnEnable() {
  ListenWhileEnabled(Application::Current().On(FramePhase::Animation), &Animator::Advance);
  // Disabling clears the state name, so enabling again starts over, while a state entered in
  // between is kept. Parameters survive being disabled; triggers do not.
  if (_stateName.empty() && Bind() && !_animation->Start.empty()) Play(_animation->Start);
}

void Animator::OnDisable() {
  Stop();
  _triggers.clear();
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (Enter(state, normalizedTime, 0)) ShowPose();
}

void Animator::CrossFade(std::string_view state, float fraction) {
  // Looks the state up only when it exists, as at() would throw; Enter then logs the unknown name.
  // A fraction of 0.25 into a state of 2 seconds fades for 0.5 seconds.
  if (Enter(state, 0, HasState(state) ? fraction * _animation->States.at(state).Length : 0)) ShowPose();
}

void Animator::PlayClip(std::string_view state, bool loop) {
  constexpr float BLEND_SECONDS = 0.15f;
  if (!Enter(state, 0, _stateName.empty() ? 0 : BLEND_SECONDS)) return;
  // After Enter, which sets the state's own loop flag, and before ShowPose, which reads it.
  _loop = loop;
  ShowPose();
}

void Animator::Stop() {
  ++_changes;
  _stateName.clear();
  _leaving.clear();
  for (ChannelBinding& binding : _bindings) binding.Release();
}

void Animator::Rebind() {
  Stop();
  _parameters.clear();
  _triggers.clear();
  if (Bind() && !_animation->Start.empty()) Play(_animation->Start);
}

void Animator::SetTrigger(std::string_view name) { _triggers.emplace(name); }

void Animator::ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }

void Animator::SetFloat(std::string_view name, float value) { _parameters[std::string(name)] = value; }

bool Animator::HasState(std::string_view state) { return Bind() && _animation->States.contains(state); }

std::vector<std::string> Animator::StateNames() {
  std::vector<std::string> names;
  if (!Bind()) return names;
  for (const auto& [name, state] : _animation->States) names.push_back(name);
  return names;
}

float Animator::NormalizedTime() const {
  return _stateName.empty() ? 0 : static_cast<float>(_time / _animation->States.at(_stateName).Length);
}

void Animator::Verify() {
  if (!Bind()) return;
  for (const auto& [name, state] : _animation->States) {
    // Reading the actions is enough to find a bad event; nothing is invoked. Bad tracks already
    // throw in Bind.
    for (const Animation::Cue& cue : state.Events) ActionsOf(cue.Call);
  }
}

// Put off until first use, when the joints of models exist.
bool Animator::Bind() {
  if (!_animation) _animation = Source.Get();
  if (!_animation) return false;
  // Adds only what is lacking, so a call after a binding has thrown tries again at that same
  // channel.
  while (_bindings.size() < _animation->Channels.size()) {
    _bindings.emplace_back(_animation->Channels[_bindings.size()], *GetNode());
  }
  return true;
}

bool Animator::Enter(std::string_view stateName, float normalizedTime, float fadeSeconds) {
  if (!HasState(stateName)) {
    Log::Error(fmt::format("The animator of {} has no state '{}'", GetNode()->Path(), stateName));
    return false;
  }
  const Animation::State& state = _animation->States.at(stateName);
  ++_changes;
  _stateName = stateName;
  _time = normalizedTime * state.Length;
  _loop = state.Loop;
  _ended = false;
  _fadeLength = fadeSeconds;
  _fadeTime = 0;

  _leaving.clear();
  for (size_t i = 0; i < _bindings.size(); ++i) {
    // Going from a state that drives channels 0 and 1 to one that drives 1 and 2, channel 0 starts
    // leaving, 1 keeps the rest value it already has and 2 is taken now.
    const bool driven = std::ranges::count(state.Tracks, i, &Animation::Track::ChannelIndex) > 0;
    if (driven) _bindings[i].Take();
    if (!driven && _bindings[i].IsTaken()) _leaving.push_back(i);
    // After Take, which resets the shown value to rest. Starting from what is shown keeps a change
    // in the middle of a fade from jumping.
    _bindings[i].BeginFade();
  }
  return true;
}

void Animator::Advance() {
  if (!_animation) return;
  // Before the test for an ended state, so that a transition can still lead out of a held pose.
  FollowTransitions();
  if (_stateName.empty() || _ended) return;

  const Animation::State& state = _animation->States.at(_stateName);
  const float step = std::max(Speed, 0.0f) * (Unscaled ? Time::UnscaledDelta() : Time::Delta());
  const double before = _time;
  // A state that does not loop stops exactly at its length: at 0.95 of 1 second, a step of 0.1
  // gives 1. Its fade is completed too, or the held pose would stay half blended when the fade is
  // longer than the state.
  const bool over = !_loop && before + step >= state.Length;
  _time = over ? state.Length : before + step;
  _fadeTime = over ? _fadeLength : _fadeTime + step;
  _ended = over;

  const int changes = _changes;
  ShowPose();
  // The end of the range is exclusive, so the last step has no upper limit; otherwise an event at
  // exactly the state's length would never be raised.
  if (changes == _changes) RaiseEvents(before, over ? std::numeric_limits<double>::infinity() : _time);
  // The counter is tested first because a handler may have replaced the animation that `state`
  // belongs to. The pose of the next state shows with the following Advance.
  if (changes == _changes && over && !state.Next.empty()) Enter(state.Next, 0, state.Fade);
}

void Animator::FollowTransitions() {
  for (const Animation::Transition& transition : _animation->Transitions) {
    const bool triggered = !transition.Trigger.empty();
    // A trigger may restart the current state. Without one, a transition to the current state is
    // skipped, or it would enter that state anew every frame.
    if (triggered ? !_triggers.contains(transition.Trigger) : transition.To == _stateName) continue;
    if (!transition.From.empty() && std::ranges::count(transition.From, _stateName) == 0) continue;
    if (!transition.If.empty() && !GetBool(transition.If)) continue;
    if (!transition.Unless.empty() && GetBool(transition.Unless)) continue;
    // Used up only once the other conditions hold; until then the trigger keeps waiting. The first
    // transition that fits wins, and the frame takes no other.
    _triggers.erase(transition.Trigger);
    Enter(transition.To, 0, transition.Fade);
    return;
  }
}

// Those from `from` on and before `to`, each at most once however long the frame was.
void Animator::RaiseEvents(double from, double to) {
  // Keeps the states alive while a handler swaps the animation.
  const std::shared_ptr<Animation> animation = _animation;
  const Animation::State& state = animation->States.at(_stateName);
  const int changes = _changes;
  for (const Animation::Cue& cue : state.Events) {
    // Finds the first lap in which the event is not before `from`, as the time of a loop keeps
    // growing. With a length of 2, an event at 0.5 and a step from 3.9 to 4.6, laps is 2 and the
    // event is due at 4.5.
    const double laps = _loop ? std::max(std::ceil((from - cue.Time) / state.Length), 0.0) : 0;
    const double due = cue.Time + laps * state.Length;
    if (due >= from && due < to) ActionsOf(cue.Call).Invoke();
    if (changes != _changes) return;
  }
}

void Animator::ShowPose() {
  const Animation::State& state = _animation->States.at(_stateName);
  // A fade length of 0 gives full weight here and is never divided by.
  const float weight = _fadeTime >= _fadeLength ? 1 : _fadeTime / _fadeLength;
  for (const size_t index : _leaving) {
    if (weight < 1) {
      // Channels that the new state does not drive fade to their rest value over the same time,
      // and are released when the fade is done.
      _bindings[index].Show(_bindings[index].Rest(), weight);
    } else {
      _bindings[index].Release();
    }
  }
  if (weight >= 1) _leaving.clear();

  // An offset of 0.25 moves a loop of 2 seconds on by 0.5 seconds. States that do not loop ignore
  // it.
  const double shifted = _time + GetFloat(state.CycleOffset) * state.Length;
  const auto time = static_cast<float>(_loop ? std::fmod(shifted, state.Length) : _time);
  const int changes = _changes;
  for (const Animation::Track& track : state.Tracks) {
    _bindings[track.ChannelIndex].Show(track.At(time, _loop ? state.Length : 0), weight);
    if (changes != _changes) return;
  }
}

Actions Animator::ActionsOf(const Value& call) const {
  Reader reader(Reader::Mode::Authored, Source.Key());
  // Events stay unread in the animation, which several animators can share, and are read here with
  // this animator's node as context.
  reader.Context = GetNode().Get();
  return FromValue<Actions>(call, reader);
}

}  // namespace Engine

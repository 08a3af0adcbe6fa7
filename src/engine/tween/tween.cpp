/*
 * Turns calls on tween handles into changes of the state that the runner steps. A handle holds
 * only a weak pointer; the runner's list owns the state, or the sequence entry that took the tween
 * over. Settings are written straight into the state and take effect when the runner next reads
 * them. Sequences collect tweens and callbacks as entries sorted by start time, and the functions
 * in Tweens look up running tweens through the runner.
 */
#include "engine/tween/tween.h"

#include "engine/base/lists.h"
#include "engine/scene/owner.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

using Detail::TweenState;

template <class Change>
void IfLive(const std::weak_ptr<TweenState>& handle, Change change) {
  // The strong pointer keeps the state alive while `change` runs, which may call user callbacks.
  const std::shared_ptr<TweenState> state = handle.lock();
  if (state && !state->Ended) change(*state);
}

// `value` takes no part in deducing T, so it converts to the type of the member.
template <class T>
void Set(const std::weak_ptr<TweenState>& handle, T TweenState::* setting, std::type_identity_t<T> value) {
  IfLive(handle, [&](TweenState& state) {
    state.*setting = std::move(value);
    // Seek tests this one flag to skip both callbacks, so it has to be brought up to date whenever
    // either changes.
    state.HasCallbacks = state.OnUpdate || state.OnLoopComplete;
  });
}

void AddEntry(TweenState& sequence, TweenState::Entry entry) {
  if (entry.Tween) {
    // The runner neither steps nor keeps a nested tween, so from here on the entry owns it.
    entry.Tween->Nested = true;
    // The delay becomes part of the start time, because Seek counts without it. A delay set after
    // this no longer moves the tween.
    entry.At += entry.Tween->Delay;
    // A timeline has an end, so what is on it cannot be endless.
    entry.Tween->LoopCount = std::max(entry.Tween->LoopCount, 1);
  }
  // The length is measured now, so duration and loops must be settled beforehand. A 2 s tween with
  // a delay of 0.5, inserted at 1, starts at 1.5 and makes the sequence at least 3.5 s long.
  sequence.Seconds = std::max(sequence.Seconds, entry.At + (entry.Tween ? entry.Tween->TotalSeconds() : 0));
  // Goes behind entries of the same time, so those run in the order they were added. Playing
  // relies on this sorting.
  const auto later = std::ranges::upper_bound(sequence.Entries, entry.At, {}, &TweenState::Entry::At);
  sequence.Entries.insert(later, std::move(entry));
}

// Finds top-level tweens only. One inside a sequence is not matched, and a sequence itself has its
// owner as target.
auto OfTarget(const Entity* target) {
  return TweenRunner::Current().Running([target](const TweenState& tween) { return tween.Target == target; });
}

auto WithId(std::string_view id) {
  return TweenRunner::Current().Running([id](const TweenState& tween) { return tween.Id == id; });
}

}  // namespace

Tween Detail::StartTween(Owner& owner, const Entity& target, const TweenValue& to, float seconds,
                         std::function<TweenValue()> read, std::function<void(const TweenValue&)> write) {
  // The start value is not read here but in the first step after the delay, so a tween made early
  // starts from the value of that moment.
  const std::shared_ptr<TweenState> tween = TweenRunner::Current().Start(owner, target);
  tween->To = to;
  tween->Seconds = std::max(0.0f, seconds);
  tween->Read = std::move(read);
  tween->Write = std::move(write);
  return Tween(tween);
}

Tween& Tween::Eased(Ease ease, float overshoot) {
  Set(_state, &TweenState::Easing, ease);
  Set(_state, &TweenState::Overshoot, overshoot);
  // Clears any curve set before, since a curve with keys takes precedence over the ease.
  return Eased(Curve());
}

Tween& Tween::Eased(const Curve& curve) {
  Set(_state, &TweenState::EaseCurve, curve);
  return *this;
}

Tween& Tween::Delay(float seconds) {
  Set(_state, &TweenState::Delay, std::max(0.0f, seconds));
  return *this;
}

Tween& Tween::Relative() {
  Set(_state, &TweenState::Relative, true);
  return *this;
}

Tween& Tween::Reversed() {
  IfLive(_state, [](TweenState& state) {
    if (state.IsSequence) return;
    // Fetches the present value and settles Relative first, as both ends must be known before the
    // swap. From 2 to 5 becomes 5 to 2, with 5 shown at once. Prepare runs only once, so Relative
    // has no effect after this.
    state.Prepare();
    std::swap(state.From, state.To);
    state.Write(state.From);
  });
  return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
  // Zero loops would give a length of 0. Any negative count is endless.
  Set(_state, &TweenState::LoopCount, count == 0 ? 1 : count);
  Set(_state, &TweenState::Mode, mode);
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  Set(_state, &TweenState::Unscaled, unscaled);
  return *this;
}

Tween& Tween::Id(std::string_view id) {
  Set(_state, &TweenState::Id, std::string(id));
  return *this;
}

Tween& Tween::WhileActive(Ref<Node> node) {
  Set(_state, &TweenState::ActiveNode, std::move(node));
  return *this;
}

Tween& Tween::OnStart(Action action) {
  Set(_state, &TweenState::OnStart, std::move(action));
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  Set(_state, &TweenState::OnUpdate, std::move(action));
  return *this;
}

Tween& Tween::OnLoopComplete(Action action) {
  Set(_state, &TweenState::OnLoopComplete, std::move(action));
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  Set(_state, &TweenState::OnComplete, std::move(action));
  return *this;
}

void Tween::Kill() { Set(_state, &TweenState::Ended, true); }

void Tween::Complete() {
  IfLive(_state, [](TweenState& state) { state.Complete(); });
}

void Tween::Pause() { Set(_state, &TweenState::Paused, true); }

void Tween::Resume() { Set(_state, &TweenState::Paused, false); }

// Scales the time of each step. It has no effect on a tween inside a sequence, which follows the
// sequence's clock.
void Tween::SetSpeed(float factor) { Set(_state, &TweenState::Speed, factor); }

Tween::operator bool() const {
  const auto state = _state.lock();
  return state && !state->Ended && !state->HasLostOwnerOrTarget();
}

float Tween::Duration() const {
  const auto state = _state.lock();
  // Infinite for an endless tween.
  return state ? static_cast<float>(state->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
  const auto state = _state.lock();
  // The state's clock includes the delay; the clamp gives 0 during it and cuts off what the last
  // step ran past the end.
  return state ? static_cast<float>(std::clamp(state->Elapsed - state->Delay, 0.0, state->TotalSeconds()))
               : 0;
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween; });
}

Sequence& Sequence::Append(const Tween& tween) {
  // Append A (1 s), Append B (2 s), Join C (3 s) start at 0, 1 and 1, for 4 s in all.
  IfLive(_state, [](TweenState& state) { state.LastAppendAt = state.Seconds; });
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  IfLive(_state, [&](TweenState& state) { AddEntry(state, {state.LastAppendAt, tween._state.lock()}); });
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  IfLive(_state, [&](TweenState& state) { AddEntry(state, {atSeconds, tween._state.lock()}); });
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  IfLive(_state, [&](TweenState& state) {
    // A Join after the interval starts with the pause, not behind it.
    state.LastAppendAt = state.Seconds;
    state.Seconds += std::max(0.0f, seconds);
  });
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  IfLive(_state, [&](TweenState& state) {
    state.LastAppendAt = state.Seconds;
    AddEntry(state, {state.Seconds, nullptr, std::move(action)});
  });
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Action action) {
  IfLive(_state, [&](TweenState& state) { AddEntry(state, {atSeconds, nullptr, std::move(action)}); });
  return *this;
}

void Tweens::Kill(const Entity* target) {
  for (const auto& tween : OfTarget(target)) tween->Ended = true;
}

void Tweens::Complete(const Entity* target) {
  // Works on a list of its own, so callbacks may start or end other tweens meanwhile.
  for (const auto& tween : OfTarget(target)) tween->Complete();
}

bool Tweens::IsAnimating(const Entity* target) { return !OfTarget(target).empty(); }

void Tweens::KillById(std::string_view id) {
  for (const auto& tween : WithId(id)) tween->Ended = true;
}

void Tweens::CompleteById(std::string_view id) {
  for (const auto& tween : WithId(id)) tween->Complete();
}

int Tweens::RunningCount() {
  return Count(TweenRunner::Current().Running([](const TweenState&) { return true; }));
}

}  // namespace Engine

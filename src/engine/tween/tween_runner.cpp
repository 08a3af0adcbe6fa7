/*
 * Advances the running tweens once per Step and turns their time into values. Advance adds the
 * frame's time, Seek turns the position after the delay into a loop and a time within it, and Show
 * eases that and writes the value. For a sequence, Show plays or rewinds the entries, which Seek
 * their own tweens in turn. User callbacks run in the midst of all this and may end a tween, so
 * Ended is tested again after them.
 */
#include "engine/tween/tween_runner.h"

#include <limits>
#include <ranges>

#include "engine/scene/launch_state.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

using Detail::TweenState;

// Frame lengths are single precision: fifteen of 1/30 s must finish half a second.
constexpr double TIME_TOLERANCE = 1e-5;
// After a very long frame, older loops of a repeating tween pass without their callbacks.
constexpr int MAX_LOOPS_A_STEP = 16;

void Advance(TweenState& tween, double seconds) {
  // With no time passing nothing moves, except that a tween without length or delay still
  // finishes.
  if (seconds <= 0 && tween.Seconds + tween.Delay > 0) return;
  tween.Elapsed += seconds;
  if (tween.Elapsed + TIME_TOLERANCE < tween.Delay) return;
  if (!tween.Seek(std::max(0.0, tween.Elapsed - tween.Delay)) || tween.Ended) return;
  // Set before the callback, so that the handle is already false inside it and Complete does
  // nothing.
  tween.Ended = true;
  Call(tween.OnComplete);
}

}  // namespace

double TweenState::TotalSeconds() const {
  // Infinity means that Seek never finds an endless tween at its end.
  return LoopCount < 0 ? std::numeric_limits<double>::infinity() : Seconds * LoopCount;
}

bool TweenState::HasLostOwnerOrTarget() const {
  if (!OwnerLife.IsAlive() || !TargetLife.IsAlive()) return true;
  // A bound life tells a node that was set and has since gone from one that was never set.
  if (ActiveNode.Life().IsBound() && !(ActiveNode && ActiveNode->IsActiveInHierarchy())) return true;
  // Only entries still to play count, but one lost target among them ends the whole sequence.
  return IsSequence && std::ranges::any_of(Entries, [](const Entry& entry) {
           return entry.Tween && !entry.Passed && entry.Tween->HasLostOwnerOrTarget();
         });
}

void TweenState::Prepare() {
  // Runs once, so a tween already turned round by Reversed keeps its swapped ends.
  if (std::exchange(Prepared, true) || IsSequence) return;
  From = Read();
  if (Relative) {
    To += From;
  } else if (ShortestTurn) {
    // From 350 to 10 the difference of -340 becomes 20, so the end is 370 and the turn goes the
    // short way.
    for (int axis = 0; axis < 3; ++axis) To[axis] = From[axis] + std::remainder(To[axis] - From[axis], 360.0);
  }
}

bool TweenState::Seek(double position) {
  if (!Begun) {
    Begun = true;
    // Comes before the start value is read, so the callback can still set that value.
    Call(OnStart);
    Prepare();
  }
  const bool atEnd = position + TIME_TOLERANCE >= TotalSeconds();
  if (LoopCount != 1) {
    // At the very end the last loop is shown in full, not the start of one more. An endless tween
    // of no length passes one loop a step.
    const int64_t loop = atEnd         ? LoopCount - 1
                         : Seconds > 0 ? static_cast<int64_t>(position / Seconds)
                                       : Loop + 1;
    // A jump from loop 0 to loop 100 starts again at 84 and runs 16 loop ends. It also moves Loop
    // back when the position has gone backwards.
    Loop = std::clamp(Loop, loop - MAX_LOOPS_A_STEP, loop);
    while (Loop < loop && !Ended) BeginNextLoop();
  }
  if (!Ended) Show(atEnd ? Seconds : position - static_cast<double>(Loop) * Seconds);
  if (!HasCallbacks) return atEnd;
  if (!Ended) Call(OnUpdate);
  if (atEnd && !Ended) Call(OnLoopComplete);
  return atEnd;
}

void TweenState::BeginNextLoop() {
  // Plays the entries left in this loop before it turns over.
  if (IsSequence) Show(Seconds);
  ++Loop;
  // -1 lies before the start, so entries at 0 are reset too. A Yoyo loop plays back from where it
  // is instead.
  if (IsSequence && Mode != LoopMode::Yoyo && !Ended) RewindEntries(-1);
  if (!Ended) Call(OnLoopComplete);
}

void TweenState::Show(double secondsIntoLoop) {
  const bool backwards = Mode == LoopMode::Yoyo && Loop % 2 == 1;
  double fraction = Seconds > 0 ? secondsIntoLoop / Seconds : 1;
  // Flipped before easing, so the way back retraces the same eased path.
  if (backwards) fraction = 1 - fraction;
  if (!EaseCurve.Keys.empty()) {
    fraction = EaseCurve.Evaluate(static_cast<float>(fraction) * EaseCurve.Duration());
  } else if (Easing != Ease::Linear) {
    fraction = Evaluate(Easing, static_cast<float>(fraction), Overshoot);
  }
  if (IsSequence) return backwards ? RewindEntries(fraction * Seconds) : PlayEntries(fraction * Seconds);
  // Added after easing: from 0 to 10, halfway through the third loop of a linear tween gives 25.
  if (Mode == LoopMode::Incremental) fraction += static_cast<double>(Loop);
  // Writes the end value itself, free of rounding.
  Write(fraction == 1 ? To : From + (To - From) * fraction);
}

void TweenState::PlayEntries(double position) {
  // In one long step the timeline still runs in order: each callback and each end that the step passes is
  // reached in turn, with the other tweens shown as they stand at that moment.
  for (double reached = -1; !Ended;) {
    const double moment = NextMoment(position);
    // The second test stops the loop when an entry was reached but did not pass, which would
    // otherwise repeat forever.
    if (moment + TIME_TOLERANCE >= position || moment <= reached) break;
    PlayEntriesUpTo(reached = moment);
  }
  if (!Ended) PlayEntriesUpTo(position);
}

double TweenState::NextMoment(double position) const {
  double moment = position;
  for (const Entry& entry : Entries) {
    // Entries are sorted by start, so none from here on can end before the moment found.
    if (entry.At > moment) break;
    if (!entry.Passed) moment = std::min(moment, entry.At + (entry.Tween ? entry.Tween->TotalSeconds() : 0));
  }
  return moment;
}

void TweenState::PlayEntriesUpTo(double position) {
  // Goes by index and asks for the size each time, because a callback may add entries.
  for (size_t i = 0; i < Entries.size() && !Ended && Entries[i].At <= position + TIME_TOLERANCE; ++i) {
    if (Entries[i].Passed) continue;
    // A copy of the pointer, which stays valid if Entries is reallocated during the calls below.
    const std::shared_ptr<TweenState> tween = Entries[i].Tween;
    // A loop comes back to entries whose targets may have gone since they were passed.
    if (tween && tween->HasLostOwnerOrTarget()) {
      Ended = true;
      return;
    }
    // A killed tween is passed over without its callback, so that it does not hold up the
    // timeline.
    if (tween && !tween->Ended && !tween->Seek(std::max(0.0, position - Entries[i].At))) continue;
    // Marked first, so that a callback which completes the sequence does not play this entry
    // again.
    Entries[i].Passed = true;
    if (!tween) {
      Call(Entries[i].Callback);
    } else if (!tween->Ended && !Ended) {
      Call(tween->OnComplete);
    }
  }
}

void TweenState::RewindEntries(double position) {
  // Last to first, so that where several tweens drive one value, the earliest has the final word.
  // Callbacks on the timeline do not fire on the way back; they are only made ready to fire again.
  for (Entry& entry : Entries | std::views::reverse) {
    TweenState* tween = entry.Tween.get();
    if (entry.At + (tween ? tween->TotalSeconds() : 0) < position) continue;
    entry.Passed = false;
    if (!tween || !tween->Begun || tween->Ended || !tween->TargetLife.IsAlive()) continue;
    if (tween->IsSequence) {
      tween->Loop = 0;
      tween->RewindEntries(position - entry.At);
    } else if (tween->Seconds > 0) {
      tween->Seek(std::max(0.0, position - entry.At));
    }
  }
}

void TweenState::Complete() {
  if (Ended || Nested || LoopCount < 0 || HasLostOwnerOrTarget()) return;
  // Asked from a callback of its last step, it is on its way there already.
  if (Begun && Elapsed >= Delay + TotalSeconds()) return;
  // Set before Seek, so that a Complete from one of its callbacks returns at the test above.
  Elapsed = Delay + TotalSeconds();
  Seek(TotalSeconds());
  // If a callback has killed the tween meanwhile, OnComplete is not called.
  if (!std::exchange(Ended, true)) Call(OnComplete);
}

TweenRunner& TweenRunner::Current() { return LaunchState<TweenRunner>(); }

std::shared_ptr<TweenState> TweenRunner::Start(const Entity& owner, const Entity& target) {
  const auto& tween = _tweens.emplace_back(std::make_shared<TweenState>());
  tween->OwnerLife = owner.Life();
  tween->TargetLife = target.Life();
  tween->Target = &target;
  return tween;
}

Sequence TweenRunner::StartSequence(const Entity& owner) {
  const std::shared_ptr<TweenState> sequence = Start(owner, owner);
  sequence->IsSequence = true;
  sequence->Easing = Ease::Linear;
  return Sequence(sequence);
}

void TweenRunner::Step() {
  const double scaled = Time::Delta();
  const double unscaled = Time::UnscaledDelta();
  bool anyEnded = false;
  // The count is taken beforehand, so tweens started by callbacks wait for the next step.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    // Refers to the state, not to the list element, so it survives the list growing.
    TweenState& tween = *_tweens[i];
    if (!tween.Nested && tween.HasLostOwnerOrTarget()) tween.Ended = true;
    try {
      if (!tween.Ended && !tween.Nested && !tween.Paused) {
        Advance(tween, (tween.Unscaled ? unscaled : scaled) * tween.Speed);
      }
    } catch (...) {
      // An exception ends just this tween; the others still get their step.
      Log::CurrentException();
      tween.Ended = true;
    }
    anyEnded |= tween.Ended || tween.Nested;
  }
  // Removal waits until the loop is over, so the indices hold throughout.
  if (anyEnded) std::erase_if(_tweens, [](const auto& tween) { return tween->Ended || tween->Nested; });
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Running(
    const std::function<bool(const TweenState&)>& test) const {
  std::vector<std::shared_ptr<TweenState>> found;
  for (const auto& tween : _tweens) {
    // Also leaves out tweens whose owner or target has gone but which Step has not marked yet.
    if (!tween->Ended && !tween->Nested && test(*tween) && !tween->HasLostOwnerOrTarget())
      found.push_back(tween);
  }
  return found;
}

}  // namespace Engine

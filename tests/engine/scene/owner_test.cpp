/*
 * Checks what a component owns and when it ends: event subscriptions, delayed and repeating calls,
 * tweens and coroutines. Nearly all tests have the Worker run small routines or handlers that
 * append words to Notes, so the final text shows both what ran and in which order. A step is a
 * thirtieth of a second, which turns waiting times into exact numbers of frames.
 */
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class OwnerTest : public EngineTest {
 protected:
  // Takes its arguments by value, because the coroutine lives on after the call that made it.
  Routine NoteAfter(Wait wait, std::string word) {
    co_await wait;
    Notes += word;
  }

  Ref<Component> Worker = Make<Component>();
  std::string Notes;
};

TEST_F(OwnerTest, EventsRunInOrderOverASnapshotAndMayBeRaisedFromInside) {
  Event<int, std::string> event;
  Subscription third;
  Worker->Listen(event, [&](int depth) {
    Notes += "a";
    // The nested raise below comes back here with depth 1; returning ends the recursion.
    if (depth > 0) return;
    Worker->Listen(event, [&] { Notes += "new"; });
    third.Cancel();
    event.Raise(1, "2");
  });
  Worker->Listen(event, [&](int, const std::string& word) { Notes += word; });
  third = Worker->Listen(event, [&] { Notes += "never"; });
  event.Raise(0, "1");
  // The nested raise takes its own snapshot, which has the new listener and lacks the cancelled
  // one: a, 2, new. Back in the outer raise, the new listener is not in the older snapshot, and
  // the cancelled one is skipped too, so only 1 follows.
  EXPECT_EQ(Notes, "aa2new1");
}

TEST_F(OwnerTest, DeactivationEndsRoutinesAndEnabledSubscriptionsOnly) {
  Event<> event;
  Worker->Listen(event, [&] { Notes += "always "; });
  Worker->ListenWhileEnabled(event, [&] { Notes += "enabled "; });
  Worker->Start(NoteAfter(Seconds(0.5), "routine "));
  Worker->After(0.5, [&] { Notes += "delayed "; });
  Worker->SetActive(false);
  // An inactive component refuses a routine and gives back a false handle.
  EXPECT_FALSE(Worker->Start(NoteAfter(NextFrame(), "late ")));
  Worker->SetActive(true);
  event.Raise();
  RunFor(1);
  // Switching on again does not revive the routine or the subscription that lasts while enabled.
  // The plain subscription and the delayed call came through.
  EXPECT_EQ(Notes, "always delayed ");
}

TEST_F(OwnerTest, NothingRunsAfterItsOwnerIsGone) {
  Event<> event;
  const auto note = [&] { Notes += "ran"; };
  const Action guarded = Worker->Guard(note);
  Worker->Listen(event, note);
  Worker->EveryReal(0.2, note);
  Worker->AnimateValue(0.0f, 1, 0.2f, [](float) {}).OnComplete(note);
  // Covers work that one owned call hands on to another.
  Worker->After(0, [&] { Worker->Post(note); });
  Worker->GetNode()->Destroy();
  RunFor(1);
  event.Raise();
  // The guarded action can still be called after its owner is gone, and then does nothing.
  guarded();
  EXPECT_EQ(Notes, "");
}

TEST_F(OwnerTest, WaitsEndInTheRightFrame) {
  struct Case {
    Wait Awaited;
    float TimeScale;
    int Frames;
  };
  // Even zero seconds take one frame, while a condition that already holds takes none. Game
  // seconds shrink with the time scale, 30 frames to 15 at double speed; real seconds and frame
  // counts pass even at scale 0.
  const Case cases[] = {{Seconds(0), 1, 1},
                        {Seconds(1), 1, 30},
                        {Seconds(1), 2, 15},
                        {RealSeconds(1), 0, 30},
                        {Frames(3), 0, 3},
                        {EndOfFrame(), 1, 1},
                        {Until([] { return true; }), 1, 0}};
  for (const Case& test : cases) {
    Time::SetScale(test.TimeScale);
    const int64_t first = Time::Frame();
    const RoutineHandle routine = Worker->Start(NoteAfter(test.Awaited, ""));
    RunUntil([&] { return !routine; });
    EXPECT_EQ(Time::Frame() - first, test.Frames) << "case " << &test - cases;
  }
}

RoutineOf<int> Answer(bool wait) {
  if (wait) co_await NextFrame();
  co_return 21;
}

Routine SumAnswers(int* sum) {
  *sum += co_await Answer(false);
  *sum += co_await Answer(true);
  throw std::runtime_error("after the sum");
}

TEST_F(OwnerTest, AnAwaitedRoutineThatNeverWaitsContinuesItsParentAtOnce) {
  int sum = 0;
  const RoutineHandle routine = Worker->Start(SumAnswers(&sum));
  // The first answer never waits, so the sum is reached inside Start itself. The second waits one
  // frame, and the exception after it ends the routine and is logged.
  EXPECT_EQ(sum, 21);
  Step();
  EXPECT_EQ(sum, 42);
  EXPECT_FALSE(routine);
  ExpectError("after the sum");
}

Routine SwitchOffOwnNode(Ref<Component> owner, std::string* notes) {
  // Ends this very routine, which still runs on to its next co_await and is not resumed from
  // there.
  owner->SetActive(false);
  *notes += "still running";
  co_await NextFrame();
  *notes += " after the wait";
}

Routine StopOwnHandle(const RoutineHandle* own, std::string* notes) {
  // The caller's handle is assigned only once Start has returned, so the routine has to wait a
  // frame before reading it through the pointer.
  co_await NextFrame();
  // Stopping a copy stops the routine that the original handle names as well.
  RoutineHandle(*own).Stop();
  *notes += ", stopped";
  co_await NextFrame();
  *notes += " after the wait";
}

TEST_F(OwnerTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  Worker->Start(SwitchOffOwnNode(Worker, &Notes));
  Worker->SetActive(true);
  RoutineHandle own;
  own = Worker->Start(StopOwnHandle(&own, &Notes));
  Step(3);
  EXPECT_EQ(Notes, "still running, stopped");
  EXPECT_FALSE(own);
}

Routine AwaitTweenThenRoutine(Tween tween, RoutineHandle routine, std::string* notes) {
  co_await tween;
  *notes += "tween ";
  co_await routine;
  *notes += "after it";
}

TEST_F(OwnerTest, RoutinesAwaitTweensAndRoutinesAndStopByKind) {
  const RoutineHandle slow = Worker->Start(NoteAfter(Seconds(1), "slow "));
  Worker->Start(AwaitTweenThenRoutine(Worker->AnimateValue(0.0f, 1, 0.5f, [](float) {}), slow, &Notes));
  // The tween takes 15 frames and the slow routine 30, so the checks stand one frame before and
  // right at each end.
  Step(14);
  EXPECT_EQ(Notes, "");
  Step();
  EXPECT_EQ(Notes, "tween ");
  Step(14);
  EXPECT_EQ(Notes, "tween ");
  Step();
  // The waiting routine goes on in the same frame in which the awaited one finishes.
  EXPECT_EQ(Notes, "tween slow after it");

  Notes.clear();
  const auto startBoth = [&] {
    Worker->Start(NoteAfter(NextFrame(), "routine "));
    Worker->After(0, [&] { Notes += "delayed "; });
  };
  startBoth();
  Worker->StopAllRoutines();
  Step(2);
  startBoth();
  Worker->CancelDelayedCalls();
  Step(2);
  // The first round loses its routine and keeps the delayed call; the second is the other way
  // round.
  EXPECT_EQ(Notes, "delayed routine ");
}

TEST_F(OwnerTest, ARepeatingCallKeepsItsBeatAndDropsWhatItMissed) {
  int calls = 0;
  RoutineHandle beat = Worker->EveryReal(0.25, [&] { ++calls; });
  RunFor(10);
  // A quarter second is 7.5 frames. Counting anew from each call would take 8 frames a time and
  // give about 37 calls, so the beat must be kept from the start.
  EXPECT_EQ(calls, 40);
  App().Step(100);
  Step(2);
  // One step of 100 seconds skips some 400 beats, of which a single call is made up.
  EXPECT_EQ(calls, 41);
  beat.Stop();
  RunFor(1);
  EXPECT_EQ(calls, 41);
}

}  // namespace
}  // namespace Engine

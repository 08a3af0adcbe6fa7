/*
 * Runs tweens and sequences on one box node inside a running app and checks where the box stands,
 * which callbacks ran and when a handle goes false. A test starts animations through the launch
 * owner, lets time pass with RunFor, Step or App().Step, then reads the node. Where no ease is
 * given it is OutQuad, which has covered 0.75 of the way at half time.
 */
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  TweenTarget<Node> Animate() { return LaunchOwner().Animate(Box); }
  float X() const { return Box->LocalPosition().x; }

  Ref<Node> Box = Node::Create("Box");
};

TEST_F(TweenTest, EasesHaveTheirStandardShapes) {
  // At 0.5 OutQuad gives 1 - 0.5 * 0.5 = 0.75; at 0.75 InOutQuart gives 1 - 8 * 0.25^4 = 0.96875.
  const std::tuple<Ease, float, float> points[] = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::InOutElastic, 0.4f, -0.1175f}};
  for (const auto& [ease, t, value] : points) {
    EXPECT_NEAR(Evaluate(ease, t), value, 1e-3) << EnumName(ease);
    EXPECT_NEAR(Curve::Of(ease).Evaluate(t), value, 1e-2) << EnumName(ease);
  }
  // Walks the enum by number up to InOutBounce, so an ease added after that one would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
    EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01f) << EnumName(ease);
    for (float t = 0; t < 1; t += 0.01f)
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 1e-3f), 0.05f) << t;
  }
}

TEST_F(TweenTest, TheStartValueIsReadAfterTheDelayAndTheDefaultEaseIsOutQuad) {
  int completions = 0;
  const Tween tween = Animate().LocalMoveX(4, 1).Relative().Delay(1).OnComplete([&] { ++completions; });
  RunFor(0.5);
  // Moved during the delay: the tween must start from this 10, so at 1.5 seconds it stands at 10 +
  // 4 * 0.75 = 13. It also runs on although the node is inactive.
  Box->SetLocalPosition({10, 7, 0});
  Box->SetActive(false);
  RunFor(1);
  EXPECT_NEAR(X(), 13, 1e-3);
  RunFor(0.5);
  EXPECT_EQ(Box->LocalPosition(), Vec3(14, 7, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AnAuthoredCurveShapesTheWholeTween) {
  // The curve ends at 0, so the box reaches 4 at half time and finishes where it started.
  Animate().LocalMoveX(4, 2).Eased(FromJson<Curve>("[[0, 0], [1, 1], [2, 0]]"));
  RunFor(1);
  EXPECT_NEAR(X(), 4, 1e-3);
  RunFor(1);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT([] { FromJson<Curve>("[[0, 0], [0, 1]]"); },
              testing::ThrowsMessage<DataError>(testing::HasSubstr("must rise")));
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
  // At 1.2 seconds the second loop is 0.2 done: Restart stands at 1, Yoyo at 5 - 1 = 4 and
  // Incremental at 5 + 1 = 6.
  for (const auto& [mode, partWay, end] :
       {std::tuple(LoopMode::Restart, 1.0f, 5.0f), std::tuple(LoopMode::Yoyo, 4.0f, 0.0f),
        std::tuple(LoopMode::Incremental, 6.0f, 10.0f)}) {
    Box->SetLocalPosition(Vec3(0));
    Animate().LocalMoveX(5, 1).Eased(Ease::Linear).Loops(2, mode);
    RunFor(1.2);
    EXPECT_NEAR(X(), partWay, 1e-3) << EnumName(mode);
    RunFor(1);
    EXPECT_EQ(X(), end) << EnumName(mode);
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileGameTimeStandsStill) {
  Time::SetScale(0);
  Animate().LocalMoveX(1, 0.1f);
  Animate().LocalMoveY(1, 0.1f).Unscaled();
  RunFor(1);
  EXPECT_EQ(Box->LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, KillingIsSilentAndCompletingCallsBack) {
  std::string notes;
  const auto start = [&](std::string id) {
    // The id is copied because the callback outlives this call, while notes is shared by
    // reference.
    return Animate().LocalMoveX(9, 1).Id(id).OnComplete([&, id] { notes += id; });
  };
  start("a");
  Tweens::Kill(Box);
  start("b");
  start("c");
  Tweens::KillById("b");
  Tweens::CompleteById("c");
  EXPECT_EQ(X(), 9);
  start("d").WhileActive(Box);
  Box->SetActive(false);
  RunFor(2);
  start("e");
  Box->Destroy();
  RunFor(2);
  EXPECT_EQ(notes, "c");
  EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsTimelineInOrderEvenInOneLongStep) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(X()); };
  Sequence sequence = LaunchOwner().AnimateSequence();
  // One loop lasts 4 seconds: x moves from 0 to 1 while y moves from 0 to 2, the interval fills 2
  // to 3, and the relative move 3 to 4. The inserted callback adds no length.
  sequence.AppendCallback(look)
      .Append(Animate().LocalMoveX(1, 1))
      .Join(Animate().LocalMoveY(2, 2))
      .AppendInterval(1)
      .AppendCallback(look)
      .Append(Animate().LocalMoveX(2, 1).Relative().OnComplete(look))
      .InsertCallback(0.5f, look)
      .Loops(2)
      .Unscaled();
  EXPECT_EQ(sequence.Duration(), 8);
  RunFor(1);
  EXPECT_EQ(Box->LocalPosition(), Vec3(1, 1.5f, 0));
  // One step covers the rest of both loops, and the second must start again from x = 0, not from
  // the 3 where the first ended.
  App().Step(60);
  // Each callback sees the timeline as it stands at its moment.
  const auto halfWay = testing::FloatNear(0.75f, 1e-3f);
  EXPECT_THAT(seen, testing::ElementsAre(0, halfWay, 1, 3, 0, halfWay, 1, 3));
  EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
  Animate().LocalRotate({0, 0, 340}, 1).Eased(Ease::Linear);
  RunFor(0.5);
  EXPECT_NEAR(Box->LocalEuler().z, 350, 0.01);
  Tweens::Complete(Box);
  // Relative keeps the full turn, at 180 degrees a second. After 2.5 seconds it is half a second
  // into its second loop: 340 - 90 = 250.
  Animate().LocalRotate({0, 0, -360}, 2).Relative().Eased(Ease::Linear).Loops(FOREVER);
  RunFor(2.5);
  EXPECT_NEAR(Box->LocalEuler().z, 250, 0.01);
}

TEST_F(TweenTest, PunchesAndShakesMoveAndEndWhereTheyBegan) {
  Box->SetLocalPosition({5, 0, 0});
  Animate().PunchScale(Vec3(0.5f), 1);
  Animate().ShakePosition(Vec3(1), 1);
  RunFor(0.1);
  EXPECT_NEAR(Box->LocalScale().x, 1.5f, 1e-3);
  EXPECT_NE(X(), 5);
  RunFor(1);
  EXPECT_EQ(Box->LocalScale(), Vec3(1));
  EXPECT_EQ(Box->LocalPosition(), Vec3(5, 0, 0));
}

TEST_F(TweenTest, AShakeWithNoRandomnessSwingsToAndFroOnOneLine) {
  Box->SetLocalPosition(Vec3(0));
  Animate().ShakePosition(Vec3(1), 1, 10, 0);
  std::optional<Vec3> way;
  for (int frame = 0; frame < 19; ++frame) {
    RunFor(0.05);
    const Vec3 at = Box->LocalPosition();
    // It passes through its start between swings.
    if (glm::length(at) < 1e-3f) continue;
    if (!way) way = Normalized(at);
    EXPECT_NEAR(std::abs(glm::dot(Normalized(at), *way)), 1, 1e-3) << frame;
  }
}

TEST_F(TweenTest, ALoopingSequenceDoesNotComeBackToADestroyedTarget) {
  int writes = 0;
  Sequence sequence = LaunchOwner().AnimateSequence();
  // A loop takes 1.1 seconds, so the box is destroyed during the interval and the next loop would
  // begin within the last second run.
  sequence.Append(Animate().LocalMoveX(1, 0.1f).OnUpdate([&] { ++writes; })).AppendInterval(1).Loops(FOREVER);
  RunFor(0.5);
  Box->Destroy();
  writes = 0;
  RunFor(1);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, ATweenCanCompleteItselfFromItsUpdate) {
  int completions = 0;
  Tween tween = Animate().LocalMoveX(4, 1);
  // Completing from inside the update must call back once, and the further frames must not repeat
  // it.
  tween.OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completions; });
  Step(3);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Engine

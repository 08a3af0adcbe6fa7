/*
 * Tests the Animator on a small scene built anew for each test: a lamp component and an Animator
 * on the root, with a child node Arm, all driven by one animation file. The tests choose states by
 * trigger, bool, Play or CrossFade, advance the time and compare nodes and fields with values
 * worked out from the keys. The expected numbers rest on 30 steps a second, so Step(15) is half a
 * second.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

constexpr float CLOSE = 0.01f;

class AnimatedLamp final : public Component {
 public:
  // Tracks and events in the animation reach the component through these names, as in
  // "AnimatedLamp.power".
  static void Describe(Fields<AnimatedLamp>& fields) {
    fields.Optional("power", &AnimatedLamp::Power)
        .Optional("tint", &AnimatedLamp::Tint)
        .Action("Ring", &AnimatedLamp::Ring);
  }
  void Ring() { ++Rings; }

  // The defaults differ from the first keys of "dim", so a test can tell an undone value from an
  // animated one.
  float Power = 5;
  Color Tint = Color::WHITE;
  int Rings = 0;
};
REGISTER_TYPE(AnimatedLamp);

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // The file is written before Build, whose Animator names it. No transition leads to or from
    // "dim", so it starts by a direct call and holds its end.
    WriteContent("animations/lamp.json", R"({ "start": "rest",
      "transitions": [
        { "from": ["rest"], "trigger": "Lift", "to": "lift", "fade": 0 },
        { "from": ["rest"], "if": "Sway", "to": "sway", "fade": 0 },
        { "from": ["sway"], "unless": "Sway", "to": "rest", "fade": 0 } ],
      "states": {
        "rest": { "length": 1, "loop": true },
        "lift": { "length": 1, "next": "rest", "fade": 0, "tracks": { "Arm:offset": [[0, 0], [1, [0, 10], "Linear"]] } },
        "sway": { "length": 2, "loop": true, "cycleOffset": "Phase", "events": [{ "time": 0.5, "call": "AnimatedLamp.Ring" }],
          "tracks": { "Arm:scale": [[0, 1, "Linear"], [1, 3, "Linear"]] } },
        "dim": { "length": 1, "events": [{ "time": 1, "call": "AnimatedLamp.Ring" }], "tracks": {
          "AnimatedLamp.power": [[0, 1], [1, 0, "Linear"]],
          "AnimatedLamp.tint": [[0, "#FF0000"], [1, "#0000FF", "Linear"]],
          "Arm:active": [[0, true], [0.5, false]] } } } })");
    // Arm starts away from the origin, which shows that "offset" adds to its position instead of
    // replacing it.
    Root = Build(R"({ "AnimatedLamp": {}, "Animator": { "animation": "lamp" },
      "children": [{ "name": "Arm", "at": [1, 2, 3] }] })");
    Player = Root->Get<Animator>();
    Lamp = Root->Get<AnimatedLamp>();
    Arm = Root->Find("Arm");
  }

  Ref<Node> Root;
  Ref<Node> Arm;
  Ref<Animator> Player;
  Ref<AnimatedLamp> Lamp;
};

TEST_F(AnimatorTest, ATriggerPlaysAStateWhichLeadsOnAndIsUndone) {
  Player->SetTrigger("Lift");
  Step(15);
  // Half of the way from 0 to 10 is 5, on top of the starting height 2.
  EXPECT_NEAR(glm::distance(Arm->LocalPosition(), Vec3(1, 7, 3)), 0, CLOSE);
  Step(20);
  // 35 steps outlast the 30 of "lift", whose "next" leads to "rest". That state has no tracks, so
  // Arm is back exactly where it was.
  EXPECT_EQ(Player->CurrentState(), "rest");
  EXPECT_EQ(Arm->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesItUnlessRebound) {
  Player->SetBool("Sway", true);
  Step();
  Player->SetTrigger("Lift");
  Step(5);
  // No transition from "sway" uses the trigger, so it stays set. Clearing the bool leads to
  // "rest", and from there the trigger leads to "lift".
  EXPECT_EQ(Player->CurrentState(), "sway");
  Player->SetBool("Sway", false);
  Step(2);
  EXPECT_EQ(Player->CurrentState(), "lift");

  Player->SetTrigger("Lift");
  Player->SetBool("Sway", true);
  Player->Rebind();
  Step(2);
  // Had Rebind kept the trigger or the bool, the state would be "lift" or "sway".
  EXPECT_EQ(Player->CurrentState(), "rest");
}

TEST_F(AnimatorTest, ALoopWrapsToItsFirstKeyFollowsItsOffsetAndRaisesEventsEachLap) {
  Player->SetBool("Sway", true);
  Player->Play("sway", 0.75f);
  // 0.75 of 2 seconds is 1.5, midway between the last key, 3 at second 1, and the first key, 1,
  // which comes round again at second 2.
  EXPECT_NEAR(Arm->LocalScale().x, 2, CLOSE);
  Player->SetFloat("Phase", 0.5f);
  Player->Play("sway");
  // A Phase of 0.5 shifts the start by half a lap to second 1, where the scale is 3.
  EXPECT_NEAR(Arm->LocalScale().x, 3, CLOSE);
  RunFor(5);
  // Three rings fit events at 0.5, 2.5 and 4.5 seconds after Play; counted with the offset there
  // would be two.
  EXPECT_EQ(Lamp->Rings, 3);
}

TEST_F(AnimatorTest, DrivesFieldsThenHoldsItsEndAndRaisesItsLastEventOnce) {
  Player->Play("dim", 0.25f);
  // A quarter of the way, power has fallen from 1 to 0.75, blue has risen to 0.25, and Arm is
  // still before its switch at 0.5.
  EXPECT_NEAR(Lamp->Power, 0.75f, CLOSE);
  EXPECT_NEAR(Lamp->Tint.B, 0.25f, CLOSE);
  EXPECT_TRUE(Arm->IsActiveSelf());
  RunFor(2);
  EXPECT_EQ(Lamp->Power, 0);
  EXPECT_FALSE(Arm->IsActiveSelf());
  // The event lies exactly at the state's end, so it must be neither missed nor repeated while the
  // end is held.
  EXPECT_EQ(Lamp->Rings, 1);

  // Disabling gives every animated value back as it was before the animation.
  Player->SetEnabled(false);
  EXPECT_EQ(Lamp->Power, 5);
  EXPECT_EQ(Lamp->Tint, Color::WHITE);
  EXPECT_TRUE(Arm->IsActiveSelf());
}

TEST_F(AnimatorTest, ACrossFadeBlendsBothTheOldChannelsOutAndTheNewOnesIn) {
  Player->Play("lift", 0.8f);
  Player->CrossFade("dim", 0.4f);
  Step(6);
  // Six steps are 0.2 of the 0.4 seconds, so each side counts half. The old offset stays at 8
  // during the fade and gives 4; power mixes its own 5 with the 0.8 that "dim" has reached.
  EXPECT_NEAR(Arm->LocalPosition().y, 2 + 4, CLOSE);
  EXPECT_NEAR(Lamp->Power, (5 + 0.8f) / 2, CLOSE);
}

TEST_F(AnimatorTest, FollowsItsSpeedAndGameTimeUnlessUnscaled) {
  Time::SetScale(0);
  Player->Speed = 2;
  Player->Play("dim");
  Step(6);
  EXPECT_EQ(Player->NormalizedTime(), 0);
  Player->Unscaled = true;
  Step(6);
  // 0.2 seconds at speed 2 are 0.4 of a state that lasts one second.
  EXPECT_NEAR(Player->NormalizedTime(), 0.4f, CLOSE);
}

TEST_F(AnimatorTest, KeepsAStateGivenWhileOffAndLoopsAClipOnRequest) {
  Root->SetActive(false);
  Player->PlayClip("lift", true);
  Root->SetActive(true);
  Step(45);
  EXPECT_EQ(Player->CurrentState(), "lift");
  // 45 steps are one and a half laps, so Arm is again at half height; the requested loop overrides
  // the state's "next".
  EXPECT_NEAR(Arm->LocalPosition().y, 7, CLOSE);

  Player->Play("fly");
  // An unknown state is reported as an error and does not throw.
  ExpectError("no state 'fly'");
}

TEST_F(AnimatorTest, WrongAnimationsSayWhatIsWrong) {
  // Each text has a single mistake. The last two cases can be told only against a scene, so the
  // animation is given to the real Player and not just parsed.
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "start": "b", "states": { "a": { "length": 1 } } })", "no state 'b'"},
      {R"({ "states": { "a": { "length": 0 } } })", "above 0"},
      {R"({ "states": { "a": { "length": 1, "tracks": { "spin": [[0, 1]] } } } })", "track 'spin'"},
      {R"({ "states": { "a": { "length": 1, "tracks": { "turn": [[1, 1], [0, 1]] } } } })", "out of order"},
      {R"({ "states": { "a": { "length": 1, "tracks": { "Leg:turn": [[0, 1]] } } } })", "no such node"},
      {R"({ "states": { "a": { "length": 1, "tracks": { "AnimatedLamp.heat": [[0, 1]] } } } })", "or field"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { Player->SetAnimation(Animation::Parse(json)); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Engine

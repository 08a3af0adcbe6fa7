/*
 * Runs particle systems built from JSON through simulated frames and checks how many particles
 * live, where their quads lie and what they submit for drawing. Positions are read through
 * AppendQuads, which gives the corners of the particles for a chosen right and up axis, so no GPU
 * picture is needed. A step lasts a thirtieth of a second, and the expected counts and places
 * follow from that.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using ParticleSystemTest = EngineTest;

// Two opposite corners average to the particle's centre whatever its size. Throws if the system
// has no particle yet, so step first.
Vec3 MiddleOfFirst(const ParticleSystem& system) {
  std::vector<ParticleQuad> quads;
  system.AppendQuads(Axis::RIGHT, Axis::UP, quads);
  return (quads.at(0).Corners[0] + quads.at(0).Corners[2]) / 2.0f;
}

TEST_F(ParticleSystemTest, TheTopSystemStartsStopsAndClearsItsChildren) {
  const Ref<Node> effect = Build(R"({ "ParticleSystem": { "playOnEnable": false }, "children": [
    { "name": "Bits", "ParticleSystem": { "burst": 5, "rate": 30, "duration": 1, "lifetime": 2 } } ] })");
  const Ref<ParticleSystem> top = effect->Get<ParticleSystem>();
  const Ref<ParticleSystem> bits = effect->Child(0)->Get<ParticleSystem>();
  Step(5);
  // The child does not switch off playOnEnable itself; it stays idle because the system above it
  // does.
  EXPECT_FALSE(bits->IsPlaying());

  top->Play();
  RunFor(1.5);
  // The burst of 5 plus 30 a second for one second makes 35, and none has reached its lifetime of
  // 2 yet.
  EXPECT_NEAR(bits->ParticleCount(), 35, 1);
  RunFor(1.7);
  // After 3.2 seconds in all, the last particles, born at about 1 second, have passed their 2
  // seconds.
  EXPECT_FALSE(bits->IsPlaying());

  top->Play();
  Step();
  top->Stop();
  const int count = bits->ParticleCount();
  Step(10);
  // Stopping ends the supply but keeps living particles. Ten more steps at this rate would have
  // added about ten.
  EXPECT_EQ(bits->ParticleCount(), count);
  top->Clear();
  EXPECT_FALSE(bits->IsPlaying());
}

TEST_F(ParticleSystemTest, AReusedEffectStartsAfreshAndLeavesTheGamesLuckAlone) {
  Random::Seed(7);
  const float luck = Random::Float();
  // Seeding again makes the next draw equal to luck, unless the effect's random speeds take
  // numbers from the game's generator in between.
  Random::Seed(7);
  const Ref<Node> effect = Build(R"({ "ParticleSystem": { "burst": 3, "speed": [1, 2] } })");
  Step(5);
  effect->SetActive(false);
  effect->SetActive(true);
  Step();
  // Three and not six: switching the node off and on drops the old burst before a new one comes.
  EXPECT_EQ(effect->Get<ParticleSystem>()->ParticleCount(), 3);
  EXPECT_EQ(Random::Float(), luck);
}

TEST_F(ParticleSystemTest, ParticlesFollowTheirClockAndTheirSpace) {
  const Ref<Node> carried =
      Build(R"({ "scale": 10, "ParticleSystem": { "burst": 1, "rise": 1, "unscaled": true } })");
  const Ref<Node> dropped = Build(R"({ "ParticleSystem": { "burst": 1, "rise": 1, "leaveBehind": true } })");
  Step();
  Time::SetScale(0);
  for (const Ref<Node>& node : {carried, dropped}) node->SetPosition({7, 0, 0});
  Step(15);
  // Fifteen steps are half a second of real time, so a rise of 1 gives 0.5, times the scale of 10
  // makes 5, and the particle moves along with its node to x 7. The other follows game time, which
  // stands, and stays where it was born.
  EXPECT_LT(glm::distance(MiddleOfFirst(*carried->Get<ParticleSystem>()), Vec3(7, 5, 0)), 0.01f);
  EXPECT_LT(glm::length(MiddleOfFirst(*dropped->Get<ParticleSystem>())), 0.01f);
}

// Every particle that a glittering system draws, in any frame of a few rounds, lies within its reach; and the
// reach is not many times wider than those particles need.
TEST_F(ParticleSystemTest, ItsParticlesStayWithinItsReach) {
  const Ref<Node> effect =
      Build(R"({ "ParticleSystem": { "picture": "sparkle", "rate": 40, "radius": [2, 3.6],
      "rise": [-1.2, 0.2], "speed": [0, 0.5], "gravity": 0.4, "size": [1.2, 2.3], "lifetime": [0.8, 1.5],
      "sizeOverLife": [[0, 0], [0.4, 1], [1, 0]], "loop": true } })");
  const ParticleSystem& system = *effect->Get<ParticleSystem>();
  // Taken before the first step, so it has to come from the settings and not from living
  // particles.
  const Bounds reach = system.Reach();
  Bounds drawn;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    std::vector<ParticleQuad> quads;
    system.AppendQuads(Axis::RIGHT, Axis::UP, quads);
    for (const ParticleQuad& quad : quads) {
      for (const Vec3& corner : quad.Corners) drawn.Include(corner);
    }
  }
  // For a box, holding the least and the greatest corner means holding everything between them.
  EXPECT_TRUE(reach.Contains(drawn.Min) && reach.Contains(drawn.Max));
  EXPECT_LT(reach.Size().x, drawn.Size().x * 2);
  EXPECT_LT(reach.Size().y, drawn.Size().y * 2);
}

TEST_F(ParticleSystemTest, TheSceneLeavesParticlesBelowAnOverlayToIt) {
  struct Overlay final : Component, CameraOverlay {
    void DrawOverlay(Camera&) override {}
  };
  const Ref<Node> effect = Build(R"({ "ParticleSystem": { "burst": 1 } })");
  Step();
  DrawList list;
  effect->Get<ParticleSystem>()->Submit(list);
  EXPECT_EQ(list.Items.size(), 1);
  effect->SetParent(Make<Overlay>("Overlay")->GetNode());
  effect->Get<ParticleSystem>()->Submit(list);
  // The first submission added one item. Below the overlay the same call adds none, so the size
  // stays as it was.
  EXPECT_EQ(list.Items.size(), 1);
}

}  // namespace
}  // namespace Engine

/*
 * Checks the figure of a runner in a race: death, dodges and jumps at traps, the move up the
 * queue, tints, and running on when the path stands still. The figure comes from the 3D pool and
 * is lined up as at the start of a race; a test then starts an action, lets game time pass and
 * reads position, pose, flags and material.
 */
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/runners/character/runner.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/main_canvas.h"
#include "tests/support/race_test.h"

namespace Zund {
namespace {

// Wren, third in the queue of a race.
class RunnerCharacter : public RaceTest {
 protected:
  RunnerCharacter() : Wren(MainCanvas::Instance->Pool3D->Take<Runner>(WREN, Node::Create("Path"))) {
    LineUp();
  }

  // Called again within a test, it stands for the next race taking the same figure while something
  // of the last one is still going on.
  void LineUp() {
    Wren->SetActive(true);
    Wren->InitializeForRun(*RunnersManager::Instance->GetRunnerModel(WREN), 2, 0.5f, 1, 0, TeamType::PLAYER);
    Wren->GetNode()->SetPosition({0, 0, -2});
  }
  Vec3 Position() { return Wren->GetNode()->Position(); }
  float Tint(std::string_view name) { return Wren->Get<MeshRenderer>()->SharedMaterial()->GetFloat(name); }
  const std::string& Pose() { return Wren->Get<Animator>()->CurrentState(); }

  Ref<Runner> Wren;
};

TEST_F(RunnerCharacter, ADeathCompletesUnlessTheNextRaceComesFirst) {
  Wren->Die();
  Wren->DeathSchedulled = Wren->DamageSchedulled = true;
  LineUp();
  // Longer than the 0.8 that a death takes below, so one that was still pending would show by now.
  Game.Wait(1);
  EXPECT_FALSE(Wren->Dead || Wren->MarkedForDeath || Wren->DeathSchedulled || Wren->DamageSchedulled);
  EXPECT_EQ(Pose(), "running");

  Wren->Die();
  Game.Wait(0.8);
  EXPECT_TRUE(Wren->Dead && !Wren->IsActiveSelf());
  Wren->Revive();
  EXPECT_FALSE(Wren->Dead);
}

TEST_F(RunnerCharacter, ADodgeCompletesTheMoveUpTheQueue) {
  Wren->DoTransition(0.5f);
  Game.Wait(0.4);
  // The move waits for its delay of 0.5, so at 0.4 nothing has changed yet.
  EXPECT_EQ(Position().z, -2);
  Game.Wait(0.3);
  // At 0.7 the move is under way. The dodge ends it at once but must not lose the step from -2 to
  // -1, where she stands when the dodge is over.
  Wren->DoAvoidTrapAnimation(TrapType::DODGE_LEFT, false);
  EXPECT_FALSE(Wren->InTransition());
  Game.Wait(0.3);
  EXPECT_NEAR(Position().x, 0.5, 0.05);
  Game.Wait(0.7);
  EXPECT_EQ(Position(), Vec3(0, 0, -1));
}

TEST_F(RunnerCharacter, OfBrokenTrapsOnlyAJumpIsStillMade) {
  for (const auto& [type, pose] : {std::pair{TrapType::SLIDE, "running"}, {TrapType::JUMP, "jumping"}}) {
    // The second argument says that the trap is broken: a slide is then left out and she keeps
    // running.
    Wren->DoAvoidTrapAnimation(type, true);
    Game.Wait(0.1);
    EXPECT_EQ(Pose(), pose);
  }
}

TEST_F(RunnerCharacter, AnImmediateJumpIsInTheAirAtOnce) {
  Wren->Jump(true, false);
  // No time passes before the check, so the pose must change within the call.
  EXPECT_EQ(Pose(), "jumping");
}

TEST_F(RunnerCharacter, TheColourfulEffectHidesFlashesAndEndsInThePool) {
  Wren->SetColorfulEffect(true);
  // Both of these tint the figure too, and neither may show through the effect.
  Wren->DoGetHitAnimation();
  Wren->FlashInGreen(1);
  Game.Step();
  EXPECT_EQ(Tint("_Saturation"), 1);
  EXPECT_NEAR(Tint("_Hue"), -300, 20);

  // Switching the figure off must clear the tints, or its next user would start with them.
  Wren->SetActive(false);
  Wren->SetActive(true);
  Game.Step();
  EXPECT_EQ(Tint("_Hue"), 0);
  EXPECT_EQ(Tint("_FresnelIntensity"), 0);
  Wren->SetLocked(true);
  EXPECT_EQ(Wren->Get<MeshRenderer>()->SharedMaterial(), Material::Named("Locked"));
}

TEST_F(RunnerCharacter, OnlyARacerRunsOnWhenThePathStops) {
  const Ref<Runner> worker = MainCanvas::Instance->Pool3D->Take<Runner>(PIP, Node::Create("Site"));
  worker->SetIdleState(true, true);
  StartRace({WREN});
  View->PathMoves = false;
  Game.Wait(1);
  // With the path still, Wren covers the ground herself, about 3 in one second, while the worker
  // outside the race stays put.
  EXPECT_NEAR(Position().z, 3, 0.2);
  EXPECT_EQ(worker->GetNode()->Position(), Vec3(0));
}

}  // namespace
}  // namespace Zund

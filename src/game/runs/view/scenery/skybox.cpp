#include "game/runs/view/scenery/skybox.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/runs/race/run_controller.h"
#include "game/runs/race/run_visualization.h"
#include "game/runs/view/run_stage.h"

namespace Zund {

REGISTER_TYPE(Skybox);

void Skybox::Describe(Fields<Skybox>& fields) {
  fields.Optional("SpeedMultiplier", &Skybox::SpeedMultiplier)
      .Required("Material", &Skybox::Material)
      .Required("Renderer", &Skybox::Renderer);
}

void Skybox::OnCreate() { Renderer->SetMaterial(Material->Copy()); }

void Skybox::SetTeam(TeamType team) {
  _teamType = team;
  // The enemy's camera looks at the opposite wall of the ring, where the picture must turn the other way.
  const float direction = team == TeamType::ENEMY ? -1 : 1;
  Renderer->SharedMaterial()->SetVector("_Scroll", Material->GetVector("_Scroll") * direction);
}

void Skybox::OnUpdate() {
  const Ref<RunController> controller = RunController::Instance;
  const RunState state = controller ? controller->State() : RunState::NONE;
  if (state == RunState::RUNNING) return Drift();
  if (state != RunState::PLAYER_WON) return;

  const RunVisualization& view = *controller->Visualization;
  if (!view.IsLastObjectVisible(_teamType)) return Drift();
  // The camera has stopped beside the path, so the distance keeps pace with both.
  if (!view.IsLastObjectCentered(_teamType)) RunStage::MoveAlong(*this, -RunStage::FrameStep());
}

void Skybox::Drift() {
  _time += Time::Delta() * Speed * SpeedMultiplier;
  Renderer->SharedMaterial()->SetFloat("_MyTime", _time);
}

}  // namespace Zund

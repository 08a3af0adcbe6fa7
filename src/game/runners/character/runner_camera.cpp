/*
 * Registers a component that wraps one required camera, and hands out the texture which that
 * camera renders into.
 */
#include "game/runners/character/runner_camera.h"

#include "engine/render/camera.h"

namespace Zund {

REGISTER_TYPE(RunnerCamera);

void RunnerCamera::Describe(Fields<RunnerCamera>& fields) { fields.Required("Cam", &RunnerCamera::Cam); }

std::shared_ptr<RenderTexture> RunnerCamera::GetRenderTexture() const { return Cam->TargetTexture(); }

}  // namespace Zund

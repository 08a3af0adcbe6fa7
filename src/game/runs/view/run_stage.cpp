/*
 * Moves things along the path and passes stage objects to and from the 3D pool, which is reached
 * through MainCanvas, so its instance must exist before Take or GiveBack is called.
 */
#include "game/runs/view/run_stage.h"

#include "game/runs/cameras/team_camera.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/main_canvas.h"

namespace Zund::RunStage {

float FrameStep() { return RunController::RUNNERS_SPEED * Time::Delta(); }

void MoveAlong(const Component& thing, float distance) {
  Node& node = *thing.GetNode();
  // A negative distance brings the thing towards the runners, as scrolling does.
  node.SetLocalPosition(node.LocalPosition() + Axis::FORWARD * distance);
}

Ref<Node> Take(const std::string& name, Vec3 localPosition, Ref<Node> parent) {
  const Ref<Node> node = MainCanvas::Instance->Pool3D->Take(name, std::move(parent));
  // The whole pose is set anew, because a pooled object may keep the one from its last use.
  node->SetLocalPosition(localPosition);
  node->SetLocalRotation(NO_ROTATION);
  node->SetLocalScale(1);
  node->SetLayerWithDescendants(TeamCamera::LAYER);
  return node;
}

void GiveBack(const Component& thing) { MainCanvas::Instance->Pool3D->PoolObject(thing.GetNode()); }

}  // namespace Zund::RunStage

/*
 * Fills a row of 3D nodes from the object pool, one for each name given, after handing back the
 * row shown before. Show records the nodes it placed in _shown, and Clear returns those to the
 * pool. The row and the arrival effect both go through Stand, so they agree on where a slot lies.
 */
#include "game/runs/setup/team_preview.h"

#include "game/runners/character/runner.h"
#include "game/runs/cameras/team_camera.h"
#include "game/shell/main_canvas.h"

namespace Zund {

namespace {

constexpr float FIRST_SLOT_Z = -7;
constexpr float RUNNERS_SEPARATION_3D = 1;
constexpr float MARKER_SCALE = 0.2f;
constexpr float ARRIVAL_HEIGHT = 0.25f;
constexpr Vec3 FACING_THE_CAMERA{0, 90, 0};

Ref<Node> Stand(const std::string& objectName, int slot, float height = 0) {
  const Ref<Node> node = MainCanvas::Instance->Pool3D->GetObjectForType(objectName, nullptr);
  if (!node) return nullptr;
  // Slot 0 stands at z -7 and slot 2 at -5.
  node->SetPosition({0, height, FIRST_SLOT_Z + static_cast<float>(slot) * RUNNERS_SEPARATION_3D});
  // Only the team camera shows the preview.
  node->SetLayerWithDescendants(TeamCamera::LAYER);
  node->SetActive(true);
  return node;
}

}  // namespace

void TeamPreview::Show(const std::vector<std::string>& runnerNames) {
  Clear();
  for (int slot = 0; slot < Count(runnerNames); ++slot) {
    const bool isEmpty = runnerNames[slot].empty();
    const Ref<Node> node = Stand(isEmpty ? "EmptyRunnerSlot" : runnerNames[slot], slot);
    // A name the pool yields nothing for leaves a gap; the others keep their places, since z comes
    // from the slot number.
    if (!node) continue;
    _shown.push_back(node);
    node->SetEuler(isEmpty ? Vec3(0) : FACING_THE_CAMERA);
    node->SetLocalScale(isEmpty ? MARKER_SCALE : 1);
    if (const Ref<Runner> runner = node->Get<Runner>()) {
      runner->SetIdleState(true, true);
      runner->ClearEffects();
    }
  }
}

void TeamPreview::Clear() { MainCanvas::Instance->Pool3D->PoolAll(_shown); }

void TeamPreview::PlayArrival(int slot) { Stand("RunnerAppears", slot, ARRIVAL_HEIGHT); }

}  // namespace Zund

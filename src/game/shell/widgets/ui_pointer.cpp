#include "game/shell/widgets/ui_pointer.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/expeditions/chest/floating_chest.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {
namespace {

constexpr float BOTTOM_BAR_HEIGHT = 120;
constexpr float TOP_BAR_HEIGHT = 400;
// The heading of the island's camera, which is up on the screen.
constexpr float TIP_UPRIGHT_DEGREES = -45;

bool IsExpeditionInView() {
  const RunController* runs = RunController::Instance.Get();
  const ExpeditionDialog* screen = ExpeditionDialog::Instance.Get();
  return (!runs || runs->State() == RunState::NONE) && screen && screen->IsActiveInHierarchy();
}

}  // namespace

REGISTER_TYPE(UIPointer);

void UIPointer::Describe(Fields<UIPointer>& fields) {
  fields.Required("Icon", &UIPointer::Icon).Required("TipRT", &UIPointer::TipRT);
}

void UIPointer::Initialize(Ref<Node> target, const std::string& iconName) {
  ZundSpriteManager::Load(Icon, "UI", iconName);
  _target = std::move(target);
  _tapTarget = nullptr;
}

void UIPointer::Show(float alpha) {
  const Ref<CanvasGroup> group = Get<CanvasGroup>();
  group->SetAlpha(alpha);
  group->SetBlocksTouches(alpha > 0 && _tapTarget);
}

void UIPointer::OnPointerClick(const PointerEvent& event) {
  if (_tapTarget && Get<CanvasGroup>()->BlocksTouches()) EventSystem::SendClick(_tapTarget, event);
}

void UIPointer::OnLateUpdate() {
  Show(0);
  if (!_target || !IsExpeditionInView()) return;

  const Camera& camera = *MainCanvas::Instance->UICamera;
  const Vec2 size = MainCanvas::Instance->GetNode()->Size();
  const Vec2 point = Vec2(camera.WorldToViewport(_target->Position())) * size;
  const Rect band{{0, BOTTOM_BAR_HEIGHT}, {size.x, size.y - TOP_BAR_HEIGHT}};
  if (point.x > band.Min.x && point.x < band.Max.x && point.y > band.Min.y && point.y < band.Max.y) return;

  const Ref<FloatingChest> chest = _target->Get<FloatingChest>();
  Show(chest ? chest->Presence() : 1);
  TurnTip(camera);
  const float half = GetNode()->Size().x / 2;
  GetNode()->SetAnchoredPosition(glm::min(glm::max(point, band.Min + half), band.Max - half));
}

void UIPointer::TurnTip(const Camera& camera) {
  const Vec3 target = _target->Position();
  const Ray view{camera.GetNode()->Position(), camera.GetNode()->Forward()};
  const float distance = view.Direction.y == 0 ? -1 : (target.y - view.Origin.y) / view.Direction.y;
  const Vec3 way = target - (distance > 0 ? view.At(distance) : Vec3(0));
  TipRT->SetLocalEuler({0, 0, TIP_UPRIGHT_DEGREES - glm::degrees(std::atan2(way.x, way.z))});
}

}  // namespace Zund

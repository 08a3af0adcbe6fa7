#include "game/shell/widgets/ui_pointer.h"

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clear_place.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/expeditions/chest/floating_chest.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/runs/race/run_controller.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {
namespace {

constexpr float BOTTOM_BAR_HEIGHT = 120;
constexpr float TOP_BAR_HEIGHT = 400;
// How far its tip may reach over the bar beyond the edge at which it stands.
constexpr float TIP_OVER_BAR_UNITS = 32;
// The heading of the island's camera, which is up on the screen.
constexpr float TIP_UPRIGHT_DEGREES = -45;
// How fast it steps aside, or back, when it would be set down far from where it is shown.
constexpr float STEP_ASIDE_UNITS_PER_SECOND = 2400;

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
  _shownAt = nullptr;
  _shift = Vec2(0);
  _held = false;
}

void UIPointer::Show(float alpha) {
  const Ref<CanvasGroup> group = Get<CanvasGroup>();
  group->SetAlpha(alpha);
  group->SetBlocksTouches(alpha > 0 && _tapTarget);
}

void UIPointer::OnPointerClick(const PointerEvent& event) {
  if (_tapTarget && Get<CanvasGroup>()->BlocksTouches()) EventSystem::SendClick(_tapTarget, event);
}

void UIPointer::OnPointerDown(const PointerEvent&) { _held = Get<CanvasGroup>()->BlocksTouches(); }

void UIPointer::OnPointerUp(const PointerEvent&) { _held = false; }

void UIPointer::OnDisable() { _held = false; }

void UIPointer::OnEnable() {
  // Once the camera and every overlay of the island have been placed for the frame.
  ListenWhileEnabled(Application::Current().On(FramePhase::Effects), &UIPointer::Follow);
}

Rect UIPointer::ScreenRect() const {
  Rect rect = ScreenRectOf(*Icon->GetNode());
  for (const Ref<Node>& drawing : TipRT->Children()) {
    const Rect part = ScreenRectOf(*drawing);
    rect = {glm::min(rect.Min, part.Min), glm::max(rect.Max, part.Max)};
  }
  return rect;
}

std::optional<Rect> UIPointer::ShownRect() const {
  if (!IsActiveAndEnabled() || Get<CanvasGroup>()->Alpha() <= 0) return std::nullopt;
  return ScreenRect();
}

void UIPointer::Follow() {
  if (_held && _target && IsExpeditionInView()) return;
  Show(0);
  if (!_target || !IsExpeditionInView()) return;

  const Camera& camera = *MainCanvas::Instance->UICamera;
  const Vec2 size = MainCanvas::Instance->GetNode()->Size();
  const Vec3 shown = ShownPosition(camera);
  const Vec2 point = Vec2(camera.WorldToViewport(shown)) * size;
  const Rect band{{0, BOTTOM_BAR_HEIGHT}, {size.x, size.y - TOP_BAR_HEIGHT}};
  if (point.x > band.Min.x && point.x < band.Max.x && point.y > band.Min.y && point.y < band.Max.y) return;

  const Ref<FloatingChest> chest = _target->Get<FloatingChest>();
  Show(chest ? chest->Presence() : 1);
  TurnTip(camera, shown);
  const float half = GetNode()->Size().x / 2;
  const Rect edge{band.Min + half, band.Max - half};
  const Vec2 placed = glm::min(glm::max(point, edge.Min), edge.Max);
  GetNode()->SetAnchoredPosition(placed);

  _shift = MoveTowards(_shift, ClearShift(edge, placed, point),
                       STEP_ASIDE_UNITS_PER_SECOND * Time::UnscaledDelta());
  GetNode()->SetAnchoredPosition(placed + _shift);
}

Vec2 UIPointer::ClearShift(const Rect& edge, Vec2 placed, Vec2 point) const {
  const float scale = Canvas::ScaleFactor();
  const Rect rect = ScreenRect();
  const Ref<Node> self = _tapTarget ? _tapTarget : GetNode();
  const ExpeditionDialog& screen = *ExpeditionDialog::Instance;
  ExpeditionDialog::Obstacles obstacles = screen.ObstaclesFor(*self);
  // A tooltip showing, such as a locked site's, is drawn over it.
  const TooltipController* tooltip = TooltipController::Instance.Get();
  if (tooltip && tooltip->Box()->IsActiveInHierarchy()) {
    obstacles.Controls.push_back(ScreenRectOf(*tooltip->Box()));
    obstacles.Drawn.push_back(obstacles.Controls.back());
  }
  // It slides along the edge at which it stands, either edge in a corner. Where no place along it is clear,
  // as where the sites' names crowd the upper edge, it stands further in, off them. All that the overlays
  // draw is kept clear where there is room for that, and else their controls, and the tooltip.
  for (const std::vector<Rect>* kept : {&obstacles.Drawn, &obstacles.Controls}) {
    for (const bool inward : {false, true}) {
      std::optional<Vec2> nearest;
      for (const int across : {0, 1}) {
        if (point[across] >= edge.Min[across] && point[across] <= edge.Max[across]) continue;
        // At the edge its tip, turned past it, may touch the bar beyond it, such as the task cards over the
        // island.
        Rect subject = rect;
        if (!inward && point[across] > edge.Max[across]) {
          subject.Max[across] -= TIP_OVER_BAR_UNITS * scale;
        } else if (!inward) {
          subject.Min[across] += TIP_OVER_BAR_UNITS * scale;
        }
        const Vec2 middle = subject.Center();
        Rect bounds{middle + (edge.Min - placed) * scale, middle + (edge.Max - placed) * scale};
        if (!inward) bounds.Min[across] = bounds.Max[across] = middle[across];
        const std::optional<Vec2> shift =
            Engine::ClearShift(subject, *kept, bounds, ExpeditionDialog::ObstaclesGap());
        if (shift && (!nearest || glm::length(*shift) < glm::length(*nearest))) nearest = shift;
      }
      if (nearest) return *nearest / scale;
    }
  }
  return Vec2(0);
}

Vec3 UIPointer::ShownPosition(const Camera& camera) const {
  const Vec3 own = _target->Position();
  if (!_shownAt || !_shownAt->IsActiveInHierarchy()) return own;
  const Vec2 shown = ScreenRectOf(*_shownAt).Center();
  return camera.ScreenToWorld(Vec3(shown, camera.WorldToScreen(own).z));
}

void UIPointer::TurnTip(const Camera& camera, Vec3 target) {
  const Ray view{camera.GetNode()->Position(), camera.GetNode()->Forward()};
  const float distance = view.Direction.y == 0 ? -1 : (target.y - view.Origin.y) / view.Direction.y;
  const Vec3 way = target - (distance > 0 ? view.At(distance) : Vec3(0));
  TipRT->SetLocalEuler({0, 0, TIP_UPRIGHT_DEGREES - glm::degrees(std::atan2(way.x, way.z))});
}

}  // namespace Zund

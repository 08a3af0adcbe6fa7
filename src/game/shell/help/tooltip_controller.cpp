#include "game/shell/help/tooltip_controller.h"

#include <tuple>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/general_zund_helper.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"

namespace Zund {
namespace {

constexpr float APPEAR_ANIMATION_DURATION = 0.25f;
// How close to the tooltip's side its tail may come.
constexpr float TAIL_MARGIN = 30;
// How far inside the screen's sides the tooltip stays.
constexpr float SCREEN_MARGIN = 32;

// How far inside its room the tooltip stays: the layout's smallest gap.
constexpr float ROOM_MARGIN = 16;

// Into [low, high] where it fits there, else as far from `low` as it may.
float ShiftInto(float x, float halfWidth, float low, float high) {
  if (x + halfWidth > high) return std::max(high - (x + halfWidth), low - (x - halfWidth));
  return std::max(low - (x - halfWidth), 0.0f);
}

// How far a tail, centred on its place, reaches out of the box's upper or lower side.
float TailReach(const Node& tail) { return tail.Size().y / 2 + std::abs(tail.AnchoredPosition().y); }

}  // namespace

REGISTER_TYPE(TooltipController);

void TooltipController::Describe(Fields<TooltipController>& fields) {
  fields.Required("TooltipRT", &TooltipController::TooltipRT)
      .Required("TooltipCanvasGroup", &TooltipController::TooltipCanvasGroup)
      .Required("Text", &TooltipController::Text)
      .Required("TopTooltipTail", &TooltipController::TopTooltipTail)
      .Required("BotTooltipTail", &TooltipController::BotTooltipTail);
}

void TooltipController::OnEnable() {
  ListenWhileEnabled(PanelsEvents::OnPanelShown, &TooltipController::FadeOut);
  // What the tooltip speaks of may be on the panel that goes.
  ListenWhileEnabled(PanelsEvents::OnPanelStartHiding, &TooltipController::Hide);
}

void TooltipController::OnDisable() { HoldBackKey(false); }

void TooltipController::OnUpdate() {
  if (!TooltipRT->IsActiveSelf()) return HoldBackKey(false);
  // A turn of the wheel scrolls a list or zooms the island as a finger would, from under the tooltip's point.
  if (Input::PointerHeld() || Input::Wheel() != 0 || Input::TakeBack()) return Hide();
  if (Time::Unscaled() > _hideTime) FadeOut();
}

void TooltipController::Hide() {
  _fade.Kill();
  TooltipRT->SetActive(false);
}

// The panels leave the back key alone for as long as the tooltip holds it, whatever the order of updates.
void TooltipController::HoldBackKey(bool hold) {
  if (std::exchange(_holdsBackKey, hold) != hold) PanelsManager::HoldBackKey(hold);
}

void TooltipController::FadeOut() {
  if (_fade || !TooltipRT->IsActiveSelf()) return;
  _fade = Animate(TooltipCanvasGroup).Fade(0, FADE_SECONDS).Unscaled();
  _fade.OnComplete([this] { TooltipRT->SetActive(false); });
}

Ref<Node> TooltipController::RoomOf(const Node& control) {
  for (const Node* above = &control; above; above = above->RawParent()) {
    const Ref<PanelGameObject> panel = above->Get<PanelGameObject>();
    if (!panel || !panel->IsEnabled()) continue;
    for (const std::unique_ptr<Node>& child : above->RawChildren()) {
      if (child->Name() == "Window" && child->IsActiveSelf()) return Ref<Node>(child.get());
    }
    return panel->GetNode();
  }
  return {};
}

std::vector<Rect> TooltipController::WordsAround(const Ref<Node>& control) {
  std::vector<Rect> words;
  const Ref<Node> room = RoomOf(*control);
  if (!room) return words;
  // A list's words scroll out from under it, so only those of the lists that hold the control count.
  std::vector<Ref<Node>> lists;
  for (const Ref<ScrollView>& list : room->GetAllInChildren<ScrollView>()) {
    const Ref<Node> content = list->GetContent();
    if (content && !control->IsInside(content)) lists.push_back(content);
  }
  for (const Ref<Label>& label : room->GetAllInChildren<Label>()) {
    const Node& node = *label->GetNode();
    if (node.IsInside(control) || Engine::Text::Trim(label->PlainText()).empty() ||
        std::ranges::any_of(lists, [&](const Ref<Node>& content) { return node.IsInside(content); }))
      continue;
    const Rect fitted = label->FittedRect();
    const Vec2 one = LocalToScreen(node, fitted.Min);
    const Vec2 other = LocalToScreen(node, fitted.Max);
    words.push_back({glm::min(one, other), glm::max(one, other)});
  }
  return words;
}

Rect TooltipController::LocalRectOf(const Node& node) const { return LocalRectOf(ScreenRectOf(node)); }

Rect TooltipController::LocalRectOf(const Rect& onScreen) const {
  const Vec2 min = ScreenToLocal(*GetNode(), onScreen.Min).value_or(Vec2(0));
  const Vec2 max = ScreenToLocal(*GetNode(), onScreen.Max).value_or(Vec2(0));
  return {glm::min(min, max), glm::max(min, max)};
}

Rect TooltipController::BoxAt(Vec2 point, bool bottomTail, float low, float high) const {
  const Vec2 size = TooltipRT->Size();
  const float x = point.x + ShiftInto(point.x, size.x / 2, low, high);
  const float bottom = bottomTail ? point.y : point.y - size.y;
  return {{x - size.x / 2, bottom}, {x + size.x / 2, bottom + size.y}};
}

void TooltipController::ShowTooltip(const std::string& text, const Ref<Node>& referencePositionRT,
                                    Vec2 relativePosition, bool bottomTail, float tooltipWidth,
                                    float duration, const std::vector<Rect>& keepClear) {
  ShowTooltip(text, referencePositionRT, relativePosition, bottomTail, tooltipWidth, duration,
              Clearance{.Own = keepClear}, 0);
}

void TooltipController::ShowTooltip(const std::string& text, const Ref<Node>& referencePositionRT,
                                    Vec2 relativePosition, bool bottomTail, float tooltipWidth,
                                    float duration, const Clearance& clearOf, float widest) {
  Show(text, tooltipWidth, duration);
  _reference = referencePositionRT;
  const Vec2 point =
      GeneralZundHelper::GetRelativeAnchoredPosition(*referencePositionRT, *GetNode()) + relativePosition;
  const float edge = GetNode()->Size().x / 2 - SCREEN_MARGIN;
  const Ref<Node> room = RoomOf(*referencePositionRT);
  if (!room) return Place(point, bottomTail, -edge, edge);

  // Its box, laid out now: it stands above its point with the tail at the bottom, else hangs below.
  Layout::RebuildNow(*TooltipRT);
  const auto arrange = [&] {
    return Arrange(point, bottomTail, *referencePositionRT, *room, clearOf, !_placingAgain);
  };
  Arrangement arranged = arrange();
  if (widest > tooltipWidth) {
    // Of one line and two, the one that hides less, the first where they hide as much; the width asked for
    // only where it alone fits the room or keeps off the tooltip's own card.
    const auto fitsWorse = [](const Hidden& one, const Hidden& other) {
      return std::tie(one.Overrun, one.Own) > std::tie(other.Overrun, other.Own);
    };
    float chosen = tooltipWidth;
    std::optional<Arrangement> best;
    for (const float width : WidthsByLines(tooltipWidth, std::min(widest, arranged.Span))) {
      SetBoxWidth(width);
      Arrangement at = arrange();
      if (!fitsWorse(at.Hides, arranged.Hides) && (!best || at.Hides < best->Hides)) {
        best = std::move(at);
        chosen = width;
      }
    }
    SetBoxWidth(chosen);
    if (best) arranged = arrange();
  }
  if (arranged.MakeRoom) {
    // Where it would hide some of that on its own side, and the list that scrolls the control has no room
    // for it on the other, the list scrolls the least that makes room there, and it is placed anew. What it
    // keeps clear of scrolls with the control.
    const Vec2 before = ScreenRectOf(*referencePositionRT).Min;
    arranged.List->Reveal(*arranged.MakeRoom);
    const Vec2 moved = ScreenRectOf(*referencePositionRT).Min - before;
    const auto scrolled = [&](std::vector<Rect> rects) {
      for (Rect& rect : rects) rect = {rect.Min + moved, rect.Max + moved};
      return rects;
    };
    _placingAgain = true;
    ShowTooltip(text, referencePositionRT, relativePosition, bottomTail, tooltipWidth, duration,
                Clearance{scrolled(clearOf.Own), scrolled(clearOf.Words), scrolled(clearOf.Shapes)}, widest);
    _placingAgain = false;
    return;
  }
  Place(arranged.Point, arranged.Above, arranged.Low, arranged.High);
}

TooltipController::Arrangement TooltipController::Arrange(Vec2 point, bool bottomTail, const Node& reference,
                                                          const Node& room, const Clearance& clearOf,
                                                          bool mayScroll) const {
  const float edge = GetNode()->Size().x / 2 - SCREEN_MARGIN;
  Rect within = LocalRectOf(room);
  const Rect control = LocalRectOf(reference);
  const float height = TooltipRT->Size().y;
  float low = 0;
  float high = 0;
  const auto keepWithin = [&](const Rect& rect) {
    within = rect;
    low = std::max(within.Min.x + ROOM_MARGIN, -edge);
    high = std::min(within.Max.x - ROOM_MARGIN, edge);
  };
  // The views of the lists that scroll the control, innermost first, then the room.
  std::vector<Rect> views;
  std::vector<Ref<ScrollView>> lists;
  for (const Node* above = reference.RawParent(); above && above != &room; above = above->RawParent()) {
    const Ref<ScrollView> list = above->Get<ScrollView>();
    const Ref<Node> content = list ? list->GetContent() : Ref<Node>();
    if (!content || !content->RawParent()) continue;
    views.push_back(LocalRectOf(*content->RawParent()));
    lists.push_back(list);
  }
  views.push_back(within);
  keepWithin(views.front());
  Arrangement arranged{.Span = high - low};
  const auto overrun = [&](float y, bool above) {
    const float top = above ? y + height : y;
    const float bottom = above ? y : y - height;
    return std::max(top - (within.Max.y - ROOM_MARGIN), 0.0f) +
           std::max(within.Min.y + ROOM_MARGIN - bottom, 0.0f);
  };
  // Clear of the control, with the tail's tip at its edge, on its own side where that fits the room, else on
  // the other; where neither fits, at its point or as far beyond the other edge, whichever runs out less.
  const float ownClear = bottomTail ? std::max(point.y, control.Max.y + TailReach(*BotTooltipTail))
                                    : std::min(point.y, control.Min.y - TailReach(*TopTooltipTail));
  const float otherClear =
      bottomTail ? control.Min.y - TailReach(*TopTooltipTail) : control.Max.y + TailReach(*BotTooltipTail);
  // As far beyond the control's other edge as it was beyond this one.
  const float mirrored = control.Min.y + control.Max.y - point.y;
  // How much of what it keeps clear of the box would hide there, of each kind, with the box's middle between
  // `left` and `right`.
  const auto local = [&](const std::vector<Rect>& rects) {
    std::vector<Rect> inside;
    for (const Rect& rect : rects) inside.push_back(LocalRectOf(rect));
    return inside;
  };
  const std::vector<Rect> kept = local(clearOf.Own);
  const std::vector<Rect> words = local(clearOf.Words);
  const std::vector<Rect> shapes = local(clearOf.Shapes);
  const auto covers = [&](float y, bool above, float left, float right) {
    const Rect box = BoxAt({point.x, y}, above, left, right);
    const auto area = [&](const std::vector<Rect>& rects) {
      float sum = 0;
      for (const Rect& rect : rects) {
        const Vec2 overlap = glm::min(box.Max, rect.Max) - glm::max(box.Min, rect.Min);
        if (overlap.x > 0 && overlap.y > 0) sum += overlap.x * overlap.y;
      }
      return sum;
    };
    return Hidden{.Own = area(kept), .Words = area(words), .Shapes = area(shapes)};
  };
  // Inside the first of them where it fits on either side, so not over the bars that a list runs under
  // where it has room in the list.
  bool ownFits = false;
  bool otherFits = false;
  size_t fitting = 0;
  for (; fitting < views.size(); ++fitting) {
    keepWithin(views[fitting]);
    ownFits = overrun(ownClear, bottomTail) == 0;
    otherFits = overrun(otherClear, !bottomTail) == 0;
    if (ownFits || otherFits) break;
  }
  // Where it would hide some of that on its own side, and the list that scrolls the control has no room for
  // it on the other, the list is to scroll the least that makes room there.
  if (fitting == 0 && !lists.empty() && ownFits && !otherFits && mayScroll &&
      covers(ownClear, bottomTail, low, high).Own > 0) {
    const Rect box = BoxAt({point.x, otherClear}, !bottomTail, low, high);
    const Vec2 min = {control.Min.x, std::min(box.Min.y, control.Min.y) - ROOM_MARGIN - 1};
    const Vec2 max = {control.Max.x, std::max(box.Max.y, control.Max.y) + ROOM_MARGIN + 1};
    const Vec2 one = LocalToScreen(*GetNode(), min);
    const Vec2 other = LocalToScreen(*GetNode(), max);
    arranged.MakeRoom = Rect{glm::min(one, other), glm::max(one, other)};
    arranged.List = lists.front();
    arranged.Hides = covers(otherClear, !bottomTail, low, high);
    return arranged;
  }
  if (!ownFits && !otherFits) {
    if (overrun(point.y, bottomTail) > 0 && overrun(mirrored, !bottomTail) < overrun(point.y, bottomTail)) {
      point.y = mirrored;
      bottomTail = !bottomTail;
    }
    arranged.Hides = covers(point.y, bottomTail, low, high);
    arranged.Hides.Overrun = overrun(point.y, bottomTail);
    arranged.Point = point;
    arranged.Above = bottomTail;
    arranged.Low = low;
    arranged.High = high;
    return arranged;
  }
  // Where it hides some of that on either side, it may also slide sideways off it, as far as its tail, at
  // the box's side, still points at the control: to just beside each thing that it keeps clear of. Of the
  // places that hide the least, the first: its own side, then the other, each first where the room puts it.
  struct Choice {
    float Y;
    bool Above;
    float Left;
    float Right;
  };
  const float half = TooltipRT->Size().x / 2;
  const float reach = std::max(half - TAIL_MARGIN, 0.0f);
  const float leftmost = std::max(low + half, control.Min.x + TAIL_MARGIN - reach);
  const float rightmost = std::min(high - half, control.Max.x - TAIL_MARGIN + reach);
  // Also as far as it slides either way, where it keeps clear of anything.
  std::vector<float> middles;
  if (!words.empty() || !shapes.empty()) middles = {leftmost, rightmost};
  for (const std::vector<Rect>* rects : {&kept, &words, &shapes}) {
    for (const Rect& rect : *rects) {
      for (const float middle : {rect.Max.x + ROOM_MARGIN + half, rect.Min.x - ROOM_MARGIN - half}) {
        if (middle >= leftmost && middle <= rightmost) middles.push_back(middle);
      }
    }
  }
  std::vector<Choice> sides;
  if (ownFits) sides.push_back({ownClear, bottomTail, low, high});
  if (otherFits) sides.push_back({otherClear, !bottomTail, low, high});
  std::vector<Choice> choices = sides;
  for (const Choice& side : sides) {
    for (const float middle : middles) choices.push_back({side.Y, side.Above, middle - half, middle + half});
  }
  const Choice* best = nullptr;
  for (const Choice& choice : choices) {
    const Hidden hides = covers(choice.Y, choice.Above, choice.Left, choice.Right);
    if (!best || hides < arranged.Hides) {
      best = &choice;
      arranged.Hides = hides;
    }
  }
  arranged.Point = {point.x, best->Y};
  arranged.Above = best->Above;
  arranged.Low = best->Left;
  arranged.High = best->Right;
  return arranged;
}

void TooltipController::SetBoxWidth(float width) {
  TooltipRT->SetSize({width, TooltipRT->Size().y});
  Layout::RebuildNow(*TooltipRT);
}

std::vector<float> TooltipController::WidthsByLines(float narrowest, float widest) {
  std::vector<float> widths;
  const auto lines = [&](float width) {
    SetBoxWidth(width);
    return Text->ShownLines().size();
  };
  for (const size_t most : {1u, 2u}) {
    if (widest <= narrowest || lines(widest) > most) continue;
    // The narrowest to a unit, by halves.
    float wide = widest;
    float narrow = narrowest;
    while (wide - narrow > 1) {
      const float middle = (wide + narrow) / 2;
      (lines(middle) <= most ? wide : narrow) = middle;
    }
    if (widths.empty() || widths.back() != std::ceil(wide)) widths.push_back(std::ceil(wide));
  }
  return widths;
}

void TooltipController::ShowTooltipBelow(const std::string& text, const Ref<Node>& control, float duration) {
  // The box's padding, as it is laid out.
  Text->SetText(text);
  Layout::RebuildNow(*TooltipRT);
  const float padding = TooltipRT->Size().x - Text->GetNode()->Size().x;
  const Vec2 middle = (Vec2(0.5f) - control->Pivot()) * control->Size();
  ShowTooltip(text, control, middle, false, std::ceil(Text->PreferredWidth()) + padding, duration);
}

void TooltipController::ShowTooltip(const std::string& text, Vec2 screenPosition, bool bottomTail,
                                    float tooltipWidth, float duration) {
  Show(text, tooltipWidth, duration);
  _reference = {};
  // The controller's own rect covers the main canvas.
  const float edge = GetNode()->Size().x / 2 - SCREEN_MARGIN;
  Place(screenPosition, bottomTail, -edge, edge);
}

void TooltipController::Show(const std::string& text, float tooltipWidth, float duration) {
  _hideTime = Time::Unscaled() + duration;
  _fade.Kill();
  TooltipCanvasGroup->SetAlpha(1);
  GetNode()->SetAsLastSibling();
  TooltipRT->SetActive(true);
  HoldBackKey(true);
  Tweens::Kill(TooltipRT);
  TooltipRT->SetLocalScale(0);
  Animate(TooltipRT).Scale(1, APPEAR_ANIMATION_DURATION).Eased(Ease::InQuart).Unscaled();
  TooltipRT->SetSize({tooltipWidth, TooltipRT->Size().y});
  Text->SetText(text);
}

void TooltipController::Place(Vec2 point, bool bottomTail, float low, float high) {
  BotTooltipTail->SetActive(bottomTail);
  TopTooltipTail->SetActive(!bottomTail);
  TooltipRT->SetPivot({0.5f, bottomTail ? 0 : 1});
  const float half = TooltipRT->Size().x / 2;
  const float shift = ShiftInto(point.x, half, low, high);
  const float tailReach = std::max(half - TAIL_MARGIN, 0.0f);
  TooltipRT->SetAnchoredPosition(point + Vec2(shift, 0));
  (bottomTail ? BotTooltipTail : TopTooltipTail)->SetAnchoredX(-std::clamp(shift, -tailReach, tailReach));
}

}  // namespace Zund

#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/collider.h"
#include "engine/render/enabled_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/pointer.h"

namespace Engine {
namespace {

constexpr float DRAG_THRESHOLD = 20;  // Canvas units.
constexpr float PINCH_PER_NOTCH = 120;

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<Node>& node) {
  std::vector<Ref<Component>> handlers;
  if (!node) return handlers;
  for (const std::unique_ptr<Component>& component : node->RawComponents()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
      handlers.emplace_back(component.get());
  }
  return handlers;
}

template <class Handler, class Test>
bool HasHandler(const Ref<Node>& node, Test test) {
  return std::ranges::any_of(HandlersOn<Handler>(node), [&](const Ref<Component>& found) {
    return test(dynamic_cast<Handler&>(*found));
  });
}

template <class Handler>
bool HasHandler(const Ref<Node>& node) {
  return !HandlersOn<Handler>(node).empty();
}

// Over a snapshot: a handler that hides its node does not keep the event from the others.
template <class Handler, class Argument>
void Send(const Ref<Node>& node, void (Handler::*receive)(Argument),
          std::type_identity_t<Argument> argument) {
  for (const Ref<Component>& handler : HandlersOn<Handler>(node)) {
    Log::Catching([&] { (dynamic_cast<Handler&>(*handler).*receive)(argument); });
  }
}

// The node and its ancestors, upwards.
std::vector<Ref<Node>> LineOf(Ref<Node> node) {
  std::vector<Ref<Node>> line;
  for (; node; node = node->Parent()) line.push_back(node);
  return line;
}

bool TakesPress(const Ref<Node>& node) {
  return HasHandler<ClickHandler>(node) ||
         HasHandler<PressHandler>(node, [](PressHandler& handler) { return handler.TakesPress(); });
}

Ref<Node> DragTarget(const Ref<Node>& hit, Vec2 direction) {
  return FirstWhere(LineOf(hit), [&](const Ref<Node>& node) {
    return HasHandler<DragHandler>(node, [&](DragHandler& handler) { return handler.TakesDrag(direction); });
  });
}

Ref<Node> ColliderHit(Vec2 screenPoint) {
  std::vector<Ref<Camera>> cameras = EnabledList<Camera>::All();
  std::ranges::stable_sort(cameras, std::greater(), [](const Ref<Camera>& camera) { return camera->Order; });
  for (const Ref<Camera>& camera : cameras) {
    if (camera->TextureSize.x > 0) continue;
    if (const std::optional<Collider::Hit> hit = Collider::Pick(*camera, screenPoint))
      return hit->Target->GetNode();
  }
  return nullptr;
}

class Dispatcher final : public Owner {
 public:
  Dispatcher() { Listen(Input::OnFrame(), &Dispatcher::Dispatch); }

 private:
  // One touch, from its landing to its end.
  struct Gesture {
    PointerEvent Latest;
    std::vector<Ref<Node>> Hovered;
    Ref<Node> FirstHit;
    Ref<Node> Pressed;
    Ref<Node> ToClick;
    Ref<Node> Dragged;
    bool PassedThreshold = false;
    // Another finger was down at some moment of it.
    bool WithOthers = false;
  };

  void Dispatch() {
    for (const Touch& touch : Input::Touches()) {
      if (!touch.FromWheel) Follow(touch);
    }
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
  }

  void Follow(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) {
      _gestures[touch.Id].Latest = {touch.Id, touch.Position, touch.Position, Vec2(0), nullptr};
    }
    const auto found = _gestures.find(touch.Id);
    if (found == _gestures.end()) return;
    Gesture& gesture = found->second;
    if (touch.Phase == TouchPhase::Began && _gestures.size() > 1) JoinFingers(gesture);
    gesture.Latest.Delta = touch.Position - gesture.Latest.Position;
    gesture.Latest.Position = touch.Position;
    gesture.Latest.Hit = EventSystem::TopHit(touch.Position);

    Hover(gesture, LineOf(gesture.Latest.Hit));
    if (touch.Phase == TouchPhase::Began) Press(gesture);
    if (gesture.Latest.Delta != Vec2(0)) Move(gesture);
    if (!touch.IsOver()) return;
    Release(gesture, touch.Phase == TouchPhase::Ended);
    _gestures.erase(found);
  }

  // Two fingers make a pinch, or at least no tap, whatever either landed on: a thumb that rests on a building
  // while the other finger spreads opens nothing when they lift, and what the first pressed comes up.
  void JoinFingers(Gesture& landed) {
    landed.WithOthers = true;
    for (auto& [id, other] : _gestures) {
      if (&other == &landed || other.WithOthers) continue;
      other.WithOthers = true;
      other.ToClick = nullptr;
      Send(std::exchange(other.Pressed, nullptr), &PressHandler::OnPointerUp, other.Latest);
    }
  }

  static void Hover(Gesture& gesture, const std::vector<Ref<Node>>& hovered) {
    const std::vector<Ref<Node>> before = std::exchange(gesture.Hovered, hovered);
    for (const Ref<Node>& node : before) {
      if (!Contains(hovered, node)) Send(node, &HoverHandler::OnPointerExit, gesture.Latest);
    }
    for (const Ref<Node>& node : hovered) {
      if (!Contains(before, node)) Send(node, &HoverHandler::OnPointerEnter, gesture.Latest);
    }
  }

  static void Press(Gesture& gesture) {
    gesture.FirstHit = gesture.Latest.Hit;
    if (!gesture.WithOthers) {
      gesture.Pressed = FirstWhere(gesture.Hovered, TakesPress);
      gesture.ToClick = EventSystem::ClickTarget(gesture.FirstHit);
    }
    Send(gesture.Pressed, &PressHandler::OnPointerDown, gesture.Latest);
    for (const Ref<Node>& node : gesture.Hovered) Send(node, &DragHandler::OnDragPossible, gesture.Latest);
  }

  void Move(Gesture& gesture) {
    const Vec2 travelled = gesture.Latest.Position - gesture.Latest.PressPosition;
    if (!gesture.PassedThreshold && glm::length(travelled) >= DRAG_THRESHOLD * Canvas::ScaleFactor()) {
      gesture.PassedThreshold = true;
      // A drag is never a tap, even where nothing takes it: the island under the interface follows the
      // finger by itself, and may bring the pressed button back under it.
      gesture.ToClick = nullptr;
      BeginDrag(gesture, travelled);
    }
    Send(gesture.Dragged, &DragHandler::OnDrag, gesture.Latest);
  }

  void BeginDrag(Gesture& gesture, Vec2 direction) {
    Ref<Node> target = DragTarget(gesture.FirstHit, direction);
    if (!target) target = DragTarget(gesture.FirstHit, Vec2(0));
    if (!target) return;
    if (target != gesture.Pressed)
      Send(std::exchange(gesture.Pressed, nullptr), &PressHandler::OnPointerUp, gesture.Latest);
    if (std::ranges::any_of(_gestures, [&](const auto& other) { return other.second.Dragged == target; }))
      return;
    gesture.Dragged = target;
    Send(target, &DragHandler::OnBeginDrag, gesture.Latest);
  }

  static void Release(Gesture& gesture, bool mayClick) {
    Send(gesture.Pressed, &PressHandler::OnPointerUp, gesture.Latest);
    if (mayClick && gesture.ToClick == EventSystem::ClickTarget(gesture.Latest.Hit)) {
      Send(gesture.ToClick, &ClickHandler::OnPointerClick, gesture.Latest);
    }
    Send(gesture.Dragged, &DragHandler::OnEndDrag, gesture.Latest);
    Hover(gesture, {});
  }

  static void TurnWheel(float notches) {
    const Ref<Node> target = FirstWhere(LineOf(EventSystem::TopHit(Input::PointerPosition())),
                                        [](const Ref<Node>& node) { return HasHandler<WheelHandler>(node); });
    if (target) return Send(target, &WheelHandler::OnWheel, notches);
    Input::PlayPinch(notches * PINCH_PER_NOTCH * Canvas::ScaleFactor());
  }

  std::map<int, Gesture> _gestures;
};

}  // namespace

std::vector<Ref<Node>> EventSystem::InterfaceHits(Vec2 screenPoint) {
  std::vector<Ref<Node>> hits;
  for (const Ref<Canvas>& root : Canvas::ScreenRoots()) {
    const Vec2 point = ScreenToLocal(*root->GetNode(), screenPoint).value();
    const CanvasContents contents(*root);
    for (const CanvasContents::Item& item : contents.Items()) {
      const bool isListed = !hits.empty() && hits.back() == item.Holder;
      if (item.Touchable && !isListed && contents.Covers(item, point)) hits.emplace_back(item.Holder);
    }
  }
  std::ranges::reverse(hits);
  return hits;
}

Ref<Node> EventSystem::TopHit(Vec2 screenPoint) {
  const std::vector<Ref<Node>> hits = InterfaceHits(screenPoint);
  return hits.empty() ? ColliderHit(screenPoint) : hits.front();
}

Ref<Node> EventSystem::ClickTarget(const Ref<Node>& hit) {
  return FirstWhere(LineOf(hit), [](const Ref<Node>& node) { return HasHandler<ClickHandler>(node); });
}

void EventSystem::SendClick(const Ref<Node>& target, const PointerEvent& event) {
  Send(target, &ClickHandler::OnPointerClick, event);
}

void EventSystem::EnsureRunning() { LaunchState<Dispatcher>(); }

}  // namespace Engine

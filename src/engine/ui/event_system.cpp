#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/collider.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer.h"
#include "engine/ui/toggle.h"

namespace Engine {
namespace {

constexpr float DRAG_THRESHOLD = 20;  // Canvas units.
constexpr float PINCH_PER_NOTCH = 120;
// Unscaled seconds for which what comes up, or comes to take taps, where a tap has just landed takes no press
// there. The second tap of a double tap lands up to some 0.3 s after the first, and a mouse's double click a
// little later, so neither reaches what the first brought up under it; nobody sees a thing come up and taps
// at it in less, so no tap aimed at it is lost. What stood there all along, such as a level-up pressed again
// and again, takes every tap.
constexpr double NEWCOMER_SECONDS = 0.4;
// Canvas units from where the last tap landed within which a press counts as landing there again: the
// second tap of a double tap lands within half a finger of the first.
constexpr float SAME_SPOT_UNITS = 55;
// Canvas units that a control under the spot may shift, as a press's bounce shifts it, and still count as
// the one that stood there; a card that a list closing up slides under the finger goes further.
constexpr float STILL_UNITS = 6;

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

// What a tap reaches takes it, and would act on it.
bool TakesTaps(const Ref<Node>& target) {
  if (!target) return false;
  const Ref<Control> control = target->Get<Control>();
  return !control || control->AcceptsInputOnceRested();
}

bool StandsIn(const Ref<Node>& target) {
  return HasHandler<ClickHandler>(target,
                                  [](ClickHandler& handler) { return handler.StandsInForWhatIsBeneath(); });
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

  // A press where something has just come up under the finger that tapped there, such as the second tap of a
  // double tap, which counts as one tap.
  bool IsRefused(Vec2 position) const {
    return Time::Unscaled() < _spot.RefusesUntil &&
           glm::distance(position, _spot.Position) <= SAME_SPOT_UNITS * Canvas::ScaleFactor();
  }

 private:
  // One touch, from its landing to its end.
  struct Gesture {
    PointerEvent Latest;
    std::vector<Ref<Node>> Hovered;
    Ref<Node> FirstHit;
    Ref<Node> Pressed;
    Ref<Node> ToClick;
    Ref<Node> Dragged;
    // What it pressed stands in for what lies beneath it.
    bool PressedStandIn = false;
    bool PassedThreshold = false;
    // Another finger was down at some moment of it.
    bool WithOthers = false;
  };

  // What a tap at a spot reaches, as far as telling whether it is still what stood there. A list's card that
  // is filled anew keeps its node but takes the name of what it now holds; one that slides into the spot is
  // where it was not; a switch that the tap has flipped now offers the other way; a purchase's button that
  // has bought says that it offers the next purchase (Control::Renew).
  struct Look {
    Ref<Node> Target;
    std::string Path;
    std::optional<Vec2> Centre;
    bool TakesTaps = false;
    std::optional<bool> IsOn;
    int Renewals = 0;

    static Look Of(const Ref<Node>& target) {
      Look look{target, target ? target->Path() : "", std::nullopt, Engine::TakesTaps(target), std::nullopt};
      if (const Ref<Control> control = target ? target->Get<Control>() : nullptr) {
        look.Centre = ScreenRectOf(*target).Center();
        look.Renewals = control->Renewals();
      }
      if (const Ref<Toggle> toggle = target ? target->Get<Toggle>() : nullptr) look.IsOn = toggle->IsOn();
      return look;
    }

    // Whether what it shows is new there, or has come to take taps.
    bool IsNewAfter(const Look& before) const {
      if (Target != before.Target || Path != before.Path || (TakesTaps && !before.TakesTaps)) return true;
      if (IsOn && before.IsOn && *IsOn != *before.IsOn) return true;
      if (Renewals != before.Renewals) return true;
      return Centre && before.Centre &&
             glm::distance(*Centre, *before.Centre) > STILL_UNITS * Canvas::ScaleFactor();
    }
  };

  // Where the last tap landed, and what a tap there reaches, watched for a moment after it.
  struct Spot {
    Vec2 Position{0};
    Look Seen;
    double WatchedUntil = -1;
    // Until when a press there presses nothing, as something has just come up there.
    double RefusesUntil = -1;
  };

  void Dispatch() {
    WatchSpot();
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

  void WatchSpot() {
    const double now = Time::Unscaled();
    if (now > _spot.WatchedUntil) return;
    Look seen = Look::Of(EventSystem::ClickTarget(EventSystem::TopHit(_spot.Position)));
    if (seen.IsNewAfter(_spot.Seen)) _spot.RefusesUntil = now + NEWCOMER_SECONDS;
    _spot.Seen = std::move(seen);
  }

  void Press(Gesture& gesture) {
    gesture.FirstHit = gesture.Latest.Hit;
    if (!gesture.WithOthers && !IsRefused(gesture.Latest.Position)) {
      gesture.Pressed = FirstWhere(gesture.Hovered, TakesPress);
      gesture.ToClick = EventSystem::ClickTarget(gesture.FirstHit);
      gesture.PressedStandIn = StandsIn(gesture.ToClick);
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

  void Release(Gesture& gesture, bool mayClick) {
    Send(gesture.Pressed, &PressHandler::OnPointerUp, gesture.Latest);
    if (const Ref<Node> target = mayClick ? ClickedBy(gesture) : nullptr) {
      _spot = {gesture.Latest.Position, Look::Of(target), Time::Unscaled() + NEWCOMER_SECONDS};
      PointerEvent tap = gesture.Latest;
      if (target != gesture.ToClick && !gesture.PressedStandIn) tap.PressedFirst = gesture.ToClick;
      Send(target, &ClickHandler::OnPointerClick, tap);
    }
    Send(gesture.Dragged, &DragHandler::OnEndDrag, gesture.Latest);
    Hover(gesture, {});
  }

  // What a still finger's release taps: what it pressed, where that is still under it; what is under it
  // now, where that stands in for what lies beneath it and has come up since the press; and where what it
  // pressed stands in so, that again while it is still under the finger, something else having come over it,
  // and else what is under the finger now.
  static Ref<Node> ClickedBy(const Gesture& gesture) {
    if (!gesture.ToClick) return nullptr;
    const Ref<Node> now = EventSystem::ClickTarget(gesture.Latest.Hit);
    if (now == gesture.ToClick || (now && StandsIn(now))) return now;
    if (!gesture.PressedStandIn) return nullptr;
    const std::vector<Ref<Node>> hits = EventSystem::InterfaceHits(gesture.Latest.Position);
    const bool isThere = std::ranges::any_of(
        hits, [&](const Ref<Node>& hit) { return EventSystem::ClickTarget(hit) == gesture.ToClick; });
    return isThere ? gesture.ToClick : now;
  }

  static void TurnWheel(float notches) {
    const Ref<Node> target = FirstWhere(LineOf(EventSystem::TopHit(Input::PointerPosition())),
                                        [](const Ref<Node>& node) { return HasHandler<WheelHandler>(node); });
    if (target) return Send(target, &WheelHandler::OnWheel, notches);
    Input::PlayPinch(notches * PINCH_PER_NOTCH * Canvas::ScaleFactor());
  }

  std::map<int, Gesture> _gestures;
  Spot _spot;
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

bool EventSystem::RefusesPressAt(Vec2 screenPoint) {
  return LaunchState<Dispatcher>().IsRefused(screenPoint);
}

void EventSystem::EnsureRunning() { LaunchState<Dispatcher>(); }

}  // namespace Engine

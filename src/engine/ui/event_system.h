#pragma once

#include "engine/core.h"
#include "engine/ui/pointer.h"

// Turns each frame's touches into the events of pointer.h, before the frame's updates.
namespace Engine::EventSystem {

// The touchable nodes of the interface under a screen point, the topmost first.
std::vector<Ref<Node>> InterfaceHits(Vec2 screenPoint);
// The topmost of them, or else the nearest collider; false when there is neither.
Ref<Node> TopHit(Vec2 screenPoint);
// The node whose click handlers a tap on `hit` reaches.
Ref<Node> ClickTarget(const Ref<Node>& hit);
// Gives a tap to the click handlers of a node, as one that landed on it would.
void SendClick(const Ref<Node>& target, const PointerEvent& event);

// Whether a press there would press nothing, as something has just come up, or come to take taps, where the
// last tap landed: the second tap of a double tap counts as one tap with the first.
bool RefusesPressAt(Vec2 screenPoint);

// Every canvas calls this; without one, call it for touches on colliders.
void EnsureRunning();

}  // namespace Engine::EventSystem

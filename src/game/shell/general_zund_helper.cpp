/*
 * Does sums, rect tests, delayed calls and small conversions for its callers, and keeps no state.
 * The two rect tests share WorldRect for the bounds and HoldsOn for the choice of axis; the two
 * delayed calls run CallAfter as a routine of the caller.
 */
#include "game/shell/general_zund_helper.h"

#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"

namespace Zund {
namespace {

// Both arguments are taken by value, so that they live in the coroutine while it waits, after the
// caller's own copies are gone.
Routine CallAfter(Wait wait, Action method) {
  co_await wait;
  method();
}

// Takes two opposite corners as the least and greatest point, which needs a node that is neither
// rotated nor mirrored.
Rect WorldRect(const Node& node) {
  const std::array<Vec3, 4> corners = node.WorldCorners();
  return {Vec2(corners[0]), Vec2(corners[2])};
}

// `test` receives 0 for x and 1 for y. An axis that was not asked for counts as passed without
// being tested.
bool HoldsOn(GeneralZundHelper::Axis axis, const std::function<bool(int)>& test) {
  return (axis == GeneralZundHelper::Axis::Y || test(0)) && (axis == GeneralZundHelper::Axis::X || test(1));
}

}  // namespace

float GeneralZundHelper::Remap(float oldMin, float oldMax, float newMin, float newMax, float oldValue,
                               bool clamp) {
  // Keeps the division below from dividing by zero.
  if (oldMin == oldMax) return newMin;
  // The old range may run downwards, while std::clamp needs its lower bound first.
  if (clamp) oldValue = std::clamp(oldValue, std::min(oldMin, oldMax), std::max(oldMin, oldMax));
  // From 0..10 to 100..200, 2.5 gives 100 * 2.5 / 10 + 100 = 125; without `clamp`, 12 gives 220.
  return (newMax - newMin) * (oldValue - oldMin) / (oldMax - oldMin) + newMin;
}

Vec3 GeneralZundHelper::Parabola(Vec3 start, Vec3 end, float height, float t) {
  // The added term is 0 at both ends and `height` in the middle: with a height of 2 it is 1.5 at t
  // = 0.25 and 2 at t = 0.5.
  return Lerp(start, end, t) + Vec3(0, 4 * (height * t - height * t * t), 0);
}

Vec2 GeneralZundHelper::Parabola(Vec2 start, Vec2 end, float height, float t) {
  return Vec2(Parabola(Vec3(start, 0), Vec3(end, 0), height, t));
}

// Needs a direction of length 1, since the cross product grows with it. A point behind the origin
// is measured to the line extended backwards.
float GeneralZundHelper::DistanceToRay(const Ray& ray, Vec3 point) {
  return glm::length(glm::cross(ray.Direction, point - ray.Origin));
}

bool GeneralZundHelper::ContainsRectTransform(const Node& rt, const Node& other, Axis axis) {
  const Rect outer = WorldRect(rt);
  const Rect inner = WorldRect(other);
  return HoldsOn(axis, [&](int i) { return outer.Min[i] <= inner.Min[i] && outer.Max[i] >= inner.Max[i]; });
}

bool GeneralZundHelper::OverlapsRectTransform(const Node& rt, const Node& other, Axis axis) {
  const Rect first = WorldRect(rt);
  const Rect second = WorldRect(other);
  return HoldsOn(axis, [&](int i) { return first.Min[i] <= second.Max[i] && second.Min[i] <= first.Max[i]; });
}

Vec2 GeneralZundHelper::GetRelativeAnchoredPosition(const Node& thisRT, const Node& newParentRT) {
  // A point that cannot be placed in the new parent gives (0, 0), which the caller cannot tell
  // from a real result there.
  return ScreenToLocal(newParentRT, LocalToScreen(thisRT)).value_or(Vec2(0));
}

RoutineHandle GeneralZundHelper::DelayedCallInFrames(Owner& caller, Action method, int frames) {
  if (frames > 0) return caller.Start(CallAfter(Frames(frames), std::move(method)));
  // The method has already run when this returns, and the handle is empty.
  method();
  return {};
}

RoutineHandle GeneralZundHelper::DelayedCallInSeconds(Owner& caller, Action method, float seconds,
                                                      bool unscalled) {
  return caller.Start(CallAfter(unscalled ? RealSeconds(seconds) : Seconds(seconds), std::move(method)));
}

std::string GeneralZundHelper::Color(std::string_view str, Engine::Color c) {
  // Alpha is forced to 1, so a see-through colour still gives opaque text.
  return fmt::format("<color={}>{}</color>", c.WithAlpha(1).ToHex(), str);
}

Bitmap GeneralZundHelper::ToTexture2D(RenderTexture& rTex) {
  Bitmap picture = rTex.ReadPixels();
  for (Pixel& pixel : picture.Pixels) pixel.A = UINT8_MAX;
  return picture;
}

}  // namespace Zund

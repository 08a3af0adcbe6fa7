#pragma once

#include "game/game.h"

namespace Engine {
struct Bitmap;
class RenderTexture;
}  // namespace Engine

namespace Zund {

// Small sums and tests that scenery, runs and screens share.
class GeneralZundHelper {
 public:
  enum class Axis { Both, X, Y };

  // Numbers and points
  // An old range of no length gives `newMin`.
  static float Remap(float oldMin, float oldMax, float newMin, float newMax, float oldValue,
                     bool clamp = false);
  static bool InRange(float a, float min, float max) { return min <= a && a <= max; }
  // A jump that is `height` above the straight line at t = 0.5. Beyond 0..1 it only goes on falling.
  static Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
  static Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);
  static float DistanceToRay(const Ray& ray, Vec3 point);

  // Interface rects; edges count
  static bool ContainsRectTransform(const Node& rt, const Node& other, Axis axis = Axis::Both);
  static bool OverlapsRectTransform(const Node& rt, const Node& other, Axis axis = Axis::Both);
  // Where the one's pivot lies on screen, as a point of the other, which may be on another canvas.
  static Vec2 GetRelativeAnchoredPosition(const Node& thisRT, const Node& newParentRT);

  // Delayed calls that, unlike Owner::After, are dropped when the caller is deactivated
  // At once for 0 frames or fewer.
  static RoutineHandle DelayedCallInFrames(Owner& caller, Action method, int frames);
  // Never in this frame.
  static RoutineHandle DelayedCallInSeconds(Owner& caller, Action method, float seconds,
                                            bool unscalled = false);

  // The text inside a colour tag.
  static std::string Color(std::string_view str, Engine::Color c);
  // An opaque copy.
  static Bitmap ToTexture2D(RenderTexture& rTex);

  // An empty list gives an empty element, and draws no random number.
  template <class List>
  static typename List::value_type GetRandomElement(const List& list) {
    if (list.empty()) return {};
    return list[Random::Int(0, Count(list))];
  }
};

}  // namespace Zund

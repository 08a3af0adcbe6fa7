/*
 * Maps progress through easing formulas and keyed curves. Only the In shape of each family is
 * written out; Evaluate mirrors it for Out and joins two half-sized copies for InOut, with Elastic
 * as the exception. Curve::Of samples an ease into keys, which Curve::Evaluate joins by cubic
 * interpolation.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace Engine {
namespace {

// The families in the order of Ease, each with its In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas, of which the last three dip to `top` at `middle` / SPAN. For t = 0.5 the second
// applies: 7.5625 * (0.5 - 0.5455)^2 + 0.75 is about 0.766.
float BounceOut(float t) {
  constexpr float STEEPNESS = 7.5625f;
  constexpr float SPAN = 2.75f;
  const auto arc = [t](float middle, float top) {
    return STEEPNESS * std::pow(t - middle / SPAN, 2.0f) + top;
  };
  if (t < 1 / SPAN) return arc(0, 0);
  if (t < 2 / SPAN) return arc(1.5f, 0.75f);
  return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * PI / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * t - 10);
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  // Gives exact ends, which some formulas miss: Expo would start at 2^-10.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Relies on Ease listing In, Out and InOut for each Family in the same order. OutCubic has index
  // 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return EaseIn(family, t, overshoot);
  if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
  if (family == Family::Elastic) {
    // Its halves swing more slowly than the In and Out curves, so that each has as many swings.
    const float swing = std::sin((20 * t - 11.125f) * 2 * PI / 4.5f);
    return t < 0.5f ? -std::exp2(20 * t - 10) * swing / 2 : std::exp2(10 - 20 * t) * swing / 2 + 1;
  }
  // Keeps the overshoot of the half-sized curves at a tenth.
  overshoot *= 1.525f;
  // InOutQuad at 0.25 gives 0.5^2 / 2 = 0.125, and at 0.75 it gives 1 - 0.125 = 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

Curve Curve::Of(Ease ease) {
  constexpr int SEGMENTS = 48;
  constexpr float STEP = 1e-3f;
  Curve curve;
  for (int i = 0; i <= SEGMENTS; ++i) {
    const float time = static_cast<float>(i) / SEGMENTS;
    const float value = Engine::Evaluate(ease, time);
    // Slopes are measured separately on each side, so the corners of a Bounce are not rounded off
    // across a key.
    curve.Keys.push_back({time, value, (value - Engine::Evaluate(ease, time - STEP)) / STEP,
                          (Engine::Evaluate(ease, time + STEP) - value) / STEP});
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return time;
  // Needs keys sorted by time. The next key is strictly later than `time`, so the span is never
  // zero, and where keys share a time the last one counts.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return Keys.front().Value;
  if (next == Keys.end()) return Keys.back().Value;
  const Key& last = *(next - 1);
  const float span = next->Time - last.Time;
  const float t = (time - last.Time) / span;
  const float rest = 1 - t;
  // Slopes are per unit of time, hence the factor `span`. Between (0, 0) and (2, 10) with flat
  // slopes, time 0.5 gives t = 0.25 and a value of 1.5625.
  return Lerp(last.Value, next->Value, t * t * (3 - 2 * t)) +
         span * t * rest * (last.SlopeOut * rest - next->SlopeIn * t);
}

}  // namespace Engine

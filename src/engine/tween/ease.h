#pragma once

#include <vector>

namespace Engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// Maps 0..1 to a progress that begins at 0 and ends at 1. `overshoot` shapes the Back eases.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

// An authored curve. In content it is a list of keys, [time, value], which are joined smoothly, or
// [time, value, slopeIn, slopeOut]; or the name of an ease.
struct Curve {
  struct Key {
    float Time = 0;
    float Value = 0;
    float SlopeIn = 0;
    float SlopeOut = 0;
  };

  static Curve Of(Ease ease);

  // Holds its first and last values outside its keys. With no keys it gives `time` back.
  float Evaluate(float time) const;
  // The time of the last key.
  float Duration() const { return Keys.empty() ? 1 : Keys.back().Time; }

  std::vector<Key> Keys;
};

}  // namespace Engine

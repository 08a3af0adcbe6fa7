#pragma once

#include "sdk/progression/reveal/sequential_modular_behavior.h"

namespace Engine {
class CanvasGroup;
}

// The modules that fade, switch and scale parts of a panel.
namespace KolbrinSdk {

struct CanvasGroupFadeSetting {
  static void Describe(Fields<CanvasGroupFadeSetting>& fields);

  Ref<CanvasGroup> TargetCanvasGroup;
  bool OverrideInitialValue = false;
  float InitialFadeValue = 0;
  bool OverrideInteractionValue = false;
  bool InteractionFinalValue = false;
  float TargetFadeValue = 0;
  // In seconds.
  float AnimationSpeed = 0;
  Engine::Ease Ease = Engine::Ease::Linear;
};

// Starts all its fades, and ends after its own time whether they are over or not.
class FadeCanvasesGroup final : public BaseSequentialModularBehavior {
 public:
  static void Describe(Fields<FadeCanvasesGroup>& fields);

  std::optional<std::vector<CanvasGroupFadeSetting>> Settings;
  int EndModuleAfterSeconds = 0;

 private:
  void Execution() override;
  void Apply(const CanvasGroupFadeSetting& setting);

  RoutineHandle _wait;
};

struct EnableDisableSetting {
  enum class Value { Enable, Disable };

  static void Describe(Fields<EnableDisableSetting>& fields);

  Ref<Node> TargetObject;
  Value TargetValue = Value::Enable;
};

class EnableDisableObjects final : public BaseSequentialModularBehavior {
 public:
  static void Describe(Fields<EnableDisableObjects>& fields);

  std::optional<std::vector<EnableDisableSetting>> Settings;

 private:
  void Execution() override;
};

// Scales its target from one value to another, and then gives it back the scale that it had.
class ScaleRectTransformWithTween final : public BaseSequentialModularBehavior {
 public:
  static void Describe(Fields<ScaleRectTransformWithTween>& fields);

  bool Initialize() override;

  Ref<Node> TargetRectTransform;
  float ScaleTransitionTime = 0;
  float InitialScale = 0;
  float FinalScale = 0;

 private:
  void Begin() override { SetScale(Vec2(InitialScale)); }
  void Execution() override;
  void End() override { SetScale(_originalScale); }
  void SetScale(Vec2 scale);

  Vec2 _originalScale{1};
  Tween _scaling;
};

}  // namespace KolbrinSdk

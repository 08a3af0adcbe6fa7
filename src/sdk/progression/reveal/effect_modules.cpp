/*
 * Provides sequence steps that fade canvas groups, switch nodes on or off, and scale a node for a
 * while. They differ in when they let the sequence go on: fading ends after a fixed wait,
 * switching ends within the same call, and scaling ends when its tween completes. Missing settings
 * are logged and the step still ends, so later modules run; a missing scale target instead fails
 * Initialize, which stops the whole sequence.
 */
#include "sdk/progression/reveal/effect_modules.h"

#include "engine/ui/canvas_group.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(FadeCanvasesGroup);
REGISTER_TYPE(EnableDisableObjects);
REGISTER_TYPE(ScaleRectTransformWithTween);

void CanvasGroupFadeSetting::Describe(Fields<CanvasGroupFadeSetting>& fields) {
  using Setting = CanvasGroupFadeSetting;
  fields.Optional("TargetCanvasGroup", &Setting::TargetCanvasGroup)
      .Optional("OverrideInitialValue", &Setting::OverrideInitialValue)
      .Optional("InitialFadeValue", &Setting::InitialFadeValue)
      .Optional("OverrideInteractionValue", &Setting::OverrideInteractionValue)
      .Optional("InteractionFinalValue", &Setting::InteractionFinalValue)
      .Optional("TargetFadeValue", &Setting::TargetFadeValue)
      .Optional("AnimationSpeed", &Setting::AnimationSpeed)
      .Optional("Ease", &Setting::Ease);
}

void FadeCanvasesGroup::Describe(Fields<FadeCanvasesGroup>& fields) {
  fields.Optional("Settings", &FadeCanvasesGroup::Settings)
      .Optional("EndModuleAfterSeconds", &FadeCanvasesGroup::EndModuleAfterSeconds);
}

void FadeCanvasesGroup::Execution() {
  // Absent settings end the module at once; an empty list still waits for EndModuleAfterSeconds.
  if (!Settings) {
    LogHelper::LogError("Unable run FadeCanvasesGroup modular behavior. Null inspector reference");
    return EndExecution();
  }
  for (const CanvasGroupFadeSetting& setting : *Settings) Apply(setting);
  // A wait left from an earlier run would end this one too soon.
  _wait.Stop();
  // The fades are not awaited: with a fade of 2 seconds and a wait of 1, the next module begins
  // while the fade is halfway through its time.
  _wait = After(EndModuleAfterSeconds, [this] { EndExecution(); });
}

void FadeCanvasesGroup::Apply(const CanvasGroupFadeSetting& setting) {
  const Ref<CanvasGroup>& group = setting.TargetCanvasGroup;
  if (!group) return LogHelper::LogWarning("Fail trying to run fade setting. Null inspector reference");
  // Takes effect at the start of the fade, not when the target alpha is reached.
  if (setting.OverrideInteractionValue) group->SetInteractable(setting.InteractionFinalValue);
  // Set before the tween is made, so that the fade starts from it; without the override it starts
  // from the current alpha.
  if (setting.OverrideInitialValue) group->SetAlpha(setting.InitialFadeValue);
  Animate(group).Fade(setting.TargetFadeValue, setting.AnimationSpeed).Eased(setting.Ease);
}

void EnableDisableSetting::Describe(Fields<EnableDisableSetting>& fields) {
  fields.Optional("TargetObject", &EnableDisableSetting::TargetObject)
      .Optional("TargetValue", &EnableDisableSetting::TargetValue);
}

void EnableDisableObjects::Describe(Fields<EnableDisableObjects>& fields) {
  fields.Optional("Settings", &EnableDisableObjects::Settings);
}

void EnableDisableObjects::Execution() {
  if (!Settings) {
    LogHelper::LogWarning("Unable to run EnableDisableObjects without Settings");
    return EndExecution();
  }
  // Settings apply in list order, so if a node is listed twice, the later value stands.
  for (const EnableDisableSetting& setting : *Settings) {
    if (setting.TargetObject) {
      setting.TargetObject->SetActive(setting.TargetValue == EnableDisableSetting::Value::Enable);
    } else {
      LogHelper::LogWarning("Fail trying to run enable/disable setting. Null inspector reference");
    }
  }
  EndExecution();
}

void ScaleRectTransformWithTween::Describe(Fields<ScaleRectTransformWithTween>& fields) {
  using Module = ScaleRectTransformWithTween;
  fields.Optional("TargetRectTransform", &Module::TargetRectTransform)
      .Optional("ScaleTransitionTime", &Module::ScaleTransitionTime)
      .Optional("InitialScale", &Module::InitialScale)
      .Optional("FinalScale", &Module::FinalScale);
}

bool ScaleRectTransformWithTween::Initialize() {
  if (!TargetRectTransform) {
    LogHelper::LogWarning(
        "Unable to initialize 'ScaleRectTransformWithTween'. Null rect transform reference in inspector");
    return false;
  }
  // A run that is cut short must not leave its scale to be remembered.
  _scaling.Complete();
  // Read before Begin applies InitialScale, so that End can put it back.
  _originalScale = Vec2(TargetRectTransform->LocalScale());
  return true;
}

void ScaleRectTransformWithTween::Execution() {
  // EndExecution runs End, which restores the original scale. With an original of 1, InitialScale
  // 0 and FinalScale 1.5, the target grows from 0 to 1.5 and then jumps to 1.
  _scaling = Animate(TargetRectTransform).Scale(FinalScale, ScaleTransitionTime).OnComplete([this] {
    EndExecution();
  });
}

void ScaleRectTransformWithTween::SetScale(Vec2 scale) {
  // Changes x and y and keeps the current z.
  TargetRectTransform->SetLocalScale(Vec3(scale, TargetRectTransform->LocalScale().z));
}

}  // namespace KolbrinSdk

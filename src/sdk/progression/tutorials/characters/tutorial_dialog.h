#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class TutorialTrigger;
class UILocalize;

// A guide's speech bubble. Its next button completes the stage that was running when the text arrived.
class TutorialDialog : public Component {
 public:
  static void Describe(Fields<TutorialDialog>& fields);

  virtual void Setup();
  // The next button comes `nextDelay` seconds of real time after the bubble has grown; never, if negative.
  virtual void ShowDialog(const std::string& localizationKey, float nextDelay);
  virtual void HideDialog(Action callback);
  // Scales the tip sideways: -1 mirrors it.
  virtual void UpdateTip(float value);

  Ref<UILocalize> Text;
  Ref<Node> Tip;
  Ref<TutorialTrigger> NextButton;
  float AnimationTime = 0;
  Ease AnimationEase = Ease::Linear;

 private:
  void ScaleTo(float scale, Action done);
  Routine ShowNext(float delay);

  Vec3 _intialScale{1};
  Tween _scaling;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct TutorialCharacterAnimationModel {
  static void Describe(Fields<TutorialCharacterAnimationModel>& fields);

  std::string TransitionAnimation;
  std::string LoopedAnimation;
};

// A guide who slides in from the edge of the screen. A new slide takes over from a running one, whose
// callback is then dropped.
class TutorialCharacter : public Component {
 public:
  static void Describe(Fields<TutorialCharacter>& fields);

  // Puts it out of sight.
  virtual void Setup();
  virtual void ShowCharacter(Action callback, bool independentTimeScale);
  virtual void HideCharacter(Action callback, bool independentTimeScale);
  virtual void PlayAnimation(const TutorialCharacterAnimationModel& animationModel) = 0;

  Vec2 ShownAnchorPos{0};
  Vec2 HiddenAnchorPos{0};
  float ShowAnimationTime = 0;

 private:
  void SlideTo(Vec2 position, bool independentTimeScale, Action arrived);

  Tween _slide;
};

// One whose figure keeps to its own animation, whatever the stage asks for.
class SkeletalTutorialCharacter final : public TutorialCharacter {
 public:
  void PlayAnimation(const TutorialCharacterAnimationModel&) override {}
};

}  // namespace KolbrinSdk

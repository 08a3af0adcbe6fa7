#pragma once

#include "game/progression/dialogs/dialog_models.h"
#include "sdk/core/panels/panel_game_object.h"

namespace Engine {
class Label;
}
namespace KolbrinSdk {
class UILocalize;
}

namespace Zund {

// The speech box of a story dialog. It takes one press, of either button, for each line; the back key, once
// the buttons are up, reads on as a press of Continue does. All its times are real time.
class Dialog final : public Component, public BackKeyTaker {
 public:
  static void Describe(Fields<Dialog>& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool WantsBackKey() const override;
  void TakeBackKey() override { DoContinue(); }

  void Setup(Action continueAction, Action skipAction);
  // Slides in unless it is on screen. The buttons come `continueDelay` seconds later; never, if negative.
  void ShowDialog(const std::string& character, const std::string& localizationKey, DialogSide side,
                  float continueDelay, Action callback);
  void HideDialog(Action callback);
  // Stops the slide and the wait for the buttons where they are.
  void Kill();
  // The same, and puts it off screen.
  void Dismiss();

  // The buttons
  void DoContinue();
  void SkipAll();

 private:
  void SlideTo(Vec2 position, Action arrived);
  Routine ShowContinue(float delay);
  void ShowButtons(bool shown);
  void Press(Action action);

  Ref<UILocalize> Text;
  Ref<Label> Character;
  Ref<Node> CharacterContainer;
  float AnimationTime = 0;
  Ease AnimationEase = Ease::Linear;
  Ref<Node> Continue;
  Ref<Node> Skip;
  // The tail, drawn for a speaker on the right.
  Ref<Node> Pointer;
  Ref<Node> RT;
  Ref<Node> Content;
  Vec2 OffscreenPos{0};
  Vec2 ScreenPos{0};
  Vec2 LeftPosCharacterContainer{0};
  Vec2 RightPosCharacterContainer{0};
  // Where Skip goes while the name is on the other side.
  Vec2 LeftPosSkip{0};
  Vec2 RightPosSkip{0};

  Action _continueAction;
  Action _skipAction;
  Tween _tweener;
  bool _inScreen = false;
};

}  // namespace Zund

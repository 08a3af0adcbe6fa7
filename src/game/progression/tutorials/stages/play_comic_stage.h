#pragma once

#include "game/game.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"

namespace Zund {

// A comic of two pages, each turned by a tap once the prompt has grown.
class PlayComicStage final : public TutorialStage {
 public:
  static void Describe(Fields<PlayComicStage>& fields);

  static inline Event<> OnComicFinished;

  void StageShown() override;
  void Next();

  Ref<Node> Paper1;
  Ref<Node> Paper2;
  Ref<Node> TapToContinue;
  float TapToContinueDelay = 0.5f;

 private:
  Tween Slide(const Ref<Node>& paper, Vec2 position);
  void Prompt();
  void Finish();

  int _pageIndex = 0;
  bool _nextEnabled = false;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The start-up step that holds a new player's launch for the two pages of the comic, a tap each.
class ComicManager final : public ILoadable {
 public:
  static void Describe(Fields<ComicManager>& fields);

  void StartLoading() override;
  // The player's tap; it counts only once the hint has grown.
  void Next();
  // Puts the comic away, and lets the launch go on.
  void Finish();

 private:
  Routine ShowPage(Ref<Node> paper, float delay);
  Tween Slide(const Ref<Node>& paper, Vec2 to);

  // Hidden until the comic plays.
  Ref<Node> Backdrop;
  // Both wait off the screen.
  Ref<Node> Paper1;
  Ref<Node> Paper2;
  Ref<Node> TapToContinue;
  float TapToContinueDelay = 0.5f;

  // The taps taken.
  int index = 0;
  bool nextEnabled = false;
};

}  // namespace Zund

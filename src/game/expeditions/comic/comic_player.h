#pragma once

#include "game/game.h"

namespace Zund {

// Gives a component a comic of two pages, each turned by a tap.
template <class Host>
class ComicPlayer : public Host {
 public:
  static void Describe(Fields<ComicPlayer>& fields) {
    fields.template Base<Host>()
        .Required("Paper1", &ComicPlayer::Paper1)
        .Required("Paper2", &ComicPlayer::Paper2)
        .Required("TapToContinue", &ComicPlayer::TapToContinue)
        .Optional("TapToContinueDelay", &ComicPlayer::TapToContinueDelay)
        .Action("Next", &ComicPlayer::Next);
  }

  // The player's tap; it counts only once the hint has grown.
  void Next() {
    if (!std::exchange(_nextEnabled, false)) return;
    TapToContinue->SetLocalScale(0);
    if (++_pagesRead == 1) {
      Slide(Paper1, READ_PAGE_POSITION);
      this->Start(ShowPage(Paper2, 0));
    } else {
      Slide(Paper2, READ_PAGE_POSITION).OnComplete([this] { Finish(); });
    }
  }
  // The second page has gone.
  virtual void Finish() = 0;

 protected:
  void OpenComic() { this->Start(ShowPage(Paper1, FIRST_PAGE_DELAY)); }

  // Both wait off the screen.
  Ref<Node> Paper1;
  Ref<Node> Paper2;
  Ref<Node> TapToContinue;
  float TapToContinueDelay = 0.5f;

 private:
  static constexpr float FIRST_PAGE_DELAY = 1;
  static constexpr float SLIDE_SECONDS = 0.3f;
  static constexpr float HINT_SECONDS = 0.2f;
  static constexpr Vec2 READ_PAGE_POSITION{-1500, 0};

  Routine ShowPage(Ref<Node> paper, float delay) {
    co_await Slide(paper, Vec2(0)).Delay(delay);
    co_await this->Animate(TapToContinue).Scale(1, HINT_SECONDS).Delay(TapToContinueDelay);
    _nextEnabled = true;
  }
  Tween Slide(const Ref<Node>& paper, Vec2 to) {
    return this->Animate(paper).AnchoredMove(to, SLIDE_SECONDS).Eased(Ease::OutQuart);
  }

  int _pagesRead = 0;
  bool _nextEnabled = false;
};

}  // namespace Zund

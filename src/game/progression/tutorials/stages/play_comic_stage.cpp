#include "game/progression/tutorials/stages/play_comic_stage.h"

namespace Zund {
namespace {

constexpr Vec2 IN_VIEW{0, 0};
constexpr Vec2 TURNED{-1500, 0};
constexpr float OPENING_DELAY = 1;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float PROMPT_SECONDS = 0.2f;

}  // namespace

REGISTER_TYPE(PlayComicStage);

void PlayComicStage::Describe(Fields<PlayComicStage>& fields) {
  fields.Base<TutorialStage>()
      .Required("Paper1", &PlayComicStage::Paper1)
      .Required("Paper2", &PlayComicStage::Paper2)
      .Required("TapToContinue", &PlayComicStage::TapToContinue)
      .Optional("TapToContinueDelay", &PlayComicStage::TapToContinueDelay)
      .Action("Next", &PlayComicStage::Next);
}

void PlayComicStage::StageShown() {
  Slide(Paper1, IN_VIEW).Delay(OPENING_DELAY).OnComplete([this] { Prompt(); });
}

Tween PlayComicStage::Slide(const Ref<Node>& paper, Vec2 position) {
  return Animate(paper).AnchoredMove(position, SLIDE_SECONDS).Eased(Ease::OutQuart);
}

void PlayComicStage::Prompt() {
  Animate(TapToContinue).Scale(1, PROMPT_SECONDS).Delay(TapToContinueDelay).OnComplete([this] {
    _nextEnabled = true;
  });
}

void PlayComicStage::Next() {
  if (!std::exchange(_nextEnabled, false)) return;
  TapToContinue->SetLocalScale(0);
  if (_pageIndex++ > 0) {
    Slide(Paper2, TURNED).OnComplete([this] { Finish(); });
    return;
  }
  Slide(Paper1, TURNED);
  Slide(Paper2, IN_VIEW).OnComplete([this] { Prompt(); });
}

void PlayComicStage::Finish() {
  SetActive(false);
  HandleStageCompletion();
  OnComicFinished.Raise();
}

}  // namespace Zund

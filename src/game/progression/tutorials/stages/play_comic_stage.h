#pragma once

#include "game/expeditions/comic/comic_player.h"
#include "sdk/progression/tutorials/stages/tutorial_stage.h"

namespace Zund {

// A stage that lasts until its comic has been read.
class PlayComicStage final : public ComicPlayer<TutorialStage> {
 public:
  static inline Event<> OnComicFinished;

  void StageShown() override { OpenComic(); }
  // Its taps turn the pages, and are meant for nothing beneath.
  void OnPointerClick(const PointerEvent&) override {}

 private:
  void Finish() override;
};

}  // namespace Zund

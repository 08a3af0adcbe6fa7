#include "game/progression/tutorials/stages/play_comic_stage.h"

namespace Zund {

REGISTER_TYPE(PlayComicStage);

void PlayComicStage::Finish() {
  SetActive(false);
  HandleStageCompletion();
  OnComicFinished.Raise();
}

}  // namespace Zund

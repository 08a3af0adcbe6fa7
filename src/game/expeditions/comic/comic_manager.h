#pragma once

#include "game/expeditions/comic/comic_player.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The start-up step that holds a new player's launch for the comic.
class ComicManager final : public ComicPlayer<ILoadable> {
 public:
  static void Describe(Fields<ComicManager>& fields);

  void StartLoading() override;
  // Puts the comic away, and lets the launch go on.
  void Finish() override;

 private:
  // Hidden until the comic plays.
  Ref<Node> Backdrop;
};

}  // namespace Zund

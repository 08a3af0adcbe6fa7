#pragma once

#include "game/expeditions/comic/comic_player.h"
#include "sdk/core/loading/loadable.h"
#include "sdk/core/panels/panel_game_object.h"

namespace Zund {

// The start-up step that holds a new player's launch for the comic. The back key turns its pages as a tap
// does: there is no other way on.
class ComicManager final : public ComicPlayer<ILoadable>, public BackKeyTaker {
 public:
  static void Describe(Fields<ComicManager>& fields);

  void StartLoading() override;
  // Puts the comic away, and lets the launch go on.
  void Finish() override;

  bool WantsBackKey() const override;
  void TakeBackKey() override { Next(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // Hidden until the comic plays.
  Ref<Node> Backdrop;
};

}  // namespace Zund

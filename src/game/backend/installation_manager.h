#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// A loading step that hides its button and goes straight on.
class InstallationManager final : public ILoadable {
 public:
  static void Describe(Fields<InstallationManager>& fields);

  void StartLoading() override { Continue(); }
  void Continue();

 private:
  Ref<Node> Button;
  // Accepted in scenes; it has no effect.
  bool WaitForId = false;
};

}  // namespace Zund

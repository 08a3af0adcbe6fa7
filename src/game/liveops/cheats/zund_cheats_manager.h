#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"
#include "sdk/liveops/cheats/console_keeper.h"

namespace Zund {

class ZundCheatsDialog;

// Keeps the game's developer console.
class ZundCheatsManager final : public Singleton<ZundCheatsManager>, public ConsoleKeeper {
 public:
  static void Describe(Fields<ZundCheatsManager>& fields);

  // Makes the console from its loaded template and opens it, unless there is one or the load failed.
  void InstantiateCheatsDialog(const std::shared_ptr<Template>& load);
  Ref<ZundCheatsDialog> Dialog() const { return _cheatsDialog; }
  void OpenConsole();
  void CloseConsole() { _open = false; }

 private:
  Ref<ZundCheatsDialog> _cheatsDialog;
};

}  // namespace Zund

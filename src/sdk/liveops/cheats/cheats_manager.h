#pragma once

#include "sdk/core/loading/singleton.h"
#include "sdk/liveops/cheats/console_keeper.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

class CheatsDialog;

// Keeps the SDK's developer console.
class CheatsManager final : public Singleton<CheatsManager>, public ConsoleKeeper {
 public:
  static void Describe(Fields<CheatsManager>& fields);

  // Makes the console the first time.
  void OpenConsole();
  void CloseConsole();

 private:
  Ref<CheatsDialog> _cheatsDialog;
};

// A drawer at the foot of the SDK's console that shows the lines its manager has collected.
class LogPanel final : public Component {
 public:
  static void Describe(Fields<LogPanel>& fields);

 private:
  void OnStart() override;
  void Toggle();
  Routine FollowLog();

  Ref<Label> ConsoleLog;
  bool _open = false;
  float _canvasHeight = 0;
};

}  // namespace KolbrinSdk

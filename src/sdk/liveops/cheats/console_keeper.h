#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Template;
}

namespace KolbrinSdk {

enum class LogType { Error, Warning, Log, Exception };

// What the managers of the developers' consoles share. In the game nothing calls any of it: no touch is
// watched, no line collected and no console loaded.
class ConsoleKeeper {
 public:
  // Call it every frame: true once three fingers have swiped up by more than that many pixels and lifted.
  bool GestureDestected(float gestureLength);
  void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

  const std::string& Log() const { return _log; }
  bool IsOpen() const { return _open; }

  Asset<Template> CheatsTemplate;

 protected:
  bool _open = false;

 private:
  std::string _log;
  bool _gestureBegan = false;
  float _gestureStartYPosition = 0;
  float _gestureEndYPosition = 0;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class PanelGameObject;

// What showing a panel does with the one on top of the stack.
enum class PanelBehavior {
  // It is hidden, and comes back with Back.
  KeepInStack,
  // It stays in view beneath.
  KeepActive,
  // It is hidden for good.
  RemoveFromStack,
  // So is everything else in the stack.
  ClearStack,
  // The new panel waits until the stack is empty. One that this manager has shown before does not wait,
  // and acts as KeepActive.
  Queue,
};

// May be empty.
using PanelAction = std::function<void(Ref<PanelGameObject>)>;

struct PanelConfigModel {
  static void Describe(Fields<PanelConfigModel>& fields);

  // Also the name of its template in the manager's pool.
  std::string PanelName;
  bool UseOverlay = true;
  bool SendAnalyticsEvent = false;
  // On manager 0, the back key closes it.
  bool AcceptHardwareBack = true;
  Vec3 Position{0};
  // Showing and hiding take the panel's InDuration and OutDuration; without this they end at once.
  bool WaitForPanelAnimations = true;
};

// A panel that a manager has instantiated. It is kept for the rest of the scene.
struct PanelModel {
  PanelConfigModel Config;
  Ref<PanelGameObject> PanelGO;
};

}  // namespace KolbrinSdk

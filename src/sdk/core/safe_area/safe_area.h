#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Fits its node, whose parent covers the screen, to the part that no notch or rounded corner hides.
class SafeArea final : public Component {
 public:
  static void Describe(Fields<SafeArea>& fields);

  // After one has fitted itself to a new area.
  static inline Event<> OnUpdated;
  // In screen pixels from the lower left corner.
  static Rect CurrentSA();

  bool ConformX = true;
  bool ConformY = true;

 private:
  void OnCreate() override;
  void Refresh();
};

}  // namespace KolbrinSdk

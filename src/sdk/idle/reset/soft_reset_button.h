#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Gives a button the action of a soft reset that changes the scene.
class SoftResetButton final : public Component {
 public:
  static void Describe(Fields<SoftResetButton>& fields);

  void SoftReset();
};

}  // namespace KolbrinSdk

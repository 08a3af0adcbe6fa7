#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// The screen behind which loading stops when the app is too old to play.
class ForceUpdateDialog final : public Component {
 public:
  static void Describe(Fields<ForceUpdateDialog>& fields);

  void GoToStore();
};

}  // namespace KolbrinSdk

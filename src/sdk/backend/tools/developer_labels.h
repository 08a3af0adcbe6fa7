#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

// Shows, in the label of its node, how far the clock has been moved forward.
class TimeTravelLabel final : public Component {
 private:
  void OnEnable() override;
  void UpdateLabel();
};

// Shows the player's id as it is when the node is created.
class UserIdLabel final : public Component {
 public:
  static void Describe(Fields<UserIdLabel>& fields);

 private:
  void OnCreate() override;

  Ref<Engine::Label> Label;
};

}  // namespace KolbrinSdk

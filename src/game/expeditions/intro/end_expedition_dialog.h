#pragma once

#include "game/expeditions/intro/reward_icon.h"

namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

// Lists the current expedition's reward, and completes the expedition when the player confirms. It stays open
// until the map takes its place.
class EndExpeditionDialog final : public Component {
 public:
  static void Describe(Fields<EndExpeditionDialog>& fields);

  void Populate();
  // Once for each Populate.
  void EndExpedition();
  void Close();

 private:
  void OnEnable() override;
  void CompleteExpeditionCallback();

  // Hidden until its sprites have arrived.
  Ref<Node> MainContainer;
  Ref<LayoutGroup> RewardRow;
  std::vector<RewardIcon> RewardIcons;

  bool _canEnd = false;
};

}  // namespace Zund

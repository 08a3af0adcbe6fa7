#pragma once

#include "game/game.h"
#include "sdk/idle/generators/resource_generation_manager.h"

namespace Zund {

// Production at the expedition's sites, which advance only while a runner works there. An absence counts up
// to a cap that grows with the roster, and is also caught up on the return from the background.
class ZundResourceGenerationManager final : public ResourceGenerationManager {
 public:
  // Gives the change of each site's uncollected amount, by site.
  const TextMap<double>& CalculateProduction(float deltaTime) override;
  void ProcessOffline() override;

 private:
  void OnApplicationPause(bool paused) override;
  bool CanAdvance(const GeneratorUserModel& state) const override;
  void PayOut(const GeneratorItemModel& generatorModel, double amount) override;

  TextMap<double> CatchUp(int64_t lastIdle, int64_t elapsed);
  TextMap<double> ProduceWithAdBonus(int64_t seconds);
  void ReactivateApp();
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/idle/generators/generator_manager.h"

namespace Zund {

// The generators as expedition sites: the expedition sets their unlock price and highest level, and their
// yield is proportional to their level.
class ZundGeneratorManager final : public GeneratorManager {
 public:
  void StartLoading() override;
  // Fits the generators to the current expedition and rebuilds the rank modifiers.
  void LoadSites();

  double GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig, int amountOwned,
                                           bool ignoreAllMultiplier = false) const override;

 private:
  int GetMaxLevel(const std::string& generatorName) const override;
};

}  // namespace Zund

#pragma once

#include "game/backend/resource_model.h"
#include "game/game.h"
#include "sdk/backend/economy/costs.h"

// What missing resources cost in "hard" currency. Only "soft" and runner tokens have a price.
namespace Zund::CostHelper {

float GetGemCost(std::string_view type, std::string_view key, int amount);

// The total, rounded up.
CurrencyCost GetGemCost(const std::vector<ResourceModel>& resources);
CurrencyCost GetGemCost(const ResourceModel& resource);

}  // namespace Zund::CostHelper

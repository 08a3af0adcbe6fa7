/*
 * Prices missing resources in gems. Each resource gets a fractional price by type and key, and the
 * list overload adds these up before it rounds; anything without a price counts as 0.
 */
#include "game/backend/cost_helper.h"

#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/saturating.h"

namespace Zund::CostHelper {
namespace {

constexpr float GEMS_PER_SOFT = 0.1f;
constexpr std::string_view TOKEN_PREFIX = "token_";

int GemsPerToken(std::string_view tokenName) {
  // A shorter name would make substr throw.
  if (tokenName.size() < TOKEN_PREFIX.size()) return 0;
  const auto runner = RunnersManager::Instance->GetRunnerModel(tokenName.substr(TOKEN_PREFIX.size()));
  if (!runner) return 0;
  switch (runner->Rarity) {
    case RarityType::COMMON:
      return 5;
    case RarityType::RARE:
      return 15;
    case RarityType::EPIC:
      return 45;
    case RarityType::LEGENDARY:
      return 100;
  }
  return 0;
}

}  // namespace

float GetGemCost(std::string_view type, std::string_view key, int amount) {
  if (type == "Currency" && key == "soft") return static_cast<float>(amount) * GEMS_PER_SOFT;
  // Multiplied in 64 bits, since a large amount times 100 can overflow an int.
  if (type == "Token") return static_cast<float>(int64_t{amount} * GemsPerToken(key));
  return 0;
}

CurrencyCost GetGemCost(const std::vector<ResourceModel>& resources) {
  float total = 0;
  for (const ResourceModel& resource : resources)
    total += GetGemCost(resource.Type, resource.Key, resource.Amount);
  // Rounding once keeps small amounts from each costing a full gem: 25 soft and 2 rare tokens make
  // 2.5 + 30 = 32.5, so 33.
  return {PlayerManager::HARD_CURRENCY, Saturate(std::ceil(total))};
}

CurrencyCost GetGemCost(const ResourceModel& resource) { return GetGemCost(std::vector{resource}); }

}  // namespace Zund::CostHelper

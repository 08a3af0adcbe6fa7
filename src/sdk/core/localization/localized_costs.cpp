/*
 * Turns a cost into the text of its amount or of its kind. Both methods first look for a composite
 * cost and, through OfParts, run themselves on its parts, so nested costs flatten into one text
 * with a line per part. A cost that neither can describe logs a warning and gives an empty string,
 * which OfParts drops.
 */
#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/resources/resource_cost.h"

namespace KolbrinSdk {
namespace {

// The parts' texts, a line each.
std::string OfParts(const CompositeCost& cost, std::string (*describe)(ICost&)) {
  std::vector<std::string> lines;
  for (const auto& part : cost.Costs) {
    // A null part counts as an empty text, so it leaves no blank line.
    if (std::string line = part ? describe(*part) : ""; !line.empty()) lines.push_back(std::move(line));
  }
  return Text::Join(lines, "\n");
}

std::string NoTextFor(const ICost& cost) {
  LogHelper::LogWarning(fmt::format("Unable to localize a cost of the type {}", cost.GetCostType()));
  return {};
}

}  // namespace

std::string Localization::GetLocalizedCostAmount(ICost& cost) {
  if (const auto* parts = dynamic_cast<CompositeCost*>(&cost))
    return OfParts(*parts, &GetLocalizedCostAmount);
  if (cost.IsIAP() || !cost.GetCost().IsNumber()) return NoTextFor(cost);
  return "-" + FormatHelper::FormatNumber(cost.GetCost().AsDouble());
}

std::string Localization::GetLocalizeCostType(ICost& cost) {
  if (const auto* parts = dynamic_cast<CompositeCost*>(&cost)) return OfParts(*parts, &GetLocalizeCostType);
  if (const auto* currency = dynamic_cast<CurrencyCost*>(&cost)) {
    // A CurrencyKey of "gold" looks up "currency_gold_cost".
    return Get(fmt::format("currency_{}_cost", currency->CurrencyKey));
  }
  if (const auto* resource = dynamic_cast<ResourceCost*>(&cost)) {
    return Get(fmt::format("resource_{}_cost", resource->ResourceKey));
  }
  return NoTextFor(cost);
}

}  // namespace KolbrinSdk

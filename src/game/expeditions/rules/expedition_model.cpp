/*
 * Maps the rows of the expedition tables to their structs by field name, and splits a site's name
 * into its prefix and number. SiteName::Parse holds the only real logic here; Previous and Next
 * build on the two halves it returns to reach the neighbouring sites.
 */
#include "game/expeditions/rules/expedition_model.h"

#include "game/runs/definitions/run_model.h"
#include "sdk/backend/economy/transaction.h"

namespace Zund {

void ExpeditionSiteModel::Describe(Fields<ExpeditionSiteModel>& fields) {
  fields.Required("ExpeditionId", &ExpeditionSiteModel::ExpeditionId)
      .Required("Generator", &ExpeditionSiteModel::Generator)
      .Required("Position", &ExpeditionSiteModel::Position)
      .Required("Specialty", &ExpeditionSiteModel::Specialty)
      .Required("AutomationLevel", &ExpeditionSiteModel::AutomationLevel)
      .Required("MaxLevel", &ExpeditionSiteModel::MaxLevel)
      .Required("UnlockCost", &ExpeditionSiteModel::UnlockCost)
      .Required("UnlockRun", &ExpeditionSiteModel::UnlockRun);
}

// For "Clover_3" the last "_" is at index 6, so numberAt is 7, the number is 3 and the prefix
// keeps its "_" as "Clover_". Searching from the end lets the prefix hold further underscores.
std::optional<SiteName> SiteName::Parse(std::string_view name) {
  const size_t numberAt = name.rfind('_') + 1;
  const std::optional<int> number = Text::ToInt(name.substr(numberAt));
  // Without a "_" rfind gives npos, and adding 1 wraps it to 0. The whole name is then read as a
  // number, so "7" would pass without the first test. Zero is refused because numbering starts at
  // 1.
  if (numberAt == 0 || !number || *number < 1) return std::nullopt;
  return SiteName{std::string(name.substr(0, numberAt)), *number};
}

void AdHocModel::Describe(Fields<AdHocModel>& fields) {
  fields.Required("MinSeconds", &AdHocModel::MinSeconds)
      .Required("MaxSeconds", &AdHocModel::MaxSeconds)
      .Optional("MinorProb", &AdHocModel::MinorProb)
      .Optional("MajorResourceProb", &AdHocModel::MajorResourceProb)
      .Optional("MajorSoftProb", &AdHocModel::MajorSoftProb)
      .Optional("MajorHardProb", &AdHocModel::MajorHardProb)
      .Optional("MinorResourceSeconds", &AdHocModel::MinorResourceSeconds)
      .Optional("MajorResourceSeconds", &AdHocModel::MajorResourceSeconds)
      .Optional("MajorSoftAmount", &AdHocModel::MajorSoftAmount)
      .Optional("MajorHardAmount", &AdHocModel::MajorHardAmount)
      .Optional("ExtraRewardCost", &AdHocModel::ExtraRewardCost);
}

void ExpeditionModel::Describe(Fields<ExpeditionModel>& fields) {
  fields.Required("Id", &ExpeditionModel::Id)
      .Required("Scene", &ExpeditionModel::Scene)
      .Optional("InitialCoins", &ExpeditionModel::InitialCoins)
      .Optional("Multiplier", &ExpeditionModel::Multiplier)
      .Optional("CampSitePos", &ExpeditionModel::CampSitePos)
      .Required("AdHoc", &ExpeditionModel::AdHoc)
      .Optional("Reward", &ExpeditionModel::Reward);
}

void SiteVisualUpgradeModel::Describe(Fields<SiteVisualUpgradeModel>& fields) {
  fields.Required("Id", &SiteVisualUpgradeModel::Id).Required("Level", &SiteVisualUpgradeModel::Level);
}

}  // namespace Zund

/*
 * Names the fields by which an attribution record and its settings are described to the engine,
 * under the same names as the members.
 */
#include "platform/analytics/attribution.h"

namespace Platform {

void AttributionRecord::Describe(Engine::Fields<AttributionRecord>& fields) {
  // None is required, so the text {"Network":"Organic"} is a whole record, and an install without
  // cost or deep link needs no placeholder.
  fields.Optional("Network", &AttributionRecord::Network)
      .Optional("Campaign", &AttributionRecord::Campaign)
      .Optional("AdGroup", &AttributionRecord::AdGroup)
      .Optional("Creative", &AttributionRecord::Creative)
      .Optional("AdvertisingId", &AttributionRecord::AdvertisingId)
      .Optional("CostType", &AttributionRecord::CostType)
      .Optional("CostAmount", &AttributionRecord::CostAmount)
      .Optional("CostCurrency", &AttributionRecord::CostCurrency)
      .Optional("DeepLink", &AttributionRecord::DeepLink);
}

void AttributionSettings::Describe(Engine::Fields<AttributionSettings>& fields) {
  fields.Optional("AppToken", &AttributionSettings::AppToken)
      .Optional("Environment", &AttributionSettings::Environment)
      .Optional("Logging", &AttributionSettings::Logging);
}

}  // namespace Platform

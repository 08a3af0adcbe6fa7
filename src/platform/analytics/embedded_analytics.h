#pragma once

#include <memory>

namespace Platform {

class CloudDatabase;

// The names under which the embedded services keep their events and properties; read them with an EventLog.
inline constexpr const char* CLOUD_ANALYTICS_LOG = "cloud_analytics";
inline constexpr const char* PRODUCT_ANALYTICS_LOG = "product_analytics";
inline constexpr const char* ATTRIBUTION_LOG = "attribution";

// Binds CloudAnalytics, ProductAnalytics and Attribution for this launch. Nothing leaves the device. An
// install counts as "Organic" unless the attribution's property "record" holds an AttributionRecord.
void BindEmbeddedAnalytics(const std::shared_ptr<CloudDatabase>& database);

}  // namespace Platform

#pragma once

#include "engine/core.h"

namespace Platform {

// Where an install came from.
struct AttributionRecord {
  static void Describe(Engine::Fields<AttributionRecord>& fields);

  std::string Network;
  std::string Campaign;
  std::string AdGroup;
  std::string Creative;
  std::string AdvertisingId;
  std::string CostType;
  std::optional<double> CostAmount;
  std::string CostCurrency;
  // The link that led to the install, if any.
  std::string DeepLink;
};

struct AttributionSettings {
  static void Describe(Engine::Fields<AttributionSettings>& fields);

  std::string AppToken;
  std::string Environment = "production";
  bool Logging = false;
};

// Learns where an install came from. Its events come in a later frame than Start, and only for news.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionSettings& settings) = 0;

  Engine::Event<AttributionRecord> OnChanged;
  Engine::Event<std::string> OnDeferredDeepLink;
};

}  // namespace Platform

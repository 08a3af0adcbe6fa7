#pragma once

#include "game/game.h"
#include "platform/analytics/attribution.h"

namespace Zund {

// Starts the attribution service, and stores what it learns as user properties once analytics has loaded.
class AttributionManager final : public Component {
 public:
  static void Describe(Fields<AttributionManager>& fields);

 private:
  void OnEnable() override;
  void OnStart() override;

  void DeferredDeeplinkCallback(const std::string& deeplinkURL);
  void AttributionChangedDelegate(const Platform::AttributionRecord& attribution);
  void CheckToTrackAttribution();
  void TrackAttribution();

  Platform::AttributionSettings Reference;

  Platform::AttributionRecord _attribution;
  bool _waitingManager = false;
};

}  // namespace Zund

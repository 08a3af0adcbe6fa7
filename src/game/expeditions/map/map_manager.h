#pragma once

#include "game/expeditions/map/poi_model.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The world map's graph of points. It keeps no progress of its own: a point is completed when its
// expedition or quest is.
class MapManager final : public LoadableSingleton<MapManager> {
 public:
  static inline Event<int> OnPOICompleted;

  void StartLoading() override;

  // Regions, which items of the class "Map" open
  bool HasMaps() const;
  bool HasMap(const std::string& mapPart) const;

  // Points: the first row that fits, or null
  std::shared_ptr<POIModel> GetPOI(int id) const;
  std::shared_ptr<POIModel> GetPOI(int referencedId, POIType type) const;
  // The points after the last completed expedition, up to and including the next landmark. Nothing when
  // no landmark lies ahead.
  std::optional<POIList> GetPOIsUntilNextSpecial() const;

  // Progress
  // An expedition's point is completed only once the next expedition has begun.
  bool IsCompleted(int id) const;
  bool MeetDependencies(const POIModel& model) const;
  POIList GetAvailablePOIs(POIType type) const;
  // Completes a quest's point; `callback` runs when its reward has been shown.
  void Complete(int id, Action callback);

  POIList POIs;

 private:
  void LoadNexts();
  void CompleteCallback();

  int _completeId = 0;
  Action _completeCallback;
};

}  // namespace Zund

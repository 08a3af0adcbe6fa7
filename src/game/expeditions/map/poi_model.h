#pragma once

#include "game/game.h"

namespace Zund {

enum class POIType { Expedition = 1, Quest = 2 };

// A point of interest on the world map: a row of the table "POIs".
struct POIModel {
  static constexpr char TABLE[] = "POIs";
  static void Describe(Fields<POIModel>& fields);

  bool IsPointOf(int expeditionId) const {
    return Type == POIType::Expedition && ReferencedId == expeditionId;
  }

  int Id = 0;
  // The expedition or quest that it stands for.
  int ReferencedId = 0;
  POIType Type{};
  // The points that must be completed before this one is available.
  std::vector<int> Dependencies;
  // A landmark: the map is revealed from one to the next.
  bool IsSpecial = false;
  // The points that depend on this one, in table order; filled at load.
  std::vector<int> Nexts;
};

using POIList = std::vector<std::shared_ptr<POIModel>>;

}  // namespace Zund

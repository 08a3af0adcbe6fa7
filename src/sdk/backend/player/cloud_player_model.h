#pragma once

#include "sdk/backend/player/player_model.h"

namespace KolbrinSdk {

// An item is the same in the document as in the model.
using CloudPlayerItemModel = PlayerItemModel;

// A record of the document. Operators edit these by hand, so every value is taken by its text.
struct CloudPlayerInfoModel {
  static void Describe(Fields<CloudPlayerInfoModel>& fields);

  TextMap<Value> Data;
  TextMap<Value> Currencies;
  TextMap<Value> Counters;
  TextMap<Value> Flags;
  TextMap<Value> Timers;
  std::vector<CloudPlayerItemModel> Items;
};

// The player's cloud document.
struct CloudPlayerModel {
  static void Describe(Fields<CloudPlayerModel>& fields);

  std::string PlayerId;
  int64_t LastSave = 0;
  TextMap<CloudPlayerInfoModel> PlayerInfoModels;
  // An operator's switches, which the next write clears: take this document whatever the device has, and
  // start the player afresh.
  bool ForceUpdate = false;
  bool ForceReset = false;
};

namespace CloudDocumentHelper {

CloudPlayerModel ToCloudDocument(const PlayerModel& player);
// Throws DataError for a value that is not of its kind.
PlayerModel FromCloudDocument(const CloudPlayerModel& document);
std::shared_ptr<PlayerItemModel> FromCloudDocumentItem(const CloudPlayerItemModel& item);

}  // namespace CloudDocumentHelper
}  // namespace KolbrinSdk

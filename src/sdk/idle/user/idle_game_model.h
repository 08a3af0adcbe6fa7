#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// The table "game".
struct IdleGameModel {
  static constexpr char TABLE[] = "game";
  static void Describe(Fields<IdleGameModel>& fields);

  // The points of a new idle user.
  int StartingBalance = 0;
  // Seconds: the shortest absence that the SDK's catch-up counts.
  int MinOfflineTime = 0;
  TextMap<Value> CustomData;
};

}  // namespace KolbrinSdk

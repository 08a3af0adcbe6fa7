/*
 * Binds the table "game" to its model with every field optional, so a table may leave out any of
 * them.
 */
#include "sdk/idle/user/idle_game_model.h"

#include "sdk/backend/title/title_tables.h"

namespace KolbrinSdk {

REGISTER_TABLE(game, IdleGameModel);

void IdleGameModel::Describe(Fields<IdleGameModel>& fields) {
  fields.Optional("StartingBalance", &IdleGameModel::StartingBalance)
      .Optional("MinOfflineTime", &IdleGameModel::MinOfflineTime)
      .Optional("CustomData", &IdleGameModel::CustomData);
}

}  // namespace KolbrinSdk

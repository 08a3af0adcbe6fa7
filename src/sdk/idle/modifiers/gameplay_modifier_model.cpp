/*
 * Describes the fields that modifiers share, all optional: one without an Id keeps its generated
 * one.
 */
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace KolbrinSdk {

void GameplayModifierModel::Describe(Fields<GameplayModifierModel>& fields) {
  fields.Optional("Id", &GameplayModifierModel::Id)
      .Optional("Group", &GameplayModifierModel::Group)
      .Optional("Tag", &GameplayModifierModel::Tag);
}

}  // namespace KolbrinSdk

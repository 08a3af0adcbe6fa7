/*
 * Fills two labels from the player manager: the time travel one refreshes on events while enabled,
 * the user id one is written a single time at creation.
 */
#include "sdk/backend/tools/developer_labels.h"

#include "engine/ui/label.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(TimeTravelLabel);
REGISTER_TYPE(UserIdLabel);

void TimeTravelLabel::OnEnable() {
  // The first event covers a label enabled before loading ends, the second each later jump.
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &TimeTravelLabel::UpdateLabel);
  ListenWhileEnabled(PlayerManager::OnTimeTravelApplied, &TimeTravelLabel::UpdateLabel);
}

void TimeTravelLabel::UpdateLabel() {
  const int64_t seconds =
      PlayerManager::Instance->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME);
  Get<Label>()->SetText(FormatHelper::FormatTimer(seconds));
}

void UserIdLabel::Describe(Fields<UserIdLabel>& fields) { fields.Required("Label", &UserIdLabel::Label); }

void UserIdLabel::OnCreate() {
  // With no manager yet, the label keeps the text it had.
  if (PlayerManager::Instance) Label->SetText(PlayerManager::Instance->GetPlayerId());
}

}  // namespace KolbrinSdk

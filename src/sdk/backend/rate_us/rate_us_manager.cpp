#include "sdk/backend/rate_us/rate_us_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/rate_us/rate_us_dialog.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(RateUsManager);
REGISTER_TABLE(rate_us, RateUsModel);

void RateUsModel::Describe(Fields<RateUsModel>& fields) {
  fields.Optional("ShowPrereqs", &RateUsModel::ShowPrereqs);
}

void RateUsManager::StartLoading() {
  _rateStatus = PlayerManager::Instance->GetCounter(CountersConstants::RATE_US, GameModeConstants::MAIN_GAME,
                                                    RateUsConstants::NOT_ASKET_YET);
  if (NeedToRate()) _rateUsModel = ConfigHelper::LoadConfig<KolbrinSdk::RateUsModel>("rate_us");
  FinishedLoading(true);
}

void RateUsManager::SetRateStatus(int newRateStatus) {
  _rateStatus = newRateStatus;
  PlayerManager::Instance->SetCounter(CountersConstants::RATE_US, newRateStatus,
                                      GameModeConstants::MAIN_GAME);
}

void RateUsManager::ShowRateUsPanel() {
  PanelsEvents::ShowPanel("RateUsDialog", PanelBehavior::KeepActive, [](Ref<PanelGameObject> panel) {
    if (const auto dialog = panel->Get<RateUsDialog>()) dialog->InitializeRateUs();
  });
}

}  // namespace KolbrinSdk

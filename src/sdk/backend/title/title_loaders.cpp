#include "sdk/backend/title/title_loaders.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(LocalTitleDataLoader);
REGISTER_TYPE(ServerTitleDataLoader);
REGISTER_TYPE(TitleDataVersionListener);

void LocalTitleDataLoader::StartLoading() {
  TitleManager::Instance->LoadLocalTitleData();
  FinishedLoading(true);
}

void ServerTitleDataLoader::StartLoading() {
  TitleManager::Instance->LoadServerTitleData(Guard([this](bool success) { FinishedLoading(success); }));
}

void TitleDataVersionListener::StartLoading() {
  if (PlayerManager::Instance->FirstOpen()) {
    const std::string version =
        TitleManager::Instance->GetFromTitleData(TitleManager::LocalTitleDataVersionKey);
    AnalyticsManager::TrackCustomEvent("InitialOnlineLaunch", {{"TitleId", version}});
  }
  FinishedLoading(true);
}

}  // namespace KolbrinSdk

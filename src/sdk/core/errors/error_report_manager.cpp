/*
 * Runs error reporting as a loading step: the service is set up, then given the player's id, at
 * once or when the player manager announces it.
 */
#include "sdk/core/errors/error_report_manager.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/errors/cloud_error_report_service.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

REGISTER_TYPE(ErrorReportManager);

void ErrorReportManager::StartLoading() {
  LogHelper::LogSdk("Initializing Error Report...");
  Service().Init(Guard([this] {
    SetPlayerId();
    FinishedLoading(true);
  }));
}

void ErrorReportManager::SetPlayerId() {
  const std::string playerId = PlayerManager::Instance ? PlayerManager::Instance->GetPlayerId() : "";
  // This method is also the event's handler. Dropping the old subscription first keeps a repeated
  // empty id from listening twice.
  StopListening(PlayerManager::OnPlayerIdSet);
  if (!playerId.empty()) return Service().SetUserId(playerId);
  Listen(PlayerManager::OnPlayerIdSet, &ErrorReportManager::SetPlayerId);
}

void ErrorReportManager::Log(const std::string& text) { Service().Log(text); }

void ErrorReportManager::LogException(const ErrorReport& exception) { Service().LogException(exception); }

void ErrorReportManager::LogException(const std::string& text, std::source_location origin) {
  // The caller's place stands in for a stack trace, in the form "function (file.cpp:12)".
  LogException(ErrorReport{
      text, fmt::format("{} ({}:{})", origin.function_name(), origin.file_name(), origin.line())});
}

// Created on first use, so a Log before StartLoading has a service to go to.
IErrorReportService& ErrorReportManager::Service() {
  if (!_service) _service = std::make_unique<CloudErrorReportService>();
  return *_service;
}

}  // namespace KolbrinSdk

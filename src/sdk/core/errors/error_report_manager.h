#pragma once

#include <source_location>

#include "sdk/core/errors/error_report_service.h"
#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Hands breadcrumbs and non-fatal errors to the crash reporter, under the player's id.
class ErrorReportManager final : public LoadableSingleton<ErrorReportManager> {
 public:
  void StartLoading() override;

  // A breadcrumb, which later reports carry.
  void Log(const std::string& text);
  void LogException(const ErrorReport& exception);
  void LogException(const std::string& text, std::source_location origin = std::source_location::current());

 private:
  IErrorReportService& Service();
  void SetPlayerId();

  std::unique_ptr<IErrorReportService> _service;
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/core/errors/error_report_service.h"

namespace Platform {
class CrashReporter;
}

namespace KolbrinSdk {

// Reports to the cloud back end's crash reporter.
class CloudErrorReportService final : public IErrorReportService {
 public:
  void Init(Action callback) override;
  void Log(const std::string& text) override;
  void LogException(const ErrorReport& exception) override;
  void SetUserId(const std::string& id) override;

 private:
  // Null before Init, and on a platform that has none.
  std::shared_ptr<Platform::CrashReporter> _reporter;
};

}  // namespace KolbrinSdk

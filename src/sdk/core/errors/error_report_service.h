#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// An error that the game survived.
struct ErrorReport {
  std::string Message;
  std::string StackTrace;
};

// Where breadcrumbs and errors go. Nothing is recorded before Init.
class IErrorReportService {
 public:
  virtual ~IErrorReportService() = default;

  virtual void Init(Action callback) = 0;
  virtual void Log(const std::string& text) = 0;
  virtual void LogException(const ErrorReport& exception) = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace KolbrinSdk

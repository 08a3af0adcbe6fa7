/*
 * Passes reports on to the crash reporter found by Init, and drops them silently while there is
 * none, so callers need no check.
 */
#include "sdk/core/errors/cloud_error_report_service.h"

#include "platform/cloud/crash_reporter.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {

void CloudErrorReportService::Init(Action callback) {
  _reporter = Services::Find<Platform::CrashReporter>();
  // Runs even when no reporter was found, or the loading that waits for it would stall.
  Call(callback);
}

void CloudErrorReportService::Log(const std::string& text) {
  if (_reporter) _reporter->Log(text);
}

void CloudErrorReportService::LogException(const ErrorReport& exception) {
  if (_reporter) _reporter->ReportNonFatal(exception.Message, exception.StackTrace);
}

void CloudErrorReportService::SetUserId(const std::string& id) {
  if (!_reporter) return;
  _reporter->SetUserId(id);
  LogHelper::LogSdk("The crash reporter's user was set");
}

}  // namespace KolbrinSdk

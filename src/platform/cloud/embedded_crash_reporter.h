#pragma once

#include <deque>

#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/event_log.h"

namespace Platform {

// Files each report, with the breadcrumbs before it, as an event of the service "crash_reports".
class EmbeddedCrashReporter final : public CrashReporter {
 public:
  explicit EmbeddedCrashReporter(std::shared_ptr<CloudDatabase> database);

  void Log(const std::string& line) override;
  void ReportNonFatal(const std::string& message, const std::string& stackTrace) override;
  void SetUserId(const std::string& userId) override { _userId = userId; }

  const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }
  std::vector<LoggedEvent> Reports() const { return _reports.Events(); }

 private:
  EventLog _reports;
  std::deque<std::string> _breadcrumbs;
  std::string _userId;
};

}  // namespace Platform

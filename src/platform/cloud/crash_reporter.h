#pragma once

#include <string>

namespace Platform {

// Collects reports of errors for the developers. No operation throws, so it is safe to call while failing.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // Leaves a breadcrumb; the latest ones are attached to each report.
  virtual void Log(const std::string& line) = 0;
  virtual void ReportNonFatal(const std::string& message, const std::string& stackTrace = {}) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace Platform

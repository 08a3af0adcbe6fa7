#pragma once

#include <source_location>

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Log lines tagged with the name of the class that writes them.
class LogHelper {
 public:
  using Caller = std::source_location;

  static void Log(std::string_view text, Caller caller = Caller::current());
  static void LogWarning(std::string_view text, Caller caller = Caller::current());
  // Goes to the crash reporter as well. Before the ErrorReportManager exists it is lost.
  static void LogError(std::string_view text, Caller caller = Caller::current());

  // Chatty traces, which the SDK configuration switches on
  static void LogSdk(std::string_view text, Caller caller = Caller::current());
  static void LogAnalytics(std::string_view text, Caller caller = Caller::current());

  // The tag: "{NoClass}" for a free function.
  static std::string CurrentClass(Caller caller = Caller::current());
};

}  // namespace KolbrinSdk

/*
 * Builds log lines that open with a coloured class tag. The tag comes from the caller's source
 * location: the function signature is cut down to a qualified name, and the class is picked out of
 * that. Errors go to the ErrorReportManager before they are printed, and the SDK and analytics
 * traces pass only when the SdkManager exists and allows them.
 */
#include "sdk/core/helpers/log_helper.h"

#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/setup/sdk_manager.h"

namespace KolbrinSdk {
namespace {

constexpr const char* NO_CLASS = "{NoClass}";

std::string Tagged(std::string_view color, std::string_view text, LogHelper::Caller caller) {
  return fmt::format("<color={}>{}</color> :: {}", color, LogHelper::CurrentClass(caller), text);
}

// "KolbrinSdk::Pool::Take" from "Ref<T> KolbrinSdk::Pool<T>::Take(int) [T = Node]".
std::string QualifiedName(std::string_view signature) {
  std::string name;
  int templateDepth = 0;
  // The anonymous namespace is removed first, as its parenthesis would otherwise end the name too
  // early.
  for (const char letter : Text::Replace(signature, "(anonymous namespace)::", "")) {
    // Counting the depth skips nested template arguments whole, so a space or parenthesis inside
    // them cannot cut the name.
    if (letter == '<') ++templateDepth;
    if (templateDepth > 0) {
      if (letter == '>') --templateDepth;
      continue;
    }
    if (letter == '(') break;
    // Each space starts the name afresh, which drops the return type and any words before it.
    name = letter == ' ' ? "" : name + letter;
  }
  return name;
}

}  // namespace

void LogHelper::Log(std::string_view text, Caller caller) { Log::Info(Tagged("cyan", text, caller)); }

void LogHelper::LogWarning(std::string_view text, Caller caller) {
  Log::Warning(Tagged("yellow", text, caller));
}

void LogHelper::LogError(std::string_view text, Caller caller) {
  if (!ErrorReportManager::Instance) return;
  ErrorReportManager::Instance->LogException(std::string(text), caller);
  Log::Error(Tagged("red", text, caller));
}

void LogHelper::LogSdk(std::string_view text, Caller caller) {
  // The caller is handed on, or the tag would name LogHelper itself.
  if (SdkManager::Instance && SdkManager::Instance->DebugsSdkEvents()) Log(text, caller);
}

void LogHelper::LogAnalytics(std::string_view text, Caller caller) {
  if (SdkManager::Instance && SdkManager::Instance->DebugsAnalyticsEvents()) {
    Log::Info(Tagged("green", text, caller));
  }
}

std::string LogHelper::CurrentClass(Caller caller) {
  // A method's name has three pieces at least: its namespace, its class and itself.
  const auto pieces = Text::Split(Text::Replace(QualifiedName(caller.function_name()), "::", ":"), ':');
  // "KolbrinSdk::Pool::Take" splits into three pieces, and the last but one, "Pool", is the tag.
  return pieces.size() < 3 ? NO_CLASS : pieces[pieces.size() - 2];
}

}  // namespace KolbrinSdk

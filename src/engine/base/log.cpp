/*
 * Passes each line to the sinks, which enter and leave a shared list as they are created and
 * destroyed.
 */
#include "engine/base/log.h"

#include <fmt/core.h>

#include <vector>

namespace Engine {
namespace {

std::vector<LogSink*>& Sinks() {
  // Created on first use, so a sink that is itself a global finds the list ready.
  static std::vector<LogSink*> sinks;
  return sinks;
}

}  // namespace

LogSink::LogSink() { Sinks().push_back(this); }

LogSink::~LogSink() { std::erase(Sinks(), this); }

void Log::Write(LogLevel level, std::string_view line) {
  if (Sinks().empty() && level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
  // Goes by index because a sink created during a Write may reallocate the list.
  for (size_t i = 0; i < Sinks().size(); ++i) Sinks()[i]->Write(level, line);
}

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }

void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }

void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::CurrentException() {
  try {
    // Rethrows to learn the type; outside a catch block this would end the program.
    throw;
  } catch (const std::exception& error) {
    Error(fmt::format("Exception: {}", error.what()));
  } catch (...) {
    Error("Exception of an unknown kind");
  }
}

}  // namespace Engine

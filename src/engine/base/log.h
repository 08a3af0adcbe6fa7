#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// Receives every log line for as long as it exists. Lines may hold <color=...> tags.
class LogSink {
 public:
  LogSink();
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  virtual ~LogSink();

  virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {

void Write(LogLevel level, std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
// An error that a test does not expect fails that test.
void Error(std::string_view line);

// Logs the exception being handled as an error.
void CurrentException();

// Runs `work`; an exception is logged as an error instead of reaching the caller.
template <class Work>
void Catching(Work&& work) {
  try {
    work();
  } catch (...) {
    CurrentException();
  }
}

}  // namespace Log

// A callback without arguments. It may be empty: test it before calling, or use Call.
using Action = std::function<void()>;

// Calls a callback unless it is empty. It takes a copy, so the callback may replace its own holder.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace Engine

#include "platform/cloud/embedded_crash_reporter.h"

#include "engine/core.h"

namespace Platform {
namespace {

constexpr size_t MAX_BREADCRUMBS = 64;
constexpr size_t MAX_TEXT_BYTES = 2000;

// An error text may quote a whole table. The cut falls between two UTF-8 characters.
std::string Shortened(const std::string& text) {
  if (text.size() <= MAX_TEXT_BYTES) return text;
  size_t end = MAX_TEXT_BYTES;
  while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

}  // namespace

EmbeddedCrashReporter::EmbeddedCrashReporter(std::shared_ptr<CloudDatabase> database)
    : _reports(std::move(database), "crash_reports") {}

void EmbeddedCrashReporter::Log(const std::string& line) {
  if (_breadcrumbs.size() == MAX_BREADCRUMBS) _breadcrumbs.pop_front();
  _breadcrumbs.push_back(Shortened(line));
}

void EmbeddedCrashReporter::ReportNonFatal(const std::string& message, const std::string& stackTrace) {
  using Engine::Value;
  const std::string title = Shortened(message);
  const std::string stack = Shortened(stackTrace);
  // The latest lines that fit beside the message and the stack in one report; quoting may add to each.
  size_t room =
      EventLog::MAX_ENTRY_BYTES - std::min(EventLog::MAX_ENTRY_BYTES, title.size() + 2 * stack.size() + 256);
  auto first = _breadcrumbs.end();
  while (first != _breadcrumbs.begin() && 2 * std::prev(first)->size() + 4 <= room) {
    --first;
    room -= 2 * first->size() + 4;
  }
  const Value details = Value::Object{{"StackTrace", stack}, {"Log", Value::List(first, _breadcrumbs.end())}};
  _reports.Add(_userId, title, details.ToJson());
}

}  // namespace Platform

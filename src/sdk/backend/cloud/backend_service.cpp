/*
 * Runs the cloud's callable functions and turns each answer into a call of success or failure.
 * Requests go out through WithDeadline, so one that gets no answer ends as a failed one after
 * RequestTimeout. ResultOf then reads the answer's text as JSON, and logs and reports whatever
 * keeps it from being used. The text forms of ExecuteCloudCode send nothing and go straight to
 * Refuse.
 */
#include "sdk/backend/cloud/backend_service.h"

#include "sdk/backend/cloud/cloud_requests.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

std::optional<Value::Object> ResultOf(const std::string& method, const CloudAnswer<std::string>& answer) {
  if (answer.Cancelled()) {
    LogAndReport(fmt::format("Cloud function {} was canceled", method));
    return std::nullopt;
  }
  if (!answer.Completed()) {
    LogAndReport(
        fmt::format("Cloud function {} failed with code {}: {}", method, answer.ErrorCode, answer.Error));
    return std::nullopt;
  }
  try {
    const Value result = Value::Parse(answer.Result);
    // Callers can thus rely on an object: an answer of 7 reaches them as one member, "value",
    // holding its text.
    return result.IsObject() ? result.AsObject() : Value::Object{{"value", result.ToText()}};
  } catch (const DataError& error) {
    LogAndReport(fmt::format("Cloud function {} gave an unreadable answer: {}", method, error.what()));
    return std::nullopt;
  }
}

// Runs failure before ExecuteCloudCode returns, whereas the object form passes it to a completion;
// a caller must have its state ready before the call.
void Refuse(const std::string& method, const Action& failure) {
  LogHelper::Log(
      fmt::format("ExecuteCloudCode with text data is not implemented by the cloud service: {}", method));
  Call(failure);
}

}  // namespace

void CloudBackendService::ListenBackendAvailable(Action callback) {
  // A failed check and a passed deadline are logged, then call back like a success, since loading
  // waits on this.
  Cloud().CheckComponents(WithDeadline(*this, [callback = std::move(callback)](const CloudAnswer<>& answer) {
    if (!answer.Completed()) {
      LogHelper::LogError(fmt::format("The back end's components are unusable, so go offline: {}",
                                      answer.Cancelled() ? "the check was canceled" : answer.Error));
    }
    Call(callback);
  }));
}

void CloudBackendService::ExecuteCloudCode(const std::string& method, const Value::Object& data,
                                           CloudCodeSuccess success, Action failure) {
  const auto answered = [method, success, failure](const CloudAnswer<std::string>& answer) {
    const auto result = ResultOf(method, answer);
    result ? Call(success, *result) : Call(failure);
  };
  // An answer that comes after the deadline is dropped. A failure therefore does not prove that
  // the function did not run on the server.
  Cloud().CallFunction(method, Value(data).ToJson(), WithDeadline<std::string>(*this, answered));
}

void CloudBackendService::ExecuteCloudCode(const std::string& method, const TextMap<std::string>&,
                                           CloudCodeSuccess, Action failure) {
  Refuse(method, failure);
}

void CloudBackendService::ExecuteCloudCode(const std::string& method, const std::string&, CloudCodeSuccess,
                                           Action failure) {
  Refuse(method, failure);
}

}  // namespace KolbrinSdk

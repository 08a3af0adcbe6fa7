/*
 * Passes cloud-function calls on to a backend service and sends web requests itself. As a loading
 * step it finishes when the service reports that its check is over. A web request goes from
 * MakeWebRequest to the HTTP client, and DataOf then reduces the response to either data or
 * nothing, which decides between the success and the failure callback. Cloud functions and the
 * loading step share the one service that Service() creates on first use.
 */
#include "sdk/backend/cloud/backend_manager.h"

#include "platform/http/http_client.h"
#include "sdk/backend/backend_configuration.h"
#include "sdk/backend/cloud/web_request.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

using namespace Platform;

// Compared with the statusCode inside the JSON answer, not with the HTTP status.
constexpr int STATUS_CREATED = 201;
constexpr const char* JSON_TYPE = "application/json";

HttpRequest MakeWebRequest(const std::string& method, const std::string& json) {
  const auto& configured = BackendConfiguration::Current().WebRequestBackendConfiguration;
  // Without web-request settings the defaults stand in, and their empty PublicKey makes
  // ValidateCertificate turn down every server.
  const auto settings = configured.value_or(WebRequestBackendConfiguration{});
  HttpRequest request;
  request.Url = fmt::format("{}/{}", settings.EndpointURL, method);
  request.PostBody = json;
  request.Headers = {{"Content-Type", JSON_TYPE}, {"Accept", JSON_TYPE}};
  if (configured) request.Headers.emplace_back("app_name", settings.AppName);
  // The bound model is a copy that travels with the request, since settings ends with this
  // function.
  request.CheckCertificate = std::bind_front(&KolbrinCertificateModel::ValidateCertificate,
                                             KolbrinCertificateModel{settings.PublicKey});
  return request;
}

// Gives the data of a successful answer; otherwise logs the error and gives nothing. An answer
// sent with HTTP 200 whose body says statusCode 200 is still a failure, and so is a body without a
// statusCode, which reads as 0.
std::optional<Value::Object> DataOf(const HttpResponse& response) {
  std::string error = response.Error;
  // An HTTP error status still carries the back end's own account of it.
  if (response.Result == HttpResult::Success || response.Result == HttpResult::ProtocolError) {
    try {
      const auto answer = FromJson<WebRequestResponse>(response.Text);
      if (answer.StatusCode == STATUS_CREATED) return answer.Data;
      error = fmt::format("statusCode: {}, message: {}", answer.StatusCode, answer.ErrorMessage);
    } catch (const DataError& unreadable) {
      // An HTTP error whose body is not the expected JSON keeps the client's own error text, which
      // tells more than the parser's complaint.
      if (error.empty()) error = unreadable.what();
    }
  }
  LogHelper::LogError("WebRequestError::" + error);
  return std::nullopt;
}

}  // namespace

REGISTER_TYPE(BackendManager);

void BackendManager::StartLoading() {
  LogHelper::LogSdk("Starting Backend...");
  if (IsBackendAvailable()) return FinishedLoading(true);
  // The plain this is covered by the Guard that ListenBackendAvailable puts around the callback.
  ListenBackendAvailable([this](bool success) { FinishedLoading(success); });
}

bool BackendManager::IsBackendAvailable() { return Service().IsBackendAvailable(); }

void BackendManager::ListenBackendAvailable(std::function<void(bool)> callback) {
  LogHelper::LogSdk("Listening for when the backend is available...");
  Service().ListenBackendAvailable(Guard([callback = std::move(callback)] {
    LogHelper::LogSdk("Backend Finished Loading");
    // Reports true even when the service found its components unusable, so that loading goes on
    // offline.
    Call(callback, true);
  }));
}

void BackendManager::ExecuteCloudCode(const std::string& method, const TextMap<std::string>& data,
                                      CloudCodeSuccess success, Action failure) {
  Service().ExecuteCloudCode(method, data, std::move(success), std::move(failure));
}

void BackendManager::ExecuteCloudCode(const std::string& method, const Value::Object& data,
                                      CloudCodeSuccess success, Action failure) {
  Service().ExecuteCloudCode(method, data, std::move(success), std::move(failure));
}

void BackendManager::ExecuteWebRequest(const std::string& method, const TextMap<std::string>& data,
                                       CloudCodeSuccess success, Action failure) {
  // Both forms meet in the JSON overload, so the headers, the key check and the reading of the
  // answer are the same for them.
  ExecuteWebRequest(method, ToJson(data), std::move(success), std::move(failure));
}

void BackendManager::ExecuteWebRequest(const std::string& method, const std::string& json,
                                       CloudCodeSuccess success, Action failure) {
  Services::Get<HttpClient>().Send(MakeWebRequest(method, json),
                                   Guard([success, failure](const HttpResponse& response) {
                                     const auto data = DataOf(response);
                                     data ? Call(success, *data) : Call(failure);
                                   }));
}

IBackendService& BackendManager::Service() {
  // Made on demand, because calls may come before StartLoading has run.
  if (!_backendService) _backendService = std::make_shared<CloudBackendService>();
  return *_backendService;
}

}  // namespace KolbrinSdk

/*
 * Maps the web back end's JSON answer and checks a server's certificate against the pinned key.
 */
#include "sdk/backend/cloud/web_request.h"

#include "platform/http/http_client.h"

namespace KolbrinSdk {

void WebRequestResponse::Describe(Fields<WebRequestResponse>& fields) {
  fields.Optional("statusCode", &WebRequestResponse::StatusCode)
      .Optional("data", &WebRequestResponse::Data)
      .Optional("errorMessage", &WebRequestResponse::ErrorMessage);
}

bool KolbrinCertificateModel::ValidateCertificate(std::string_view certificateData) const {
  // The comparison is exact, so a key configured with lower-case digits matches no server.
  return !PUB_KEY.empty() && Platform::PublicKeyOfCertificate(certificateData) == PUB_KEY;
}

}  // namespace KolbrinSdk

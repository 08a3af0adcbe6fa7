#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// The answer of the web-request back end.
struct WebRequestResponse {
  static void Describe(Fields<WebRequestResponse>& fields);

  int StatusCode = 0;
  Value::Object Data;
  std::string ErrorMessage;
};

// Accepts only the server that holds the pinned key.
struct KolbrinCertificateModel {
  bool ValidateCertificate(std::string_view certificateData) const;

  // The key's DER encoding in upper-case hexadecimal digits. While it is empty, no server is accepted.
  std::string PUB_KEY;
};

}  // namespace KolbrinSdk

/*
 * Gives the results of a request their names, and extracts a certificate's public key as text that
 * can be compared.
 */
#include "platform/http/http_client.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/x509.h>

#include <memory>

namespace Platform {

std::string_view NameOf(HttpResult result) {
  switch (result) {
    case HttpResult::Success:
      return "Success";
    case HttpResult::ConnectionError:
      return "ConnectionError";
    case HttpResult::ProtocolError:
      return "ProtocolError";
    case HttpResult::DataProcessingError:
      return "DataProcessingError";
  }
  // Reached only by a value outside the enumeration.
  return {};
}

std::string PublicKeyOfCertificate(std::string_view certificate) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(certificate.data());
  // d2i_X509 advances the pointer it is given, so it works on bytes, a separate variable.
  const std::unique_ptr<X509, void (*)(X509*)> parsed(
      d2i_X509(nullptr, &bytes, static_cast<long>(certificate.size())), X509_free);
  const ASN1_BIT_STRING* key = parsed ? X509_get0_pubkey_bitstr(parsed.get()) : nullptr;
  if (!key) return {};
  const unsigned char* first = ASN1_STRING_get0_data(key);
  // The format applies to each byte: 0x0A and 0xFF give "0AFF".
  return fmt::format("{:02X}", fmt::join(first, first + ASN1_STRING_length(key), ""));
}

}  // namespace Platform

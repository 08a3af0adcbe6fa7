#pragma once

#include "sdk/core/setup/base_configuration.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

struct CloudBackendConfiguration {
  static void Describe(Fields<CloudBackendConfiguration>& fields);

  // The base address of the file store.
  std::string StorageUrl;
  // In milliseconds: for signing in, for a download, and for any other request that loading waits for.
  int AuthTimeout = 6000;
  int StorageTimeout = 6000;
  int RequestTimeout = 6000;
};

struct WebRequestBackendConfiguration {
  static void Describe(Fields<WebRequestBackendConfiguration>& fields);

  std::string AppName;
  std::string EndpointURL;
  // The server's pinned public key; see KolbrinCertificateModel.
  std::string PublicKey;
};

// The back end's part of the SDK's settings.
class BackendConfiguration : public BaseConfiguration {
 public:
  static void Describe(Fields<BackendConfiguration>& fields);
  // That of the SdkConfiguration which the installer has bound.
  static const BackendConfiguration& Current();

  float SecondsBetweenPlayerDataLocalSaves = 60;
  bool UseCloudBackend = false;
  KolbrinSdk::CloudBackendConfiguration CloudBackendConfiguration;
  bool UseWebRequestBackend = false;
  std::optional<KolbrinSdk::WebRequestBackendConfiguration> WebRequestBackendConfiguration;
};

// Where a build uploads remote assets. The game reads none of it, so the two keys ship empty.
struct RemoteAssetsConfiguration {
  static void Describe(Fields<RemoteAssetsConfiguration>& fields);

  std::string Region;
  std::string BucketName;
  std::string AccessKeyId;
  std::string SecretKey;
  std::string Path;
};

// The folders of an authoring tool that compresses images; in the game it does nothing.
struct SpriteCompressionConfiguration {
  static void Describe(Fields<SpriteCompressionConfiguration>& fields);
  void CompressImages() const {}

  std::vector<std::string> SpritesRelativePaths;
  std::vector<std::string> AtlasRelativePaths;
};

}  // namespace KolbrinSdk

/*
 * Maps the backend settings to the names they have in data files, and checks the content for
 * storage keys that would ship with the game. Each Describe ties quoted names to members, and
 * BackendConfiguration nests the settings of both backends. Code that needs the settings in use
 * reads them through Current.
 */
#include "sdk/backend/backend_configuration.h"

#include "engine/assets/content_check.h"
#include "sdk/backend/sdk_configuration.h"

namespace KolbrinSdk {
namespace {

void CheckNoKeysAreShipped(Problems& problems) {
  constexpr const char* SETTINGS_FILE = "config/remote_assets.json";
  const auto settings = problems.Read<RemoteAssetsConfiguration>(SETTINGS_FILE);
  // Either key alone is enough to be reported; only when both are empty does the check pass.
  if (settings.AccessKeyId.empty() && settings.SecretKey.empty()) return;
  problems.Add(SETTINGS_FILE, "AccessKeyId and SecretKey must be empty, as every player can read them");
}

}  // namespace

// The check is local to this file, so this registration is the only way it gets run.
REGISTER_CONTENT_CHECK(CheckNoKeysAreShipped);

void CloudBackendConfiguration::Describe(Fields<CloudBackendConfiguration>& fields) {
  fields.Optional("StorageUrl", &CloudBackendConfiguration::StorageUrl)
      .Optional("AuthTimeout", &CloudBackendConfiguration::AuthTimeout)
      .Optional("StorageTimeout", &CloudBackendConfiguration::StorageTimeout)
      .Optional("RequestTimeout", &CloudBackendConfiguration::RequestTimeout);
}

void WebRequestBackendConfiguration::Describe(Fields<WebRequestBackendConfiguration>& fields) {
  // The quoted names are the ones to use in data, and their spelling varies: EndpointURL here, but
  // StorageUrl for the cloud backend.
  fields.Optional("AppName", &WebRequestBackendConfiguration::AppName)
      .Optional("EndpointURL", &WebRequestBackendConfiguration::EndpointURL)
      .Optional("PublicKey", &WebRequestBackendConfiguration::PublicKey);
}

void BackendConfiguration::Describe(Fields<BackendConfiguration>& fields) {
  // Each backend's switch is separate from its settings, so a backend can be turned off with its
  // settings left in place.
  fields
      .Optional("SecondsBetweenPlayerDataLocalSaves",
                &BackendConfiguration::SecondsBetweenPlayerDataLocalSaves)
      .Optional("UseCloudBackend", &BackendConfiguration::UseCloudBackend)
      .Optional("CloudBackendConfiguration", &BackendConfiguration::CloudBackendConfiguration)
      .Optional("UseWebRequestBackend", &BackendConfiguration::UseWebRequestBackend)
      .Optional("WebRequestBackendConfiguration", &BackendConfiguration::WebRequestBackendConfiguration);
}

const BackendConfiguration& BackendConfiguration::Current() {
  // Needs an SdkConfiguration in Services with its BackendConfiguration set. The result refers
  // into that object and must not outlive it.
  return *Services::Get<SdkConfiguration>().BackendConfiguration;
}

void RemoteAssetsConfiguration::Describe(Fields<RemoteAssetsConfiguration>& fields) {
  // CheckNoKeysAreShipped reads its file through these names, so renaming either key here means
  // renaming it in config/remote_assets.json as well.
  fields.Optional("Region", &RemoteAssetsConfiguration::Region)
      .Optional("BucketName", &RemoteAssetsConfiguration::BucketName)
      .Optional("AccessKeyId", &RemoteAssetsConfiguration::AccessKeyId)
      .Optional("SecretKey", &RemoteAssetsConfiguration::SecretKey)
      .Optional("Path", &RemoteAssetsConfiguration::Path);
}

void SpriteCompressionConfiguration::Describe(Fields<SpriteCompressionConfiguration>& fields) {
  fields.Optional("SpritesRelativePaths", &SpriteCompressionConfiguration::SpritesRelativePaths)
      .Optional("AtlasRelativePaths", &SpriteCompressionConfiguration::AtlasRelativePaths);
}

}  // namespace KolbrinSdk

/*
 * Finds the shipped content next to the executable, then builds the application, binds its
 * platform services and requests the first scene, in that order.
 */
#include "app/launch.h"

#include "engine/scene/scenes.h"
#include "game/game.h"
#include "platform/cloud/embedded_online_services.h"
#include "platform/network.h"

namespace Zund {
namespace {

constexpr const char* FIRST_SCENE = "Startup";

}  // namespace

LaunchOptions ShippedOptions() {
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
  // Two parents up from the file: /opt/zund/bin/zund gives /opt/zund/share/zund.
  const std::filesystem::path share = executable.parent_path().parent_path() / "share/zund";
  LaunchOptions options;
  options.ContentFolders = {share / "content", share / "generated"};
  options.Version = ZUND_VERSION;
  options.DeveloperBuild = ZUND_DEVELOPER_BUILD;
  return options;
}

void BindPlatformServices() { Platform::BindEmbeddedOnlineServices(std::make_shared<Platform::Network>()); }

std::unique_ptr<Application> LaunchGame(LaunchOptions options) {
  auto application = std::make_unique<Application>(std::move(options));
  // Needs the application made above, since the services are bound to the current one.
  BindPlatformServices();
  Scenes::Load(LaunchOwner(), FIRST_SCENE, SceneMode::Single);
  return application;
}

}  // namespace Zund

/*
 * Finds the device bound for this launch and filters links before a device opens them.
 */
#include "platform/window/device.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/scene/launch_state.h"

namespace Platform {

namespace {

bool IsWebAddress(std::string address) {
  if (std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) return false;
  std::ranges::transform(address, address.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

Device& Device::Current() {
  // Without a bound device the first call binds a detached one, so that later calls share its
  // state.
  if (!Engine::Services::Find<Device>()) Engine::Services::Bind<Device>(std::make_shared<DetachedDevice>());
  return Engine::Services::Get<Device>();
}

bool Device::OpenLink(const std::string& address) {
  if (IsWebAddress(address)) return OpenWebAddress(address);
  Engine::Log::Warning("Only http and https links are opened, not \"" + address + "\"");
  return false;
}

bool DetachedDevice::OpenWebAddress(const std::string& address) {
  OpenedLinks.push_back(address);
  return true;
}

}  // namespace Platform

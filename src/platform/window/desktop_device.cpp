/*
 * Answers the device's questions through SDL, keeping no state of its own: each call asks SDL
 * afresh.
 */
#include "platform/window/desktop_device.h"

#include <SDL.h>

#include <memory>

#include "engine/base/log.h"

namespace Platform {

namespace {

// SDL hands over memory that the caller must release with SDL_free, so the pointer carries that as
// its deleter. A null result is never passed to it.
template <class T>
std::unique_ptr<T, decltype(&SDL_free)> Owned(T* allocated) {
  return {allocated, SDL_free};
}

}  // namespace

void DesktopDevice::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string DesktopDevice::Clipboard() const {
  const auto text = Owned(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopDevice::SetKeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool DesktopDevice::IsKeptAwake() const { return !SDL_IsScreenSaverEnabled(); }

std::string DesktopDevice::Language() const {
  // A list in order of preference, of which only the first entry is read. It is one allocation, so
  // a single free releases it all.
  const auto preferred = Owned(SDL_GetPreferredLocales());
  const std::string code = preferred && preferred->language ? preferred->language : "";
  // The plain "C" and "POSIX" locales name no language.
  return code.size() == 2 || code.size() == 3 ? code : "en";
}

std::string DesktopDevice::Region() const {
  const auto preferred = Owned(SDL_GetPreferredLocales());
  return preferred && preferred->country ? preferred->country : "";
}

bool DesktopDevice::OpenWebAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Engine::Log::Warning("Cannot open " + address + ": " + SDL_GetError());
  return false;
}

}  // namespace Platform

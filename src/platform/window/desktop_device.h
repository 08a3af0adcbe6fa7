/*
 * Declares the SDL-backed Device; OpenWebAddress is private, so that callers go through OpenLink
 * and its check of the address.
 */
#pragma once

#include "platform/window/device.h"

namespace Platform {

// The device behind an open Window.
class DesktopDevice final : public Device {
 public:
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() const override;
  void SetKeepAwake(bool awake) override;
  bool IsKeptAwake() const override;
  std::string Language() const override;
  std::string Region() const override;

 private:
  bool OpenWebAddress(const std::string& address) override;
};

}  // namespace Platform

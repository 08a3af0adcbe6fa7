#pragma once

#include <string>
#include <vector>

namespace Platform {

// The small things that the game asks of the machine it runs on.
class Device {
 public:
  static constexpr const char* OPERATING_SYSTEM = "Linux";

  // The one bound for this launch; a DetachedDevice when there is no window.
  static Device& Current();
  virtual ~Device() = default;

  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() const = 0;

  // Shows a web page. Anything but an http or https address is refused, with a warning.
  bool OpenLink(const std::string& address);

  // True stops the screen from going to sleep; false leaves that to the system again.
  virtual void SetKeepAwake(bool awake) = 0;
  virtual bool IsKeptAwake() const = 0;

  // The player's language as a lower-case ISO 639 code, "en" when it is not known.
  virtual std::string Language() const = 0;
  // The player's country as an upper-case ISO 3166 code, empty when it is not known.
  virtual std::string Region() const = 0;

 private:
  virtual bool OpenWebAddress(const std::string& address) = 0;
};

// The device of a launch with no display: it remembers what it is told.
class DetachedDevice final : public Device {
 public:
  void SetClipboard(const std::string& text) override { _clipboard = text; }
  std::string Clipboard() const override { return _clipboard; }
  void SetKeepAwake(bool awake) override { _awake = awake; }
  bool IsKeptAwake() const override { return _awake; }
  std::string Language() const override { return LanguageCode; }
  std::string Region() const override { return {}; }

  std::string LanguageCode = "en";
  std::vector<std::string> OpenedLinks;

 private:
  bool OpenWebAddress(const std::string& address) override;

  std::string _clipboard;
  bool _awake = false;
};

}  // namespace Platform

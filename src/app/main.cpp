#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/launch.h"
#include "engine/audio/audio_output.h"
#include "engine/base/log_sinks.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/write_failures.h"
#include "platform/window/desktop_device.h"
#include "platform/window/window.h"

namespace {

constexpr int LARGEST_SIDE = 8192;

// Thrown once the player has been told why the game does not start.
struct StartRefused {};

// The player is told in a message box as well, since a game started from a menu has no terminal.
Platform::DataFolder OpenDataFolder(const std::filesystem::path& chosen) try {
  return Platform::DataFolder(chosen.empty() ? Platform::DataFolder::DefaultPath("zund") : chosen);
} catch (const Platform::StorageError& error) {
  std::fprintf(stderr, "zund: %s\n", error.what());
  Platform::Window::ShowStartFailure("Zund cannot start", error.what());
  throw StartRefused();
}

// The exit status: a failure when the last try of some write failed, as the player then loses that much.
int Play(Engine::LaunchOptions options, std::optional<Engine::Vec2> size) {
  const Engine::TerminalLog terminalLog(options.DeveloperBuild ? Engine::LogLevel::Info
                                                               : Engine::LogLevel::Warning);
  // Before the window, so that a copy that may not start never shows one.
  Platform::DataFolder data = OpenDataFolder(options.DataFolder);
  Platform::Window window("Zund", size);
  Engine::FileLog fileLog(data.Path() / "zund.log");
  data.WhenMadeAgain = [&fileLog] { fileLog.Reopen(); };
  options.DataFolder = data.Path();
  options.ScreenSize = window.ScreenSize();
  options.Seed = std::random_device()();

  const std::unique_ptr<Engine::Application> application = Zund::LaunchGame(std::move(options));
  Engine::Services::Bind<Platform::Device>(std::make_shared<Platform::DesktopDevice>());
  Engine::Services::Bind<Engine::AudioOutput>(Engine::AudioOutput::OpenDevice());
  window.Run(*application);
  for (const Platform::WriteFailures::Failure& failure : Platform::WriteFailures::Current()) {
    std::fprintf(stderr, "zund: the %s was not saved in '%s': %s\n", failure.Kind.c_str(),
                 failure.Where.c_str(), failure.Why.c_str());
  }
  return Platform::WriteFailures::Current().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
  Engine::LaunchOptions options = Zund::ShippedOptions();
  std::vector<int> size;
  CLI::App command("Zund: staff your sites, race your runners and chart the islands.", "zund");
  command
      .add_option("--data", options.DataFolder, "Keep saves and logs here instead of in ~/.local/share/zund")
      ->option_text("DIR");
  command.add_option("--size", size, "The window's size, such as 540x960")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(1, LARGEST_SIDE))
      ->option_text("WxH");
  command.set_version_flag("--version", "Zund " + options.Version);
  CLI11_PARSE(command, argc, argv);

  return Play(std::move(options),
              size.empty() ? std::nullopt : std::optional(Engine::Vec2(size[0], size[1])));
} catch (const StartRefused&) {
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "zund: %s\n", error.what());
  return EXIT_FAILURE;
}

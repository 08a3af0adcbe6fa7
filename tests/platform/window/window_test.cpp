/*
 * Checks the layer between SDL and the game: which links are opened, how window events and signals
 * become input and application messages, and what the desktop device offers. The main test runs a
 * real Window on SDL's offscreen driver, with a Visitor that pushes events in one frame and checks
 * their effect in the next. The window tests need a process without a graphics context and are
 * skipped otherwise.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <csignal>

#include "engine/input/input.h"
#include "engine/render/gpu/graphics_context.h"
#include "platform/window/desktop_device.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using namespace Engine;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OnlyWebLinksAreOpened) {
  // The scheme is compared without regard to case. A file, something that reads as a command-line
  // option, and an address with a space are refused.
  for (const char* link :
       {"https://example.org/a?b=c", "file:///etc/passwd", "--help", "http://a b", "HTTP://EXAMPLE.ORG"}) {
    Device::Current().OpenLink(link);
  }
  EXPECT_THAT(dynamic_cast<DetachedDevice&>(Device::Current()).OpenedLinks,
              testing::ElementsAre("https://example.org/a?b=c", "HTTP://EXAMPLE.ORG"));
}

// Plays one of its steps in each frame and notes what the application is told.
class Visitor final : public Component {
 public:
  std::deque<Action> Steps;
  std::vector<std::string> Told;

 private:
  void OnUpdate() override {
    if (Steps.empty()) return;
    // The step is removed after it has run, since the function must not be destroyed while it
    // executes.
    Steps.front()();
    Steps.pop_front();
  }
  void OnApplicationPause(bool paused) override { Told.emplace_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Told.emplace_back("quit"); }
};

void SendWindowEvent(SDL_WindowEventID kind) {
  // SDL copies the event into its queue, so a local one will do.
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
  SDL_PushEvent(&event);
}

using WindowTest = EngineTest;

TEST_F(WindowTest, MouseAndFingersTouchEscapeGoesBackMinimisingPausesAndASignalQuits) {
  if (GraphicsContext::Exists()) GTEST_SKIP() << "needs a process of its own, as ctest gives it";
  // SDL reads this when its video part starts, so it has to be set before the window is made.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // An ignored signal stays ignored in child processes, as under nohup, so the test starts from
  // the default.
  std::signal(SIGHUP, SIG_DFL);
  // Too wide, so the game has the middle 360 pixels.
  Window window("Test", Vec2(560, 640));
  const Ref<Visitor> visitor = Make<Visitor>();
  visitor->Steps = {
      [] {
        SDL_Event event{
            .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 110, .y = 40}};
        SDL_PushEvent(&event);
      },
      [] {
        EXPECT_TRUE(Input::PointerPressed());
        // The margin is (560 - 360) / 2 = 100 on each side, so x is 110 - 100 = 10. The game
        // counts y from the bottom: 640 - 40 = 600.
        EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(10, 600)), 1);
        SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
        SDL_PushEvent(&escape);
        // SDL gives fingers as fractions of the whole window: 0.25 is 140 across, less the margin
        // 40, and 160 down, which is 480 from the bottom. The middle becomes 180 and 320 likewise.
        for (const auto& [finger, x, y] : {std::tuple(4, 0.5f, 0.5f), {9, 0.25f, 0.25f}}) {
          SDL_Event event{
              .tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
          SDL_PushEvent(&event);
        }
      },
      [] {
        EXPECT_TRUE(Input::BackPressed());
        std::vector<Vec2> fingers;
        for (const Touch& touch : Input::Touches()) {
          if (touch.Id != 0) fingers.push_back(touch.Position);  // 0 is the mouse.
        }
        EXPECT_THAT(fingers, testing::ElementsAre(Vec2(180, 320), Vec2(40, 480)));
        // Both events arrive in the same frame, and neither may cancel the other.
        SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
      },
      [] { std::raise(SIGPIPE); }, [] { std::raise(SIGHUP); }};
  window.Run(App());
  // SIGPIPE is raised a frame before SIGHUP and leaves no trace here, though by default it would
  // end the process. SIGHUP ends the run in the regular way, with the quit message.
  EXPECT_THAT(visitor->Told, testing::ElementsAre("pause", "resume", "quit"));
}

TEST_F(WindowTest, TheDesktopKeepsAwakeCopiesAndSpeaksTheSystemsLanguage) {
  if (GraphicsContext::Exists()) GTEST_SKIP() << "needs a process of its own, as ctest gives it";
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const Window window("Test", Vec2(360, 640));
  DesktopDevice device;
  for (const bool awake : {true, false}) {
    device.SetKeepAwake(awake);
    EXPECT_EQ(device.IsKeptAwake(), awake);
  }
  device.SetClipboard("Zund ✓");
  EXPECT_EQ(device.Clipboard(), "Zund ✓");

  // The values are copied before the variables are unset, and a variable that was not set is
  // remembered as such.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  // The first three take precedence over LANG, so they must be out of the way for the cases below.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  // The plain C locale names no language, so English without a region stands in.
  const std::tuple<const char*, const char*, const char*> locales[] = {{"de_AT.UTF-8", "de", "AT"},
                                                                       {"C", "en", ""}};
  for (const auto& [locale, language, region] : locales) {
    setenv("LANG", locale, 1);
    EXPECT_EQ(device.Language(), language) << locale;
    EXPECT_EQ(device.Region(), region) << locale;
  }
  for (const auto& [name, value] : saved)
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace
}  // namespace Platform

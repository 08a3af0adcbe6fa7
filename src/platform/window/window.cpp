/*
 * Opens an SDL window and runs the application in it. Run alternates between draining SDL's events
 * and running one frame, and while paused it only waits for events. Handle sorts the events:
 * quitting and window changes go to the application, while keys, text and pointers are fed to
 * Input. The game fills at most an upright 9:16 strip, so pointer places are converted from window
 * coordinates to that strip. The time of the last step is shared by RunFrame and Resume, which
 * keeps a pause from reaching the application as one huge step.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_picture.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"

namespace Platform {

using Engine::Application;
using Engine::Input;
using Engine::Vec2;

namespace {

// Width over height.
constexpr float WIDEST_SHAPE = 9.0f / 16;
constexpr float SHARE_OF_DESKTOP = 0.9f;
constexpr Vec2 SMALLEST_SIZE{180, 320};
constexpr int USUAL_REFRESH_RATE = 60;
// A signal does not wake a waiting window, so it looks up this often while minimised.
constexpr int MINIMISED_WAIT_MS = 250;
// A longer gap between frames means that the machine slept or the process was stopped.
constexpr double LONGEST_FRAME_SECONDS = 10;
// Once slow frames outnumber quick ones by this many, it is the device and not a passing load.
constexpr double SLOW_FRAME_SECONDS = 1.0 / 36;
constexpr int SLOW_FRAMES_BORNE = 30;
constexpr int MOUSE_TOUCH = 0;

// Unlike the steady clock, this one goes on while the machine sleeps.
double SecondsSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// Rounding the height down to a multiple of 16 makes the width a whole multiple of 9. On 1080
// usable lines, 972 becomes 960 and the window is 540 by 960. The 1080 is what remains when SDL
// does not fill in the bounds.
Vec2 SizeForDesktop() {
  SDL_Rect desktop{0, 0, 0, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float height = std::floor(desktop.h * SHARE_OF_DESKTOP / 16) * 16;
  return {height * WIDEST_SHAPE, height};
}

bool HasDisplay() {
  // The library falls back on drivers that show nothing; they count only when asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Left alone, either would end the process without a save: the closing of the terminal that started the game,
// and a write to a log pipe or a connection whose other end has gone.
void SurviveHangUps() {
  std::signal(SIGPIPE, SIG_IGN);
  // Ignoring the signal first reveals the earlier setting. Only the default is replaced; a process
  // started with hang-ups ignored, as under nohup, keeps ignoring them. SDL turns the raised
  // SIGTERM into SDL_QUIT, which leads to an orderly end.
  if (std::signal(SIGHUP, SIG_IGN) == SIG_DFL) std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

// A message box does not wrap its text by itself.
std::string WrappedForABox(std::string_view text) {
  constexpr size_t WIDEST_LINE = 64;
  std::string wrapped;
  size_t lineStart = 0;
  for (const std::string& word : Engine::Text::Split(text, ' ')) {
    // The 1 is the space before the word: a line of 60 takes a word of 3 to reach 64, but a word
    // of 4 starts a new line. A word longer than a whole line is left unbroken.
    if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > WIDEST_LINE) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (!wrapped.empty()) {
      wrapped += ' ';
    }
    wrapped += word;
  }
  return wrapped;
}

// The low 16 bits plus one give 1 to 65536, so no finger shares the mouse's touch.
int TouchOf(const SDL_TouchFingerEvent& finger) { return MOUSE_TOUCH + 1 + (finger.fingerId & 0xFFFF); }

void HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Holding the key goes back once, whereas a held Backspace goes on deleting.
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) Input::FeedBack();
  if (code == SDLK_BACKSPACE) Input::FeedText("\b");
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Input::FeedText("\n");
}

}  // namespace

Window::Video::Video() {
  SurviveHangUps();
  // The hints come before the video subsystem starts. SDL would otherwise keep the screen awake by
  // default, and would report each finger as a mouse as well, feeding one touch twice. The last
  // one lets the click that focuses the window also count as a press.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && HasDisplay()) return;
  // A destructor does not run for an object whose constructor throws, so the subsystem is shut
  // down here.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("There is no display to open a window on. Start the game from a desktop session.");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, std::optional<Vec2> size) : _window(nullptr, SDL_DestroyWindow) {
  // SDL reads the OpenGL attributes when it creates a window, so the format has to be chosen
  // first.
  Engine::GraphicsContext::ChooseWindowFormat();
  const Vec2 chosen = glm::max(size ? *size : SizeForDesktop(), SMALLEST_SIZE);
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosen.x,
                                 chosen.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!_window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(_window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
  _context = Engine::GraphicsContext::ForWindow(_window.get());
  // Acts on the current OpenGL context, hence after its creation.
  SDL_GL_SetSwapInterval(1);
}

// Defined here because the header only declares GraphicsContext, and deleting one needs the full
// type.
Window::~Window() = default;

void Window::ShowStartFailure(const std::string& title, const std::string& text) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // The drivers that show nothing would hand the box to any desktop that happens to be there.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "offscreen" && driver != "dummy") {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrappedForABox(text).c_str(), nullptr);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// For 1920 by 1080 the width is 607.5 rounded up to 608, and the strip runs from 656 to 1264. A
// window of 540 by 960 is filled whole.
Engine::Rect Window::ScreenWithin(Vec2 windowPixels) {
  const float width = std::min(windowPixels.x, std::ceil(windowPixels.y * WIDEST_SHAPE));
  const float left = std::floor((windowPixels.x - width) / 2);
  return {{left, 0}, {left + width, windowPixels.y}};
}

void Window::Run(Application& application) {
  // Without this the first step would be as long as the machine has been up.
  _lastStepSeconds = SecondsSinceBoot();
  while (!application.IsQuitRequested()) {
    SDL_Event event;
    // Waiting instead of polling keeps a paused game from spinning. The event that ends the wait
    // is handled here, as the loop below sees only those still queued.
    if (application.IsPaused() && SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS)) Handle(event, application);
    while (SDL_PollEvent(&event)) Handle(event, application);
    if (application.IsPaused() || application.IsQuitRequested()) continue;
    RunFrame(application);
    WaitForNextFrame();
  }
  application.Quit();
}

void Window::RunFrame(Application& application) {
  const Engine::Rect screen = ScreenWithin(PixelSize());
  // Before the step, so that the frame is laid out for the size it is drawn at.
  if (screen.Size() != Engine::Screen::Size()) Engine::Screen::Resize(screen.Size());
  if (SecondsSinceBoot() - _lastStepSeconds > LONGEST_FRAME_SECONDS) {
    // Resume takes over the long gap and resets the time, leaving almost nothing for the step
    // below.
    application.Pause();
    Resume(application);
  }
  const double now = SecondsSinceBoot();
  application.Step(now - std::exchange(_lastStepSeconds, now));
  Engine::DrawScreen().CopyToWindow(screen.Min.x, screen.Min.y);
  SDL_GL_SwapWindow(_window.get());
  WatchPace(SecondsSinceBoot() - now);
}

void Window::WatchPace(double frameSeconds) {
  // Quick frames pay slow ones back, down to zero: 31 slow frames in a row set thrifty mode, while
  // an even mix never does. Nothing here turns it off again.
  _slowFrames = std::max(0, _slowFrames + (frameSeconds > SLOW_FRAME_SECONDS ? 1 : -1));
  if (_slowFrames > SLOW_FRAMES_BORNE) Engine::GraphicsContext::SetThrifty(true);
}

// Not every driver waits for the display when it swaps. Where one does, this finds no time left.
void Window::WaitForNextFrame() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  const bool followsDisplay = mode.refresh_rate > 0 && !Engine::GraphicsContext::IsSoftware();
  // One above the display's rate, so that the sleep ends just before a swap that waits: at 60 Hz
  // it aims for 16393 microseconds, against the display's 16667.
  const int rate = (followsDisplay ? mode.refresh_rate : USUAL_REFRESH_RATE) + 1;
  std::this_thread::sleep_until(_nextFrame);
  // Counted from now and not from the previous target, so a late frame is not followed by a burst
  // to catch up.
  _nextFrame = Clock::now() + std::chrono::microseconds(1'000'000 / rate);
}

void Window::Handle(const SDL_Event& event, Application& application) {
  switch (event.type) {
    case SDL_QUIT:
      return application.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event, application);
    case SDL_KEYDOWN:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
    default:
      return HandlePointer(event);
  }
}

void Window::HandleWindowEvent(int kind, Application& application) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Input::CancelTouches();
      // Several of these events can report one change; the check keeps Pause and Resume in pairs.
      if (!application.IsPaused()) application.Pause();
      return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (application.IsPaused()) Resume(application);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::CancelTouches();
      return application.SetFocused(false);
    default:
      return;
  }
}

void Window::HandlePointer(const SDL_Event& event) const {
  // SDL gives fingers as fractions of the window, but the mouse in window units.
  const auto finger = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
  const auto button = [&] { return MouseToScreen(event.button.x, event.button.y); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedTouchDown(MOUSE_TOUCH, button());
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FeedTouchUp(MOUSE_TOUCH, button());
      return;
    case SDL_MOUSEMOTION: {
      const Vec2 place = MouseToScreen(event.motion.x, event.motion.y);
      return event.motion.state & SDL_BUTTON_LMASK ? Input::FeedTouchMove(MOUSE_TOUCH, place)
                                                   : Input::FeedHover(place);
    }
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return Input::FeedTouchDown(TouchOf(event.tfinger), finger());
    case SDL_FINGERMOTION:
      return Input::FeedTouchMove(TouchOf(event.tfinger), finger());
    case SDL_FINGERUP:
      return Input::FeedTouchUp(TouchOf(event.tfinger), finger());
    default:
      return;
  }
}

void Window::Resume(Application& application) {
  const double now = SecondsSinceBoot();
  // The application is told the time since its last step, not since Pause, and the next step
  // counts from here.
  application.Resume(now - std::exchange(_lastStepSeconds, now));
}

Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  // At least one pixel each way, so no size of zero reaches the screen.
  return glm::max(Vec2(width, height), 1.0f);
}

Vec2 Window::ToScreen(Vec2 fractions) const {
  const Vec2 pixels = PixelSize();
  // SDL measures down from the top and the game up from the bottom, hence the flip. Places left of
  // the strip come out negative.
  return Vec2(fractions.x, 1 - fractions.y) * pixels - ScreenWithin(pixels).Min;
}

Vec2 Window::MouseToScreen(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window.get(), &width, &height);
  // Window units can be larger than pixels on a dense display, so the place goes through
  // fractions. The half aims at the middle of the unit: in a window of 1920 by 1080 units and
  // pixels, (960, 540) becomes (304.5, 539.5) in the strip.
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

}  // namespace Platform

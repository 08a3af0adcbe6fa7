#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {
class Application;
class GraphicsContext;
}  // namespace Engine

namespace Platform {

// The game's window on a desktop, and the loop that runs an application in it. The mouse is a touch and
// Escape the back key; minimising pauses, and closing, SIGINT, SIGTERM and SIGHUP quit.
class Window {
 public:
  // Without a size it is fitted to the desktop's height. Throws, with a message for the player, when
  // there is no display or it cannot be drawn on.
  Window(const std::string& title, std::optional<Engine::Vec2> size);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Tells the player why the game cannot start, in a message box where there is a desktop to show it on:
  // returns once it is closed, or at once without a desktop.
  static void ShowStartFailure(const std::string& title, const std::string& text);

  // The part of a window of this many pixels that the game fills: all of it while it is upright, and an
  // upright strip in the middle of one that is too wide.
  static Engine::Rect ScreenWithin(Engine::Vec2 windowPixels);
  Engine::Vec2 ScreenSize() const { return ScreenWithin(PixelSize()).Size(); }

  // Returns once the application has quit.
  void Run(Engine::Application& application);

 private:
  using Clock = std::chrono::steady_clock;

  void RunFrame(Engine::Application& application);
  void WaitForNextFrame();
  void WatchPace(double frameSeconds);
  void Handle(const SDL_Event& event, Engine::Application& application);
  void HandleWindowEvent(int kind, Engine::Application& application);
  void HandlePointer(const SDL_Event& event) const;
  void Resume(Engine::Application& application);
  Engine::Vec2 PixelSize() const;
  // From fractions of the window, measured from its top left.
  Engine::Vec2 ToScreen(Engine::Vec2 fractions) const;
  Engine::Vec2 MouseToScreen(int x, int y) const;

  // Members end in reverse order: the context, then its window, then the library.
  struct Video {
    Video();
    ~Video();
  } _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<Engine::GraphicsContext> _context;
  Clock::time_point _nextFrame;
  double _lastStepSeconds = 0;
  int _slowFrames = 0;
};

}  // namespace Platform

#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace Engine {

// The process's OpenGL ES 3 context. Without one, everything works except that nothing is drawn.
// Textures, meshes and programs reach the device when they are first drawn, so they may be made
// before the context and may outlive it.
class GraphicsContext {
 public:
  // Both throw with a plain message when the device gives no context.
  static std::unique_ptr<GraphicsContext> ForWindow(SDL_Window* window);
  static std::unique_ptr<GraphicsContext> Offscreen();
  // For tests and tools: makes an offscreen context that lasts as long as the process, unless
  // there is a context already.
  static void Require();
  // To be called before a window for ForWindow is made.
  static void ChooseWindowFormat();
  ~GraphicsContext();

  static bool Exists();
  // Differs for each context, and is 0 while there is none.
  static uint32_t Generation();
  // True when the processor does the drawing, so that costly touches are better left out.
  static bool IsSoftware();
  // For a device that cannot keep up: edges and shadows are smoothed in cheaper ways.
  static void SetThrifty(bool thrifty);
  static bool IsThrifty();

 private:
  GraphicsContext(SDL_Window* window, bool ownsWindow);
  void Open();

  SDL_Window* _window;
  bool _ownsWindow;
  void* _context = nullptr;
};

// What has been drawn since the counts were last reset.
struct DrawCounts {
  static DrawCounts& Current();
  static void Count(size_t triangles);

  size_t Calls = 0;
  size_t Triangles = 0;
};

}  // namespace Engine

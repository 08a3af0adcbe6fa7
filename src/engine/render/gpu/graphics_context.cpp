/*
 * Opens and closes the OpenGL ES context, for a given window or for a hidden one of its own, and
 * keeps process-wide facts about it. Opening gives the context a new generation number and closing
 * sets that to 0, which is how GPU objects notice that theirs has gone. The window format has to
 * be chosen before the window is created.
 */
#include "engine/render/gpu/graphics_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

namespace {

// Only ever counts up, so a second context gets generation 2 even when the first has gone, and
// objects of the first are not taken for its own.
uint32_t contextsMade = 0;
uint32_t liveGeneration = 0;
bool drawnBySoftware = false;
bool drawnThriftily = false;

std::runtime_error Failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// These are Mesa's drivers that draw on the processor.
bool NamesSoftware(std::string_view driver) {
  return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
}

}  // namespace

void GraphicsContext::ChooseWindowFormat() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The window only ever receives a finished picture.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<GraphicsContext> GraphicsContext::ForWindow(SDL_Window* window) {
  std::unique_ptr<GraphicsContext> context(new GraphicsContext(window, false));
  // When this throws, the destructor still runs and, without a context, leaves the generation
  // alone.
  context->Open();
  return context;
}

std::unique_ptr<GraphicsContext> GraphicsContext::Offscreen() {
  // Nobody reads events here, so an interrupt must keep its usual effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_VideoInit("offscreen") != 0) throw Failure("Cannot draw without a display");
  // Has to follow SDL_VideoInit, since SDL keeps these attributes with the video driver.
  ChooseWindowFormat();
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) throw Failure("Cannot draw without a display");
  // This context owns its window, so its destructor also destroys the window and shuts down video.
  std::unique_ptr<GraphicsContext> context(new GraphicsContext(window, true));
  context->Open();
  return context;
}

void GraphicsContext::Require() {
  // Never destroyed: at exit the driver may be gone before it.
  static GraphicsContext* lasting = nullptr;
  // Does nothing while any context is live, including one made for a window.
  if (!Exists() && !lasting) lasting = Offscreen().release();
}

GraphicsContext::GraphicsContext(SDL_Window* window, bool ownsWindow)
    : _window(window), _ownsWindow(ownsWindow) {}

void GraphicsContext::Open() {
  _context = SDL_GL_CreateContext(_window);
  if (!_context) throw Failure("The graphics driver does not offer OpenGL ES 3");
  liveGeneration = ++contextsMade;
  // glGetString may return null, which counts as a hardware driver here.
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  drawnBySoftware = driver && NamesSoftware(driver);
  // OpenGL starts with dithering on.
  glDisable(GL_DITHER);
}

GraphicsContext::~GraphicsContext() {
  if (_context) {
    // Set before the context goes, so that GPU objects destroyed later see no context and make no
    // OpenGL calls.
    liveGeneration = 0;
    SDL_GL_DeleteContext(_context);
  }
  if (!_ownsWindow) return;
  SDL_DestroyWindow(_window);
  SDL_VideoQuit();
}

bool GraphicsContext::Exists() { return liveGeneration != 0; }

uint32_t GraphicsContext::Generation() { return liveGeneration; }

bool GraphicsContext::IsSoftware() { return drawnBySoftware; }

void GraphicsContext::SetThrifty(bool thrifty) { drawnThriftily = thrifty; }

bool GraphicsContext::IsThrifty() { return drawnThriftily; }

DrawCounts& DrawCounts::Current() {
  static DrawCounts counts;
  return counts;
}

// To be called once for each draw call, with the triangles of that call.
void DrawCounts::Count(size_t triangles) {
  ++Current().Calls;
  Current().Triangles += triangles;
}

}  // namespace Engine

/*
 * Makes OpenGL objects on first use and ties each to the context it was made in. The stored
 * generation is compared with the live one, so an object whose context has gone counts as missing,
 * and Id makes a new, empty one.
 */
#include "engine/render/gpu/gpu_object.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/gpu/graphics_context.h"

namespace Engine {

bool GpuObject::Exists() const { return _id != 0 && _generation == GraphicsContext::Generation(); }

uint32_t GpuObject::Id() {
  if (Exists()) return _id;
  if (!GraphicsContext::Exists()) throw std::logic_error("Nothing can be drawn without a graphics context");
  _generation = GraphicsContext::Generation();
  switch (_kind) {
    case Kind::Buffer:
      glGenBuffers(1, &_id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &_id);
      break;
    case Kind::Texture:
      glGenTextures(1, &_id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_id);
      break;
    case Kind::Program:
      _id = glCreateProgram();
      break;
  }
  return _id;
}

void GpuObject::Release() {
  // Names die with their context. Deleting a stale one could hit an object of a newer context that
  // has the same number.
  if (!Exists()) return;
  switch (_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &_id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &_id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &_id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_id);
      break;
    case Kind::Program:
      glDeleteProgram(_id);
      break;
  }
  // Lets Id make a fresh object after a release.
  _id = 0;
}

}  // namespace Engine

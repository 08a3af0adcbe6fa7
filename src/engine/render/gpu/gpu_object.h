#pragma once

#include <cstdint>

namespace Engine {

// Owns one OpenGL object. Those who call OpenGL themselves include <GLES3/gl3.h>.
class GpuObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit GpuObject(Kind kind) : _kind(kind) {}
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject() { Release(); }

  // False until Id is first asked for, and again once its context has gone: time to fill it.
  bool Exists() const;
  // Makes the object when it does not exist. Needs a context.
  uint32_t Id();
  void Release();

 private:
  Kind _kind;
  uint32_t _id = 0;
  uint32_t _generation = 0;
};

}  // namespace Engine

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gpu/gpu_object.h"

namespace Engine {

class Material;

// A vertex and a fragment shader, compiled on first use. The sources leave out the version and
// precision lines. Uniforms whose names start with an underscore are material properties.
class ShaderProgram {
 public:
  ShaderProgram(std::string vertexSource, std::string fragmentSource);

  // Throws with the compiler's message when a source is wrong.
  void Use();

  // Uniforms of the program in use. One that the program lacks is passed over.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, const Mat4& value);
  void Set(std::string_view name, std::span<const Vec4> values);
  // Sets every property that the program declares, to its neutral value where the material is silent.
  void SetProperties(const Material& material);

 private:
  struct Uniform {
    std::string Name;
    int Location;
    uint32_t Type;
    int Count;
  };

  void Build();
  int Locate(std::string_view name) const;

  std::string _vertexSource;
  std::string _fragmentSource;
  GpuObject _program{GpuObject::Kind::Program};
  std::vector<Uniform> _uniforms;
};

}  // namespace Engine

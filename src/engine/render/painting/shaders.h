#pragma once

#include <string_view>

namespace Engine {

class Material;
class ShaderProgram;

// The cheapest program that shows all that the material asks for.
ShaderProgram& SurfaceProgram(const Material& material, bool shadowed);
ShaderProgram& DepthProgram();
ShaderProgram& SkyProgram();
ShaderProgram& SmoothingProgram();

bool IsKnownShader(std::string_view name);

}  // namespace Engine

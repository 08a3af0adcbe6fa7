#pragma once

#include <string_view>

namespace Engine {

class Material;
class ShaderProgram;

// The cheapest program that shows all that the material asks for. A jointed one takes the rows of a world
// matrix for each part of a body from uJoints.
ShaderProgram& SurfaceProgram(const Material& material, bool shadowed, bool jointed);
ShaderProgram& DepthProgram(bool jointed);
ShaderProgram& SkyProgram();
ShaderProgram& SmoothingProgram();

bool IsKnownShader(std::string_view name);

}  // namespace Engine

#pragma once

#include <string_view>

namespace Engine {

class Material;
class ShaderProgram;

// The cheapest program that shows all that the material asks for, with a square of filtered lookups in
// the shadow map, shadowTapsAcross on a side (0: no shadows). A jointed one takes the rows of a world
// matrix for each part of a body from uJoints.
ShaderProgram& SurfaceProgram(const Material& material, int shadowTapsAcross, bool jointed);
ShaderProgram& DepthProgram(bool jointed);
ShaderProgram& SkyProgram();
ShaderProgram& SmoothingProgram();

bool IsKnownShader(std::string_view name);

}  // namespace Engine

/*
 * Collects triangles on the CPU and draws them with one shader, one draw call for each run of
 * neighbouring polygons that share a texture. AddPolygon appends vertices and extends or opens a
 * run; Draw uploads them all and goes through the runs in order. The batch does not own its
 * textures, so they must outlive it or be cleared from it before the next Draw. Colours carry
 * their alpha multiplied in from the vertices to the shader's output.
 */
#include "engine/ui/draw/ui_batch.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/core.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// The tint is flat, taken from one vertex of a triangle, so the corners of a polygon should share
// it. Grey and shine distance travel together in `effects`.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 tint;
layout(location = 2) in vec2 greyAndShine;
uniform mat4 toClip;
out vec2 uv;
flat out vec4 color;
out vec2 effects;
void main() {
  gl_Position = toClip * vec4(positionAndUv.xy, 0.0, 1.0);
  uv = positionAndUv.zw;
  color = tint;
  effects = greyAndShine;
})";

// Grey mixes the colour towards its weighted brightness. The shine adds up to 0.6 in the middle of
// the band and fades to nothing at distance 1, so NO_SHINE, which is 2, adds none. It is scaled by
// the texel's alpha so that clear parts do not light up.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
in vec2 effects;
out vec4 result;
void main() {
  vec4 texel = texture(picture, uv) * color;
  vec3 shade = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effects.x);
  result = vec4(shade + 0.6 * texel.a * max(0.0, 1.0 - abs(effects.y)), texel.a);
})";

struct Device {
  ShaderProgram Program{VERTEX_SHADER, FRAGMENT_SHADER};
  GpuObject Buffer{GpuObject::Kind::Buffer};
  GpuObject Layout{GpuObject::Kind::VertexArray};
};

// Types other than float are normalised, so the tint's bytes 0 to 255 reach the shader as 0 to 1.
void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(UiBatch::Vertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

void UiBatch::Clear() {
  _vertices.clear();
  _runs.clear();
}

void UiBatch::AddPolygon(Texture& texture, std::span<const Vertex> corners) {
  // Only the last run can be extended, since reordering would change what covers what: textures A,
  // B, A make three runs.
  if (_runs.empty() || _runs.back().Source != &texture) _runs.push_back({&texture, _vertices.size(), 0});
  // A fan around the first corner, which needs a convex polygon: four corners give 0-1-2 and
  // 0-2-3. Fewer than three add no triangles.
  for (size_t i = 2; i < corners.size(); ++i)
    _vertices.insert(_vertices.end(), {corners[0], corners[i - 1], corners[i]});
  _runs.back().Count = _vertices.size() - _runs.back().First;
}

void UiBatch::Draw(const Mat4& toClip) const {
  if (_vertices.empty()) return;
  // Binding may paint a render texture, and that may draw another batch through the same buffer.
  for (const Run& run : _runs) run.Source->Bind();

  Device& device = LaunchState<Device>();
  device.Program.Use();
  device.Program.Set("toClip", toClip);
  glBindVertexArray(device.Layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, device.Buffer.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
               GL_STREAM_DRAW);
  // Position and Uv are read as one vec4, and Grey and ShineDistance below as one vec2, so each
  // pair must stay adjacent in Vertex.
  DescribeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, Position));
  DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
  DescribeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, Grey));
  for (const Run& run : _runs) {
    // Bound again because the loop above left the last run's texture in place.
    run.Source->Bind();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.First), static_cast<GLsizei>(run.Count));
    DrawCounts::Count(run.Count / 3);
  }
  glBindVertexArray(0);
}

}  // namespace Engine

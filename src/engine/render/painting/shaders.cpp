/*
 * Assembles shader programs from shared pieces of source and keeps them for reuse. A material's
 * shader name picks a pair of sources, and its properties, together with the wish for shadows,
 * become #define lines in front of them. Those lines also form part of the key under which a
 * program is kept, so whatever changes the source must change the key. A program is shared by all
 * its users, who must set its uniforms again after another has used it.
 */
#include "engine/render/painting/shaders.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/material.h"

// Faces are flat, so light is worked out at the vertices and little is left to do for each pixel:
// that is what keeps a software renderer fast enough.

namespace Engine {

namespace {

// A mat3x4 has three columns of four numbers, and each column here holds a row of the world
// matrix, so positions are multiplied from the left. It takes up locations 4, 5 and 6, which puts
// the tint at 7. With joints, aUvGlow.x is a part's number: part 2 reads rows 6 to 8. The macro
// lets the rest of the source use aWorld either way.
constexpr const char* VERTEX_INPUTS = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aUvGlow;
layout(location = 7) in vec4 aTint;
#ifdef JOINT_ROWS
uniform vec4 uJoints[JOINT_ROWS];
mat3x4 JointWorld() {
  int row = int(aUvGlow.x) * 3;
  return mat3x4(uJoints[row], uJoints[row + 1], uJoints[row + 2]);
}
#define aWorld JointWorld()
#else
layout(location = 4) in mat3x4 aWorld;
#endif
)";

// Dividing a normal by the squared scale and then applying the matrix equals dividing by the scale
// once and rotating, which keeps it upright on its face under uneven scaling. For a scale of 2
// along x, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. The lower limit avoids a
// division by zero on a flattened axis. Fog may be computed at the vertices because it is linear
// in the position.
constexpr const char* VERTEX_COMMON = R"(
uniform mat4 uWorldToClip, uWorldToShadow;
uniform vec4 uFogPlane, _Color;
uniform vec3 uEye, uToSun, uSun, uSkyFill, uGroundFill;
uniform float uTime, uShadowStrength;
out float vFog;
#ifdef SHADOWS
out vec3 vShadow;
#endif

vec3 WorldPosition() { return vec4(aPosition, 1.0) * aWorld; }

vec3 WorldNormal() {
  vec3 squaredScale = aWorld[0].xyz * aWorld[0].xyz + aWorld[1].xyz * aWorld[1].xyz + aWorld[2].xyz * aWorld[2].xyz;
  return normalize(vec4(aNormal / max(squaredScale, 1e-12), 0.0) * aWorld);
}

void Place(vec3 world) {
  gl_Position = uWorldToClip * vec4(world, 1.0);
  vFog = dot(uFogPlane, vec4(world, 1.0));
#ifdef SHADOWS
  vShadow = (uWorldToShadow * vec4(world, 1.0)).xyz;
#endif
}
)";

constexpr const char* FRAGMENT_COMMON = R"(
uniform vec3 uFogColor;
uniform float uTime;
in float vFog;
out vec4 oColor;
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vShadow;
#endif

// 1 in the sun and 0 in shadow. Shadows fade out towards the map's edge.
float Sunlight() {
#ifdef SHADOWS
  float light = 0.0;
  for (int tap = 0; tap < SHADOWS * SHADOWS; ++tap) {
    vec2 offset = (vec2(tap % SHADOWS, tap / SHADOWS) - float(SHADOWS - 1) / 2.0) * uShadowTexel;
    light += textureLod(uShadowMap, vShadow + vec3(offset, 0.0), 0.0) / float(SHADOWS * SHADOWS);
  }
  vec3 off = abs(vShadow - 0.5);
  return max(light, clamp(max(max(off.x, off.y), off.z) * 25.0 - 11.5, 0.0, 1.0));
#else
  return 1.0;
#endif
}

vec3 Fogged(vec3 color) { return mix(color, uFogColor, clamp(vFog, 0.0, 1.0)); }

// Near enough to sin(2 pi x), at a fraction of the cost.
vec2 Wave(vec2 x) {
  vec2 saw = fract(x) * 2.0 - 1.0;
  return 4.0 * saw * (abs(saw) - 1.0);
}
)";

// Sunlight is split in two. vSun is the part a shadow can take away and vShade keeps the rest, so
// at a strength of 0.7 a shaded face still has 0.3 of its sun. A glow of 1 shows the plain color
// and takes no sun. Hue turns the color around the grey diagonal, which leaves greys as they are.
// Sway grows with the height in the mesh, so the foot stands still, and its phase comes from the
// place in the world, so neighbours do not move as one.
constexpr const char* LIT_VERTEX = R"(
uniform float _Hue, _HueIntensity, _Saturation, _Contrast, _Brightness, _Greyscale;
uniform float _FreezeAmount, _FresnelIntensity, _Sway;
out vec4 vShade;
out vec3 vSun;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 Adjusted(vec3 color) {
  const vec3 GREY = vec3(0.57735);
  float turn = radians(_Hue);
  vec3 turned = color * cos(turn) + cross(GREY, color) * sin(turn) + GREY * dot(GREY, color) * (1.0 - cos(turn));
  color = mix(color, turned, _HueIntensity);
  color = mix(vec3(Luma(color)), color, _Saturation * (1.0 - _Greyscale));
  color = (color - 0.5) * _Contrast + 0.5 + _Brightness;
  vec3 ice = mix(vec3(0.30, 0.62, 0.92), vec3(0.88, 0.98, 1.0), Luma(color));
  return clamp(mix(color, ice, _FreezeAmount), 0.0, 1.0);
}

void main() {
  vec3 world = WorldPosition();
  vec3 normal = WorldNormal();
  vec4 color = aColor * aTint * _Color;
  vec3 rim = vec3(0.0);
#ifdef SWAY
  float gust = sin(uTime * 1.7 + aWorld[0].w * 0.6 + aWorld[2].w * 0.4);
  world.xz += vec2(1.0, 0.4) * gust * _Sway * max(aPosition.y, 0.0);
#endif
#ifdef ADJUST
  color.rgb = Adjusted(color.rgb);
  float edge = 1.0 - abs(dot(normal, normalize(uEye - world)));
  rim = vec3(1.0, 0.78, 0.25) * (0.08 + edge * edge * 0.6) * _FresnelIntensity;
  rim += vec3(0.5, 0.6, 0.65) * edge * edge * _FreezeAmount;
#endif
  float glow = aUvGlow.z;
  vec3 fill = mix(uGroundFill, uSkyFill, normal.y * 0.5 + 0.5);
  // The side away from the sun darkens gradually, so that its facets can be told apart too.
  float facing = dot(normal, uToSun);
  fill *= 1.0 + 0.18 * min(facing, 0.0);
  // Light bounced off the sunny ground keeps upright faces in shade from going grey.
  fill += uSun * 0.3 * (1.0 - abs(normal.y)) * (1.0 - max(facing, 0.0));
  vec3 sun = color.rgb * uSun * max(facing, 0.0) * (1.0 - glow);
  vSun = sun * uShadowStrength;
  vShade = vec4(color.rgb * mix(fill, vec3(1.0), glow) + rim + sun - vSun, color.a);
  Place(world);
}
)";

// The fogged color is multiplied by alpha as a whole, to suit blending with GL_ONE as the source
// factor.
constexpr const char* LIT_FRAGMENT = R"(
in vec4 vShade;
in vec3 vSun;

void main() {
  vec3 color = Fogged(vShade.rgb + vSun * Sunlight());
#ifdef BLENDED
  oColor = vec4(color, 1.0) * vShade.a;
#else
  oColor = vec4(color, 1.0);
#endif
}
)";

// The scroll is reduced to its fraction so that coordinates stay small and exact as time grows; on
// a repeating picture whole steps make no difference. A bottom-up picture has v turned over, so
// 0.2 becomes 0.8. The third part of vUvCover says how much of the background is covered, and a
// glow of 1 makes it 0.
constexpr const char* UNLIT_VERTEX = R"(
uniform vec2 _Scroll;
uniform float _MyTime, _Fog, uPictureBottomUp;
out vec4 vColor;
out vec3 vUvCover;

void main() {
  vColor = aColor * aTint * _Color;
  vec2 uv = aUvGlow.xy + fract(_Scroll * _MyTime);
  vUvCover = vec3(uv.x, mix(uv.y, 1.0 - uv.y, uPictureBottomUp), 1.0 - aUvGlow.z);
  Place(WorldPosition());
  vFog *= _Fog;
}
)";

// The picture's colors count as already multiplied by its alpha, hence the fog color is multiplied
// too, or clear pixels would turn foggy. With a cover of 0 the output alpha is 0 while the color
// remains, so it is added to the background as light.
constexpr const char* UNLIT_FRAGMENT = R"(
uniform sampler2D uPicture;
in vec4 vColor;
in vec3 vUvCover;

void main() {
  vec4 color = vec4(vColor.rgb, 1.0);
#ifdef PICTURE
  color *= texture(uPicture, vUvCover.xy);
#endif
  color.rgb = mix(color.rgb, uFogColor * color.a, clamp(vFog, 0.0, 1.0));
#ifdef BLENDED
  oColor = vec4(color.rgb, color.a * vUvCover.z) * vColor.a;
#else
  oColor = vec4(color.rgb, 1.0);
#endif
}
)";

// Here aUvGlow.x tells how near the shore is, and _RippleSize must not be zero.
constexpr const char* WATER_VERTEX = R"(
uniform float _RippleSize;
out vec4 vColor;
out vec3 vPlaceShore;

void main() {
  vec3 world = WorldPosition();
  vColor = aColor * aTint * _Color;
  // The ripples are fixed to the mesh, so that a river on a moving stage takes them along.
  vPlaceShore = vec3((world.xz - vec2(aWorld[0].w, aWorld[2].w)) / _RippleSize, aUvGlow.x);
  Place(world);
}
)";

// Swell bends the place, the bent place makes ripples, and the ripples bend the lines, so the
// order of these steps matters. The lapping lines keep their phase where shore grows by 0.1 per
// unit of uTime, which moves them towards the shore. Foam stays opaque where the water itself is
// clear, and shadow tints the water blue instead of darkening it to black.
constexpr const char* WATER_FRAGMENT = R"(
in vec4 vColor;
in vec3 vPlaceShore;

void main() {
  vec2 place = vPlaceShore.xy;
  float shore = vPlaceShore.z;
  vec2 swell = Wave(place.yx * vec2(0.071, 0.053) + place * vec2(0.023, -0.031) + uTime * vec2(0.035, 0.028));
  vec2 bent = place + swell * 1.1;
  vec2 ripple = Wave(vec2(bent.x * 0.21 + bent.y * 0.06, bent.y * 0.17 - bent.x * 0.09) + uTime * vec2(0.07, -0.05));
  vec2 lines = Wave(vec2(bent.y * 0.55 + ripple.x * 0.16 + uTime * 0.11, shore * 2.2 - uTime * 0.22 + ripple.y * 0.12));

  float crest = smoothstep(0.74, 0.82, lines.x * (0.5 + 0.28 * ripple.x + 0.22 * ripple.y));
  float lapping = smoothstep(0.55, 0.75, lines.y) * smoothstep(0.25, 0.8, shore);
  float foam = smoothstep(0.78, 0.82, shore + 0.05 * ripple.x + 0.03 * swell.y);
  float patches = smoothstep(-0.1, 0.1, ripple.x * 0.35 + ripple.y * 0.35 + swell.x * 0.5 + lines.x * 0.1);
  vec3 color = vColor.rgb + patches * vec3(0.015, 0.03, 0.022);
  color = mix(color, vec3(0.96, 1.0, 1.0), max(foam * 0.9, max(lapping * 0.45, crest * 0.4)));
  color *= mix(vec3(0.72, 0.8, 0.9), vec3(1.0), Sunlight());
#ifdef BLENDED
  oColor = vec4(Fogged(color), 1.0) * max(vColor.a, foam);
#else
  oColor = vec4(Fogged(color), 1.0);
#endif
}
)";

// The width is the length of the matrix's x column, so the coordinates run from 0 to 1 on a mesh
// one unit wide. They run against the world's axes: half a width towards positive x gives 0.
constexpr const char* CLOUDS_VERTEX = R"(
out vec4 vColor;
out vec2 vUv;

void main() {
  vec3 world = WorldPosition();
  float width = length(vec3(aWorld[0].x, aWorld[1].x, aWorld[2].x));
  vUv = 0.5 + (vec2(aWorld[0].w, aWorld[2].w) - world.xz) / width;
  vColor = aColor * aTint * _Color;
  Place(world);
}
)";

// An opening of 1 shrinks the balls by 1.3, more than the largest radius of 1.18, so nothing is
// left there. A point with a z of 1 reaches that at one _HoleRadius: 1.4 - 0.4 = 1. A z of 0 opens
// nothing. Nine cells are enough, since a ball two cells away has its center at least 1.2 off.
constexpr const char* CLOUDS_FRAGMENT = R"(
uniform vec4 _Points[12];
uniform float _HoleRadius;
in vec4 vColor;
in vec2 vUv;

vec3 Chance(vec2 cell) {
  vec3 mixed = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
  mixed += dot(mixed, mixed.yxz + 33.33);
  return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}

// A bed of balls, one to a cell, which shrink away near a hole and near the layer's edge.
void main() {
  vec2 toEdge = 0.5 - abs(vUv - 0.5);
  float opening = 1.0 - min(toEdge.x, toEdge.y) / _HoleRadius;
  for (int index = 0; index < 12; ++index) {
    vec2 away = (vUv - _Points[index].xy) / _HoleRadius;
    opening = max(opening, _Points[index].z * 1.4 - 0.4 * dot(away, away));
  }
  float shrinking = 1.3 * max(opening, 0.0);
  vec2 place = vUv / _HoleRadius * 1.5 + uTime * vec2(0.05, 0.02) + 64.0;
  float inside = -1.0, top = -1.0, light = 0.0;
  for (int near = 0; near < 9; ++near) {
    vec2 cell = floor(place) + vec2(near % 3 - 1, near / 3 - 1);
    vec3 chance = Chance(cell);
    vec2 away = place - cell - 0.2 - 0.6 * chance.xy;
    float radius = 0.88 + 0.3 * chance.z - shrinking;
    float depth = radius - length(away);
    float height = min(depth, 0.3) + chance.z * 0.3;
    // A ball fades into the one below over its rim, which keeps the creases soft.
    float share = smoothstep(-0.06, 0.06, height - top) * step(-0.03, depth);
    light = mix(light, 0.62 + dot(away, vec2(0.35, -0.6)) + 0.25 * depth, share);
    top = mix(top, height, share);
    inside = max(inside, depth);
  }
  vec3 color = vColor.rgb * mix(vec3(0.8, 0.87, 0.97), vec3(1.0), smoothstep(0.0, 1.0, light));
  oColor = vec4(Fogged(color), 1.0) * vColor.a * smoothstep(0.0, 0.04, inside);
}
)";

// The position must be worked out as in WorldPosition, or shadows would come loose from their
// meshes.
constexpr const char* DEPTH_VERTEX = R"(
uniform mat4 uWorldToClip;
void main() { gl_Position = uWorldToClip * vec4(vec4(aPosition, 1.0) * aWorld, 1.0); }
)";

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the whole screen without any buffer. A z equal to w puts it at the greatest depth.
constexpr const char* SKY_VERTEX = R"(
uniform mat4 uClipToWorld;
out vec3 vDirection;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  vec4 near = uClipToWorld * vec4(corner, -1.0, 1.0);
  vec4 farther = uClipToWorld * vec4(corner, 0.9, 1.0);
  vDirection = farther.xyz / farther.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The zenith color is pure once the direction's y reaches about 0.56, which is 1 / 1.8. From the
// horizon down it is all uHorizon.
constexpr const char* SKY_FRAGMENT = R"(
uniform vec3 uZenith, uHorizon;
in vec3 vDirection;
out vec4 oColor;

void main() {
  float low = 1.0 - clamp(normalize(vDirection).y * 1.8, 0.0, 1.0);
  oColor = vec4(mix(uZenith, uHorizon, low * low), 1.0);
}
)";

constexpr const char* SMOOTHING_VERTEX = R"(
out vec2 vUv;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds which way an edge runs from the brightness around a pixel, and blurs along it.
constexpr const char* SMOOTHING_FRAGMENT = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;

vec4 At(vec2 offset) { return textureLod(uPicture, vUv + offset * uTexel, 0.0); }
float Brightness(vec2 offset) { return dot(At(offset), vec4(0.35, 0.5, 0.15, 0.3)); }

void main() {
  float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
  float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  along *= 0.75 / max(max(abs(along.x), abs(along.y)), 0.06);
  oColor = (At(along) + At(-along)) * 0.5;
}
)";

// TakesShadows must be true for sources that call Sunlight; without the SHADOWS switch that
// function returns 1.
struct Sources {
  std::string_view Name;
  const char* Vertex;
  const char* Fragment;
  bool TakesShadows;
};

// The first entry also serves names that are not in the table, so its place matters.
constexpr std::array<Sources, 4> SURFACES{{{"lit", LIT_VERTEX, LIT_FRAGMENT, true},
                                           {"unlit", UNLIT_VERTEX, UNLIT_FRAGMENT, false},
                                           {"water", WATER_VERTEX, WATER_FRAGMENT, true},
                                           {"clouds", CLOUDS_VERTEX, CLOUDS_FRAGMENT, false}}};

// Having any one of these switches ADJUST on. _HueIntensity is not among them, because with a hue
// of 0 it changes nothing.
constexpr std::array ADJUSTMENTS{"_Hue",       "_Saturation",   "_Contrast",        "_Brightness",
                                 "_Greyscale", "_FreezeAmount", "_FresnelIntensity"};

const Sources& SourcesOf(const Material& material) {
  const auto found = std::ranges::find(SURFACES, material.Shader, &Sources::Name);
  return found == SURFACES.end() ? SURFACES.front() : *found;
}

// The order is fixed, so equal materials give equal text. A transparent material with a picture
// and three taps across gives SHADOWS 3, BLENDED and PICTURE, one to a line.
std::string Switches(const Material& material, int shadowTapsAcross) {
  std::string lines;
  const auto define = [&](bool wanted, const std::string& name) {
    if (wanted) lines.append("#define ").append(name).append("\n");
  };
  define(shadowTapsAcross > 0, "SHADOWS " + std::to_string(shadowTapsAcross));
  define(material.Transparent, "BLENDED");
  define(material.Picture != nullptr, "PICTURE");
  define(material.Has("_Sway"), "SWAY");
  define(std::ranges::any_of(ADJUSTMENTS, [&](const char* name) { return material.Has(name); }), "ADJUST");
  return lines;
}

std::string VertexInputs(bool jointed) {
  if (!jointed) return VERTEX_INPUTS;
  // The raw string begins with a line break, which ends the #define; without it the first
  // declaration would become part of the number.
  return "#define JOINT_ROWS " + std::to_string(DrawList::MOST_BODY_PARTS * 3) + VERTEX_INPUTS;
}

}  // namespace

ShaderProgram& SurfaceProgram(const Material& material, int shadowTapsAcross, bool jointed) {
  // Programs belong to the device, not to a launch: compiling them again would only cost time.
  static std::map<std::string, ShaderProgram> programs;
  const Sources& sources = SourcesOf(material);
  // Surfaces that take no shadows ignore the taps, so one program serves them whatever the shadow
  // detail.
  const std::string switches = Switches(material, sources.TakesShadows ? shadowTapsAcross : 0);
  const std::string key = std::string(sources.Name) + switches + (jointed ? "jointed" : "");
  if (const auto found = programs.find(key); found != programs.end()) return found->second;
  // A map does not move its entries as it grows, so references handed out earlier stay valid;
  // DrawBatches holds on to one between runs.
  return programs
      .try_emplace(key, switches + VertexInputs(jointed) + VERTEX_COMMON + sources.Vertex,
                   switches + FRAGMENT_COMMON + sources.Fragment)
      .first->second;
}

// Depth is written without help from the fragment shader, so its body is empty. The first call
// builds both programs, whichever is wanted.
ShaderProgram& DepthProgram(bool jointed) {
  static ShaderProgram rigid(VertexInputs(false) + DEPTH_VERTEX, "void main() {}");
  static ShaderProgram withJoints(VertexInputs(true) + DEPTH_VERTEX, "void main() {}");
  return jointed ? withJoints : rigid;
}

ShaderProgram& SkyProgram() {
  static ShaderProgram program(SKY_VERTEX, SKY_FRAGMENT);
  return program;
}

// The blur reaches 0.75 texels to both sides along a clear edge. Below a brightness difference of
// 0.06 it shrinks in proportion, so 0.01 gives 0.125 texels and even areas stay sharp.
ShaderProgram& SmoothingProgram() {
  static ShaderProgram program(SMOOTHING_VERTEX, SMOOTHING_FRAGMENT);
  return program;
}

// SurfaceProgram accepts unknown names silently and draws them as lit, so this is the way to tell
// them apart.
bool IsKnownShader(std::string_view name) {
  return std::ranges::find(SURFACES, name, &Sources::Name) != SURFACES.end();
}

}  // namespace Engine

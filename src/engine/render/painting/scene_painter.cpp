/*
 * Paints a draw list in one fixed order of steps, on which the depth and blend state relies. Items
 * are boxed and culled, the shadow map is updated from all of them and not just from those in
 * view, and then a Pass draws solids, sky and transparent things. The Pass holds what stays the
 * same for one picture, and hands its Prepare to DrawBatches to set up a program whenever the
 * material changes.
 */
#include "engine/render/painting/scene_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/gpu/shader_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painting/shaders.h"
#include "engine/render/render_texture.h"

namespace Engine {

namespace {

constexpr int PICTURE_UNIT = 0;
constexpr int SHADOW_UNIT = 1;

// TapsAcross is the side of a square of taps, so 3 means nine reads of the map for a pixel.
struct ShadowDetail {
  int MapSize;
  int TapsAcross;
};

// A software renderer reads a large picture's map with one filtered tap, which costs a quarter of four;
// on a map of half the side its edges come out about as soft as four taps make them on the finer one.
ShadowDetail ShadowDetailFor(const RenderTexture& target) {
  const bool thrifty = GraphicsContext::IsThrifty();
  const bool software = GraphicsContext::IsSoftware();
  // The longer side decides: a target of 512 by 288 is small, one of 600 by 100 is not.
  if (std::max(target.Width(), target.Height()) <= 512) return {512, thrifty ? 1 : software ? 2 : 3};
  if (software) return {512, 1};
  return {2048, thrifty ? 1 : 3};
}

// The result points into the list's items, so the list must stay unchanged while it is in use. A
// body part is boxed by its own Shape, though DrawBatches draws the mesh of the whole Body.
std::vector<PlacedItem> Place(const DrawList& list) {
  std::vector<PlacedItem> items;
  items.reserve(list.Items.size());
  for (const DrawList::Item& item : list.Items) {
    if (item.Shape->Data().Indices.empty()) continue;
    items.push_back({&item, item.Shape->GetBounds().Transformed(item.World)});
  }
  return items;
}

// The drawing of one picture into the framebuffer that is bound.
struct Pass {
  ShaderProgram& Prepare(const Material& look, bool jointed) const;
  void DrawSolids(std::vector<PlacedItem> items) const;
  void DrawSky() const;
  void DrawTransparents(std::vector<PlacedItem> items, std::vector<DrawList::Custom> customs) const;
  float DepthOf(Vec3 point) const { return glm::dot(point - View.Position, View.Forward); }
  // How much fog lies before a point is a linear function of it.
  Vec4 FogPlane() const;

  const Viewpoint& View;
  const Atmosphere& Air;
  Vec3 FogColor;
  float Time;
  // Null when the picture has no shadows; Prepare then asks for a program without them.
  ShadowMap* Shadows;
  int ShadowTapsAcross;
};

// The dot product of this plane with (point, 1) is 0 at FogStart and 1 at FogEnd. With a start of
// 20 and an end of 60, a depth of 30 gives 0.25. An empty or reversed range gives a zero plane,
// which means no fog and avoids a division by zero.
Vec4 Pass::FogPlane() const {
  if (Air.FogEnd <= Air.FogStart) return Vec4(0);
  return Vec4(View.Forward, DepthOf(Vec3(0)) - Air.FogStart) / (Air.FogEnd - Air.FogStart);
}

ShaderProgram& Pass::Prepare(const Material& look, bool jointed) const {
  if (look.Picture) look.Picture->Bind(PICTURE_UNIT);
  if (Shadows) Shadows->Bind(SHADOW_UNIT);
  // Set both ways, since the material before may have left the test off.
  look.IgnoresDepth ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
  ShaderProgram& program = SurfaceProgram(look, Shadows ? ShadowTapsAcross : 0, jointed);
  program.Use();
  program.SetProperties(look);
  program.Set("uWorldToClip", View.WorldToClip);
  program.Set("uEye", View.Position);
  program.Set("uTime", Time);
  program.Set("uToSun", glm::normalize(Air.ToSun));
  program.Set("uSun", Air.Sun);
  program.Set("uSkyFill", Air.SkyFill);
  program.Set("uGroundFill", Air.GroundFill);
  program.Set("uFogPlane", FogPlane());
  program.Set("uFogColor", FogColor);
  program.Set("uPicture", PICTURE_UNIT);
  program.Set("uPictureBottomUp", look.Picture && look.Picture->IsBottomUp() ? 1.0f : 0.0f);
  program.Set("uShadowStrength", Air.ShadowStrength);
  if (!Shadows) return program;
  program.Set("uShadowMap", SHADOW_UNIT);
  program.Set("uShadowTexel", 1.2f / Shadows->Size());
  program.Set("uWorldToShadow", Shadows->WorldToMap());
  return program;
}

void Pass::DrawSolids(std::vector<PlacedItem> items) const {
  std::erase_if(items, [](const PlacedItem& placed) { return placed.Item->Look->Transparent; });
  SortIntoBatches(items);
  DrawBatches(items, std::bind_front(&Pass::Prepare, this));
}

// The sky lies at the far end of the depth range, so drawn after the solids it fills just the
// pixels they left open. It passes there because the depth test accepts equal values.
void Pass::DrawSky() const {
  ShaderProgram& program = SkyProgram();
  program.Use();
  program.Set("uClipToWorld", glm::inverse(View.WorldToClip));
  program.Set("uZenith", Air.Zenith);
  program.Set("uHorizon", Air.Horizon);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  DrawCounts::Count(1);
}

// Merges two sorted lists. Keys compare Order first and then negated depth, so at equal Order a
// thing at depth 30 comes before one at depth 10. Customs count as Order 0: items of negative
// Order precede them all, and those of positive Order follow.
void Pass::DrawTransparents(std::vector<PlacedItem> items, std::vector<DrawList::Custom> customs) const {
  const auto nearness = [this](const PlacedItem& placed) {
    return std::pair(placed.Item->Look->Order, -DepthOf(placed.Box.Center()));
  };
  const auto customNearness = [this](const DrawList::Custom& custom) {
    return std::pair(0, -DepthOf(custom.Position));
  };
  std::erase_if(items, [](const PlacedItem& placed) { return !placed.Item->Look->Transparent; });
  std::ranges::stable_sort(items, {}, nearness);
  std::ranges::stable_sort(customs, {}, customNearness);

  const auto prepare = std::bind_front(&Pass::Prepare, this);
  auto next = items.begin();
  for (const DrawList::Custom& custom : customs) {
    // Items up to and including the custom's key go first, so an item wins a tie.
    const auto nearer = std::ranges::upper_bound(next, items.end(), customNearness(custom), {}, nearness);
    DrawBatches({next, nearer}, prepare);
    next = nearer;
    // The batches before may have changed both settings, so they are renewed for each custom.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    custom.Draw(View);
  }
  DrawBatches({next, items.end()}, prepare);
}

// Rows are fractions of the height: 0.25 to 0.75 of 400 rows starts at 100 and takes 200. A
// reversed range takes none, as a negative height would be an error in GL.
void KeepToRows(Vec2 rows, const RenderTexture& target) {
  if (rows == Vec2(0, 1)) return;
  const int first = RoundToInt(rows.x * target.Height());
  glScissor(0, first, target.Width(), std::max(RoundToInt(rows.y * target.Height()) - first, 0));
  glEnable(GL_SCISSOR_TEST);
}

void Clear(std::optional<Vec4> background) {
  if (background) {
    // Colors are kept multiplied by their alpha, as the blending in Paint expects: (1, 0.5, 0) at
    // alpha 0.5 is cleared to (0.5, 0.25, 0).
    const Vec3 color = Vec3(*background) * background->a;
    glClearColor(color.r, color.g, color.b, background->a);
  }
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void ScenePainter::Paint(const DrawList& list, const Atmosphere& air, std::optional<Vec4> background,
                         float time, RenderTexture& target) {
  for (const GLenum test : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(test);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // This mask governs glClear as well, so the depth could not be cleared without it.
  glDepthMask(GL_TRUE);

  const std::vector<PlacedItem> all = Place(list);
  const std::vector<PlacedItem> seen = ItemsInView(all, list.View.WorldToClip);
  const ShadowDetail detail = ShadowDetailFor(target);
  const bool shadowed = air.ShadowStrength > 0 && _shadows.Update(all, seen, list.View, air, detail.MapSize);
  // Smoothing replaces the target's picture, so it is left out when there is no background and the
  // old picture must show through.
  const bool smoothed = background && !seen.empty();
  smoothed ? _edges.Begin(target) : target.BeginDrawing();
  KeepToRows(list.Rows, target);
  Clear(background);

  const Vec3 fogColor = air.HasSky || !background ? air.Horizon : Vec3(*background);
  const Pass pass{list.View, air, fogColor, time, shadowed ? &_shadows : nullptr, detail.TapsAcross};
  pass.DrawSolids(seen);
  // From here on things are tested against the solids' depth but leave none of their own, so a
  // transparent thing does not hide another.
  glDepthMask(GL_FALSE);
  if (air.HasSky && background) pass.DrawSky();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  pass.DrawTransparents(seen, list.Customs);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  if (smoothed) _edges.Finish(target);
  glDisable(GL_SCISSOR_TEST);
  // The earlier clear went to the smoother's framebuffer, so the target's own stencil is cleared
  // here, with the scissor test already off.
  if (smoothed) glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace Engine

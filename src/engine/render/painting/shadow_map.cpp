/*
 * Draws the sun's depth map in two layers, a kept one for casters that have settled and a current
 * one that shaders read. Update first fits the map to the ground in view, then counts how long
 * each caster has stood still, renews the kept layer if need be, copies it into the current one
 * and draws the remaining casters over the copy. The kept layer holds good for one matrix and one
 * size, so a change of either empties the set of kept keys. Bind and WorldToMap hand out what the
 * last Update left.
 */
#include "engine/render/painting/shadow_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string_view>

#include "engine/render/gpu/shader_program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painting/shaders.h"

namespace Engine {

namespace {

constexpr int FRAMES_TO_SETTLE = 90;
constexpr size_t TRIANGLES_WORTH_KEEPING = 3000;
// The map's size and place move in coarse steps, so that a panning camera seldom disturbs it.
constexpr float SIZE_STEP = 1.2f;
constexpr float PLACES_ACROSS = 8;
// Added to the map's depth at both ends, so that things outside the visible region but between it
// and the sun still get into the map.
constexpr float LEAST_REACH_TO_SUN = 25;

// The stretch of one edge of the view that lies between two heights and within a distance.
std::array<Vec3, 2> EdgeBetween(Vec3 near, Vec3 far, float distance, float low, float high) {
  // The distances along the edge at which it crosses the two heights bound the stretch. From a
  // height of 10 with direction.y at -0.5, the heights 0 and 4 are met after 20 and 12, so the
  // stretch runs from 12 to 20. A nearly level edge skips this, as the division would blow up.
  const Vec3 direction = glm::normalize(far - near);
  float from = 0;
  float to = std::min(distance, glm::length(far - near));
  if (std::abs(direction.y) > 1e-4f) {
    const float toLow = std::clamp((low - near.y) / direction.y, 0.0f, to);
    const float toHigh = std::clamp((high - near.y) / direction.y, 0.0f, to);
    from = std::min(toLow, toHigh);
    // An edge that climbs passes over ground that is still in view.
    if (direction.y < 0) to = std::max(toLow, toHigh);
  }
  std::array<Vec3, 2> ends{near + direction * from, near + direction * to};
  for (Vec3& end : ends) end.y = std::clamp(end.y, low, high);
  return ends;
}

// The box, in the sun's frame, on which shadows can be seen.
Bounds ShadowedRegion(std::span<const PlacedItem> seen, const Viewpoint& view, float distance,
                      const Mat4& toSun) {
  Bounds solid;
  Bounds solidToSun;
  for (const PlacedItem& placed : seen) {
    // This picks what shadows fall on, which is wider than what casts them: TrackCasters takes the
    // "lit" shader alone.
    if (placed.Item->Look->Transparent || placed.Item->Look->Shader == "unlit") continue;
    solid.Include(placed.Box);
    solidToSun.Include(placed.Box.Transformed(toSun));
  }
  if (solid.IsEmpty()) return {};
  const Mat4 clipToWorld = glm::inverse(view.WorldToClip);
  const auto unproject = [&](Vec2 corner, float depth) {
    // The corners are in clip space, with depth -1 on the near plane and 1 on the far one.
    // Dividing by w undoes the perspective.
    const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
    return Vec3(point) / point.w;
  };
  Bounds region;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    for (const Vec3 end :
         EdgeBetween(unproject(corner, -1), unproject(corner, 1), distance, solid.Min.y, solid.Max.y)) {
      region.Include(Vec3(toSun * Vec4(end, 1)));
    }
  }
  // The overlap of what the camera reaches and what is solid there. Where the two do not meet, Min
  // exceeds Max on some axis, and Update gives up on that.
  return {glm::max(region.Min, solidToSun.Min), glm::min(region.Max, solidToSun.Max)};
}

// Rounds the size up to a power of 1.2 and the centre to an eighth of that size. A region 10 wide
// needs 12.5 with its margin and gets 1.2^14, about 12.84, with centres 1.6 apart. The margin of a
// quarter makes up for the centre being off by as much as half a step. The floor of 0.1 keeps the
// logarithm finite for a flat region.
Mat4 LensAround(const Bounds& region) {
  const Vec3 needed = glm::max(region.Size(), 0.1f) * (1 + 2 / PLACES_ACROSS);
  const Vec3 size = glm::pow(Vec3(SIZE_STEP), glm::ceil(glm::log(needed) / std::log(SIZE_STEP)));
  const Vec3 step = size / PLACES_ACROSS;
  const Vec3 center = glm::round(region.Center() / step) * step;
  const Vec3 reach(size.x / 2, size.y / 2, size.z / 2 + LEAST_REACH_TO_SUN);
  return glm::scale(Mat4(1), 1.0f / reach) * glm::translate(Mat4(1), -center);
}

// Hashes the matrix byte by byte, so the slightest movement gives a new key. An item with a
// ShadowStand counts as still for as long as that matrix does, even if its World changes.
uint64_t KeyOf(const DrawList::Item& item) {
  const Mat4* stand = item.ShadowStand ? item.ShadowStand : &item.World;
  const std::string_view place(reinterpret_cast<const char*>(stand), sizeof(Mat4));
  return std::hash<std::string_view>{}(place) * 31 + item.Shape->Stamp();
}

}  // namespace

bool ShadowMap::Update(std::span<const PlacedItem> all, std::span<const PlacedItem> seen,
                       const Viewpoint& view, const Atmosphere& air, int size) {
  // With the map's sides along the camera's, little of it is spent on what is out of view.
  const Vec3 toSun = glm::normalize(air.ToSun);
  const bool sideways = std::abs(glm::dot(view.Right, toSun)) > 0.95f;
  // Rounding to halves lets the camera turn a little without turning the map: (0.8, 0, 0.6)
  // becomes (1, 0, 0.5) before it is normalized. The longest part of a unit vector is over 0.57,
  // so the result cannot be zero.
  const Vec3 across = glm::normalize(glm::round((sideways ? view.Up : view.Right) * 2.0f));
  // The small offset keeps the up vector from lying exactly along the sun's direction, where
  // lookAt has no answer.
  const Mat4 toSunFrame = glm::lookAtLH(Vec3(0), -toSun, across + Vec3(0.001f, 0.002f, 0.003f));
  const Bounds region = ShadowedRegion(seen, view, air.ShadowDistance, toSunFrame);
  if (glm::any(glm::greaterThan(region.Min, region.Max))) return false;

  const Mat4 worldToClip = LensAround(region) * toSunFrame;
  // Texture storage made by glTexStorage2D cannot be resized, so both layers are let go and
  // BeginDrawing makes them anew.
  if (size != _size) {
    for (Layer* layer : {&_kept, &_current}) {
      layer->Framebuffer.Release();
      layer->Depth.Release();
    }
  }
  // This must come before TrackCasters and ShouldKeepAnew, which work with the new matrix and the
  // remaining keys. The counts of still frames survive, so settled casters can be kept again at
  // once.
  if (worldToClip != _worldToClip || !_kept.Framebuffer.Exists()) _keptKeys.clear();
  _worldToClip = worldToClip;
  _size = size;

  const std::vector<Caster> casters = TrackCasters(all);
  if (casters.empty()) return false;
  if (ShouldKeepAnew(casters)) KeepSettled(casters);
  _current.BeginDrawing(_size);
  if (_keptKeys.empty()) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    // BeginDrawing has bound the current layer for both reading and drawing, so the reading side
    // is pointed at the kept one afterwards. The copy covers the whole map and takes the place of
    // a clear.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept.Framebuffer.Id());
    glBlitFramebuffer(0, 0, _size, _size, 0, 0, _size, _size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  std::vector<PlacedItem> moving;
  for (const Caster& caster : casters) {
    if (!_keptKeys.contains(caster.Key)) moving.push_back(caster.Placed);
  }
  DrawDepth(std::move(moving));
  return true;
}

std::vector<ShadowMap::Caster> ShadowMap::TrackCasters(std::span<const PlacedItem> items) {
  std::vector<Caster> casters;
  std::unordered_map<uint64_t, int> framesStill;
  for (const PlacedItem& placed : ItemsInView(items, _worldToClip)) {
    const DrawList::Item& item = *placed.Item;
    if (!item.CastsShadow || item.Look->Transparent || item.Look->Shader != "lit") continue;
    const uint64_t key = KeyOf(item);
    // An unknown key counts from 0, so a caster settles on its 90th frame in a row. One that skips
    // a frame is not carried into the new map and starts over.
    const int frames = std::min(_framesStill[key] + 1, FRAMES_TO_SETTLE);
    // Two items with the same mesh and place share a key, and the second is dropped, as it would
    // add the same depth again.
    if (framesStill.emplace(key, frames).second) casters.push_back({placed, key, frames == FRAMES_TO_SETTLE});
  }
  _framesStill = std::move(framesStill);
  return casters;
}

bool ShadowMap::ShouldKeepAnew(const std::vector<Caster>& casters) const {
  size_t stillThere = 0;
  size_t waitingTriangles = 0;
  for (const Caster& caster : casters) {
    if (_keptKeys.contains(caster.Key)) {
      ++stillThere;
    } else if (caster.Settled) {
      waitingTriangles += caster.Placed.Item->Shape->Data().TriangleCount();
    }
  }
  // A kept caster that has moved or gone cannot be rubbed out of the layer, so one missing key
  // forces a redraw. Newly settled ones wait until they are worth it: one of 2000 triangles goes
  // on being drawn every frame, two of them are kept.
  return stillThere < _keptKeys.size() || waitingTriangles > TRIANGLES_WORTH_KEEPING;
}

void ShadowMap::KeepSettled(const std::vector<Caster>& casters) {
  _keptKeys.clear();
  std::vector<PlacedItem> settled;
  for (const Caster& caster : casters) {
    if (!caster.Settled) continue;
    _keptKeys.insert(caster.Key);
    settled.push_back(caster.Placed);
  }
  _kept.BeginDrawing(_size);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawDepth(std::move(settled));
}

void ShadowMap::DrawDepth(std::vector<PlacedItem> items) const {
  SortIntoBatches(items);
  // Only faces turned from the sun are drawn: a lit face then cannot shadow itself, and the ground
  // fills no pixels. A sheet with two sides needs pushing back for the same end.
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  DrawBatches(items, [this](const Material& look, bool jointed) -> ShaderProgram& {
    look.TwoSided ? glPolygonOffset(3, 4) : glPolygonOffset(0, 0);
    ShaderProgram& program = DepthProgram(jointed);
    program.Use();
    program.Set("uWorldToClip", _worldToClip);
    return program;
  });
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
}

void ShadowMap::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _current.Depth.Id());
}

Mat4 ShadowMap::WorldToMap() const {
  // Halves the clip range of -1 to 1 and then shifts it, so -1 lands on 0 and 1 on 1.
  return glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f)) * _worldToClip;
}

void ShadowMap::Layer::BeginDrawing(int size) {
  // Asked before Id() is used below, since the answer decides whether the texture still has to be
  // set up and attached. Nothing is cleared here; that is up to the caller.
  const bool existed = Framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
  glViewport(0, 0, size, size);
  if (existed) return;
  glBindTexture(GL_TEXTURE_2D, Depth.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups give the result of a depth comparison instead of the depth, and with linear filtering
  // neighbouring results are blended into a softer edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth.Id(), 0);
}

}  // namespace Engine

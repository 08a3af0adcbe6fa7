#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/render/atmosphere.h"
#include "engine/render/gpu/gpu_object.h"
#include "engine/render/painting/batches.h"

namespace Engine {

// The scene's depth as the sun sees it, over the part that one camera shows. Things that have stood
// still for a while are drawn once and kept, so a resting island pays only for its moving figures.
class ShadowMap {
 public:
  // False when nothing casts a shadow, and the map is not to be used.
  bool Update(std::span<const PlacedItem> all, std::span<const PlacedItem> seen, const Viewpoint& view,
              const Atmosphere& air, int size);

  void Bind(int unit);
  // To the map's coordinates and depth, each from 0 to 1.
  Mat4 WorldToMap() const;
  int Size() const { return _size; }

 private:
  struct Layer {
    void BeginDrawing(int size);

    GpuObject Depth{GpuObject::Kind::Texture};
    GpuObject Framebuffer{GpuObject::Kind::Framebuffer};
  };
  struct Caster {
    PlacedItem Placed;
    uint64_t Key;  // Of its mesh and its place.
    bool Settled;
  };

  std::vector<Caster> TrackCasters(std::span<const PlacedItem> items);
  bool ShouldKeepAnew(const std::vector<Caster>& casters) const;
  void KeepSettled(const std::vector<Caster>& casters);
  void DrawDepth(std::vector<PlacedItem> items) const;

  int _size = 0;
  Mat4 _worldToClip{1};
  Layer _kept;
  Layer _current;
  std::unordered_set<uint64_t> _keptKeys;
  std::unordered_map<uint64_t, int> _framesStill;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Material;
class Mesh;

// Where a picture is taken from, and with what lens.
struct Viewpoint {
  static Viewpoint From(Vec3 position, Quat rotation, const Mat4& lens);

  Vec3 Position{0};
  Vec3 Right{1, 0, 0};
  Vec3 Up{0, 1, 0};
  Vec3 Forward{0, 0, 1};
  Mat4 WorldToClip{1};
};

// What the renderers hand to a camera for one picture.
class DrawList {
 public:
  static constexpr int MOST_BODY_PARTS = 16;

  struct Item {
    std::shared_ptr<Mesh> Shape;
    std::shared_ptr<Material> Look;
    Mat4 World{1};
    Vec4 Tint{1};
    bool CastsShadow = false;
    // When set, its shadow is taken to stand still for as long as this transform does.
    const Mat4* ShadowStand = nullptr;
    // When set, the body that it is a part of: one mesh with each part's index in uv.x. The parts of a body
    // are drawn in one call.
    std::shared_ptr<Mesh> Body;
    int PartIndex = 0;
  };
  // Draws with its own program, among the transparent things. It finds the depth test and blending
  // on and depth writes and face culling off, and leaves them so.
  struct Custom {
    Vec3 Position;
    std::function<void(const Viewpoint&)> Draw;
  };

  void Add(Item item) { Items.push_back(std::move(item)); }
  void Add(Custom custom) { Customs.push_back(std::move(custom)); }

  Viewpoint View;
  // The rows that are painted, from 0 at the bottom to 1 at the top.
  Vec2 Rows{0, 1};
  std::vector<Item> Items;
  std::vector<Custom> Customs;
};

}  // namespace Engine

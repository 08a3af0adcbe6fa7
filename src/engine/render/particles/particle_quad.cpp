/*
 * Paints the particle pictures from formulas into one atlas and tells where each one lies in it.
 * The shape functions measure how deep a point lies within an outline, Inside turns that depth
 * into a cover with a soft edge, and Paint combines covers into a colour for DrawCell to sample at
 * every pixel. AtlasTexture fills its cells on the first Bind. It and ParticleUvs both derive a
 * cell from the picture's number, so the two must keep the same layout.
 */
#include "engine/render/particles/particle_quad.h"

#include "engine/render/texture.h"
#include "engine/scene/launch_state.h"

namespace Engine {

namespace {

constexpr int CELL = 128;
constexpr int COLUMNS = 4;
// Counts on Flash being the last picture. The atlas has 4 by 4 cells, so there is room for 16.
constexpr int PICTURES = static_cast<int>(ParticlePicture::Flash) + 1;

// The pictures are drawn on a square from -1 to 1, with y up.

// The cover of a point that lies this far inside a shape's edge.
float Inside(float depth) { return Clamp01(depth * CELL / 3 + 0.5f); }

float Halo(float radius) { return std::pow(Clamp01(1 - radius), 2.0f); }

// Folds the plane so that one straight edge, from a tip to the notch beside it, stands for all of
// them. With 5 spikes the tips are 72 degrees apart, so a point at 80 degrees is treated as one at
// 8. The result is the distance to that edge's line, positive on the inner side.
float StarDepth(Vec2 point, int spikes, float inner, float outer) {
  const float half = PI / spikes;
  const float angle = std::abs(Wrap(std::atan2(point.x, point.y) + half, 2 * half) - half);
  const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
  const Vec2 tip(0, outer);
  const Vec2 edge = Normalized(inner * Vec2(std::sin(half), std::cos(half)) - tip);
  return glm::dot(folded - tip, Vec2(edge.y, -edge.x));
}

// Positive inside and negative outside. At the middle of a box with reach (0.85, 0.6) and rounding
// 0.15, beyond is (-0.7, -0.45) and the result 0.6, the way to the nearest side.
float BoxDepth(Vec2 point, Vec2 reach, float rounding) {
  const Vec2 beyond = glm::abs(point) - reach + rounding;
  return rounding - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
}

// The deepest of four overlapping balls, which joins them into one outline.
float PuffDepth(Vec2 point) {
  float depth = -1;
  for (const Vec3 ball : {Vec3(0.05f, 0.28f, 0.55f), Vec3(-0.45f, -0.1f, 0.46f), Vec3(0.48f, -0.12f, 0.44f),
                          Vec3(0, -0.35f, 0.45f)}) {
    depth = std::max(depth, ball.z - glm::distance(point, Vec2(ball)));
  }
  return depth;
}

Vec4 Coin(Vec2 point) {
  constexpr Vec3 GOLD{1, 0.77f, 0.24f}, EDGE{0.81f, 0.54f, 0.08f}, SHINE{1, 0.93f, 0.62f},
      INK{0.2f, 0.15f, 0.12f};
  const float radius = glm::length(point);
  // Each mix lays a smaller shape over the one before, so the order matters: ink rim, gold band,
  // darker middle, star.
  Vec3 color = glm::mix(INK, GOLD, Inside(0.83f - radius));
  color = glm::mix(color, EDGE, Inside(0.63f - radius));
  color = glm::mix(color, SHINE, Inside(StarDepth(point, 5, 0.25f, 0.52f)));
  return {color, Inside(0.94f - radius)};
}

Vec4 Paint(ParticlePicture picture, Vec2 point) {
  const float radius = glm::length(point);
  const auto white = [](float cover, float shade = 1) { return Vec4(Vec3(shade), Clamp01(cover)); };
  switch (picture) {
    case ParticlePicture::Dot:
      return white(Inside(0.9f - radius));
    case ParticlePicture::Glow:
      return white(glm::smoothstep(0.96f, 0.0f, radius));
    case ParticlePicture::Sparkle: {
      // A power below 1 pulls the outline in between the axes, which leaves four thin points.
      const float pinched = std::pow(std::abs(point.x), 0.58f) + std::pow(std::abs(point.y), 0.58f);
      return white(Inside((0.97f - pinched) * 0.5f) + Halo(radius) * 0.55f);
    }
    case ParticlePicture::Star:
      return white(Inside(StarDepth(point, 5, 0.5f, 0.94f)));
    case ParticlePicture::Ring:
      return white(Inside(0.94f - radius) * glm::smoothstep(0.66f, 0.88f, radius));
    case ParticlePicture::Chip:
      return white(Inside(BoxDepth(point, {0.85f, 0.6f}, 0.15f)),
                   0.82f + 0.18f * Inside(point.y + point.x * 0.5f));
    case ParticlePicture::Leaf:
      return white(Inside(1.1f - glm::length(Vec2(std::abs(point.x) + 0.6f, point.y))),
                   1 - 0.18f * Inside(point.x));
    case ParticlePicture::Puff:
      return white(Inside(PuffDepth(point)), 0.88f + 0.12f * Inside(PuffDepth(point + Vec2(0.1f, -0.2f))));
    case ParticlePicture::Coin:
      return Coin(point);
    case ParticlePicture::Streak:
      return white(Inside((1 - glm::length(point / Vec2(0.5f, 0.94f))) * 0.4f));
    case ParticlePicture::Plus:
      return white(
          Inside(std::max(BoxDepth(point, {0.88f, 0.3f}, 0.14f), BoxDepth(point, {0.3f, 0.88f}, 0.14f))));
    case ParticlePicture::Rays: {
      // The cosine peaks ten times in a full turn, once for each beam.
      const float beam = glm::smoothstep(-0.3f, 0.5f, std::cos(std::atan2(point.y, point.x) * 10));
      return white(beam * Clamp01(0.96f - radius) + Halo(radius * 1.4f));
    }
    case ParticlePicture::Flash:
      return white(Inside(StarDepth(point, 8, 0.48f, 0.94f)));
  }
  return Vec4(0);
}

Bitmap DrawCell(ParticlePicture picture) {
  Bitmap cell(CELL, CELL);
  for (int y = 0; y < CELL; ++y) {
    for (int x = 0; x < CELL; ++x) {
      // Takes the middle of each pixel and turns y over, as row 0 is the top: x runs from -0.992
      // to 0.992, and y from 0.992 down to -0.992.
      const Vec2 point = (Vec2(x, CELL - 1 - y) + 0.5f) * (2.0f / CELL) - 1.0f;
      const glm::vec<4, uint8_t> color(Paint(picture, point) * 255.0f + 0.5f);
      cell.At(x, y) = {color.r, color.g, color.b, color.a};
    }
  }
  return cell;
}

// Drawn when it is first bound, so that a launch with no graphics never pays for it.
class AtlasTexture final : public Texture {
 public:
  AtlasTexture() : Texture(CELL * COLUMNS, CELL * COLUMNS) {}

  void Bind(int unit) override {
    // _drawn outlives the call, so later binds skip the painting. Picture 5 goes to column 1 of
    // row 1, at pixel (128, 128).
    for (; _drawn < PICTURES; ++_drawn) {
      _cells.Write(_drawn % COLUMNS * CELL, _drawn / COLUMNS * CELL,
                   DrawCell(static_cast<ParticlePicture>(_drawn)));
    }
    _cells.Bind(unit);
  }

 private:
  BitmapTexture _cells{CELL * COLUMNS, CELL* COLUMNS, {.Mipmaps = true}};
  int _drawn = 0;
};

struct AtlasHolder {
  std::shared_ptr<Texture> Atlas = std::make_shared<AtlasTexture>();
};

}  // namespace

Texture& ParticleAtlas() { return *SharedParticleAtlas(); }

std::shared_ptr<Texture> SharedParticleAtlas() { return LaunchState<AtlasHolder>().Atlas; }

// Leaf is number 6, so it lies in column 2 of row 1, from (0.5, 0.25) to (0.75, 0.5). The smaller
// v is the picture's top, as the cells are written from the top row down.
std::array<Vec2, 4> ParticleUvs(ParticlePicture picture) {
  const int index = static_cast<int>(picture);
  const Vec2 top = Vec2(index % COLUMNS, index / COLUMNS) / float{COLUMNS};
  const Vec2 bottom = top + 1.0f / COLUMNS;
  return {Vec2(top.x, bottom.y), top, Vec2(bottom.x, top.y), bottom};
}

}  // namespace Engine

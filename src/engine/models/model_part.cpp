/*
 * Reads parts of models from JSON, checks them, and works out their geometry and where their
 * copies stand. Describe maps the fields and has Validate run after reading; the later steps index
 * points and pick a primitive without checking again, so a part built in code has to keep the same
 * rules. MakeShape yields the primitive in the part's own space, and Placements yields the
 * matrices that carry it into its parent.
 */
#include "engine/models/model_part.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/content.h"

namespace Engine {
namespace {

constexpr int ROUND_SIDES = 8;
constexpr int TUBE_SIDES = 6;
constexpr int MOST_SIDES = 128;
// The power of the norm that makes a sphere with "boxy": 1 nearly a cube.
constexpr float BOXIEST_POWER = 5;

// The matrices act from right to left: scale, then turn, then move. With no turn, a scale of 2 and
// a place of x = 5, the point x = 1 lands at 7.
Mat4 Compose(Vec3 at, Quat turn, Vec3 scale) {
  return glm::translate(Mat4(1), at) * glm::mat4_cast(turn) * glm::scale(Mat4(1), scale);
}

void Require(bool condition, const char* message) {
  if (!condition) throw DataError(message);
}

// An empty outer list passes, so a part without a tube or places is accepted.
bool AllHaveSize(const std::vector<std::vector<float>>& lists, size_t least, size_t most) {
  return std::ranges::all_of(lists,
                             [&](const auto& list) { return list.size() >= least && list.size() <= most; });
}

// Each face holds its own corners. The change has to give equal results for equal corners, or
// neighbouring faces come apart.
template <class Change>
void MoveCorners(Shapes::Shape& shape, Change change) {
  for (Shapes::Face& face : shape) {
    for (Vec3& corner : face.Corners) corner = change(corner);
  }
}

}  // namespace

void Codec<ColorNames>::Read(const Value& value, ColorNames& target, Reader& reader) {
  // A lone name is wrapped in a list, so "red" and ["red"] read alike.
  Codec<std::vector<std::string>>::Read(value.IsText() ? Value(Value::List{value}) : value, target.Names,
                                        reader);
}

Value Codec<ColorNames>::Write(const ColorNames& source, Writer& writer) {
  return Codec<std::vector<std::string>>::Write(source.Names, writer);
}

void ModelPart::Repetition::Describe(Fields<Repetition>& fields) {
  fields.Required("count", &Repetition::Count)
      .Optional("step", &Repetition::Step)
      .Optional("turn", &Repetition::Turn)
      .Optional("scale", &Repetition::Scale);
}

void ModelPart::Describe(Fields<ModelPart>& fields) {
  fields.Optional("name", &ModelPart::Name)
      .Optional("box", &ModelPart::Box)
      .Optional("sphere", &ModelPart::Sphere)
      .Optional("cylinder", &ModelPart::Cylinder)
      .Optional("cone", &ModelPart::Cone)
      .Optional("ring", &ModelPart::Ring)
      .Optional("lathe", &ModelPart::Lathe)
      .Optional("extrude", &ModelPart::Extrude)
      .Optional("tube", &ModelPart::Tube)
      .Optional("terrain", &ModelPart::Ground)
      .Optional("sides", &ModelPart::Sides)
      .Optional("top", &ModelPart::Top)
      .Optional("bevel", &ModelPart::Bevel)
      .Optional("taper", &ModelPart::Taper)
      .Optional("slice", &ModelPart::Slice)
      .Optional("boxy", &ModelPart::Boxy)
      .Optional("arc", &ModelPart::Arc)
      .Optional("depth", &ModelPart::Depth)
      .Optional("radius", &ModelPart::Radius)
      .Optional("smooth", &ModelPart::Smooth)
      .Optional("rough", &ModelPart::Rough)
      .Optional("stand", &ModelPart::Stand)
      .Optional("soft", &ModelPart::Soft)
      .Optional("color", &ModelPart::Bands)
      .Optional("stripes", &ModelPart::Stripes)
      .Optional("colors", &ModelPart::Colors)
      .Optional("vary", &ModelPart::Vary)
      .Optional("glow", &ModelPart::Glow)
      .Optional("material", &ModelPart::MaterialName)
      .Optional("at", &ModelPart::At)
      .Optional("turn", &ModelPart::Turn)
      .Optional("scale", &ModelPart::Scale)
      .Optional("mirror", &ModelPart::Mirror)
      .Optional("repeat", &ModelPart::Repeat)
      .Optional("places", &ModelPart::Places)
      .Optional("joint", &ModelPart::Joint)
      .Optional("pivot", &ModelPart::Pivot)
      .Optional("pose", &ModelPart::Pose)
      .Optional("socket", &ModelPart::Socket)
      .Optional("in", &ModelPart::In)
      .Optional("use", &ModelPart::Use)
      .Optional("still", &ModelPart::Still)
      .Optional("parts", &ModelPart::Parts)
      .AfterRead(&ModelPart::Validate);
}

std::shared_ptr<ModelPart> ModelPart::Load(const std::string& key) {
  const std::string path = fmt::format("models/{}.json", key);
  auto part = std::make_shared<ModelPart>(
      FromValue<ModelPart>(Content::ReadJson(path), Reader::Mode::Authored, path));
  part->Source = path;
  return part;
}

void ModelPart::Validate() {
  // The optional fields count as soon as they are given, the three lists only when they hold
  // points.
  const std::array primitives{Box.has_value(),  Sphere.has_value(), Cylinder.has_value(),
                              Cone.has_value(), Ring.has_value(),   Ground.has_value(),
                              !Lathe.empty(),   !Extrude.empty(),   !Tube.empty()};
  Require(std::ranges::count(primitives, true) <= 1, "a part has at most one primitive");
  Require(!Box || std::min({Box->x, Box->y, Box->z}) > 0, "a box needs a size above 0 on every axis");
  // No points means that the primitive is absent, so only a single point is refused here.
  Require(Lathe.size() != 1 && Tube.size() != 1, "a lathe or a tube needs at least two points");
  Require(Extrude.empty() || Extrude.size() >= 3, "an extrusion needs at least three points");
  Require(AllHaveSize(Tube, 3, 4), "a point of a tube is [x, y, z] or [x, y, z, radius]");
  Require(AllHaveSize(Places, 3, 5), "a place is [x, y, z], optionally with a turn about y and a scale");
  Require(!Sides || (*Sides >= 3 && *Sides <= MOST_SIDES), "sides must be from 3 to 128");
  Require(Smooth >= 1 && Repeat.Count >= 1, "smooth and count must be at least 1");
  // The bounds keep asin in MakeSphere within its domain, and the strict order keeps the slice
  // from having no height.
  Require(Slice.x >= -1 && Slice.x < Slice.y && Slice.y <= 1, "a slice runs upwards within -1..1");
  Require(Mirror.find_first_not_of("xyz") == std::string::npos, "mirror takes the letters x, y and z");
}

Shapes::Shape ModelPart::MakeShape() const {
  Shapes::Shape shape = MakePrimitive();
  // The jitter is taken at the corner plus At, so equal parts at different places are sampled at
  // different points. Copies made by Placements share one shape and thus the same roughness.
  if (Rough > 0)
    MoveCorners(shape, [&](Vec3 corner) { return corner + Shapes::Jitter(corner + At) * Rough; });
  if (!Stand) return shape;

  // This comes after the roughening, so that the lowest corner really ends at y = 0: a lowest
  // corner at -0.5 lifts the whole shape by 0.5. With no faces the starting value is never used.
  float lowest = std::numeric_limits<float>::max();
  for (const Shapes::Face& face : shape) {
    for (const Vec3& corner : face.Corners) lowest = std::min(lowest, corner.y);
  }
  MoveCorners(shape, [&](Vec3 corner) { return corner - Axis::UP * lowest; });
  return shape;
}

Shapes::Shape ModelPart::MakePrimitive() const {
  const int sides = Sides.value_or(ROUND_SIDES);
  if (Box) return Shapes::Box(*Box, Bevel, Taper);
  if (Sphere) return MakeSphere(sides);
  if (Cylinder) {
    // Without a top the first number serves for both ends, which gives straight walls. A cone is
    // the same profile with a top of 0 and no bevel.
    return Shapes::Lathe(Shapes::CylinderProfile(Cylinder->x, Top.value_or(Cylinder->x), Cylinder->y, Bevel),
                         sides, Arc);
  }
  if (Cone) return Shapes::Lathe(Shapes::CylinderProfile(Cone->x, 0, Cone->y, 0), sides, Arc);
  if (Ring) return Shapes::Lathe(Shapes::RingProfile(Ring->x, Ring->y), sides, Arc);
  if (!Lathe.empty()) return Shapes::Lathe(Lathe, sides, Arc);
  if (!Extrude.empty()) return Shapes::Extrusion(Extrude, Depth, Bevel);
  if (Ground) return Ground->MakeLand();
  if (Tube.empty()) return {};

  std::vector<Shapes::TubePoint> path;
  for (const auto& point : Tube)
    path.push_back({{point[0], point[1], point[2]}, point.size() > 3 ? point[3] : Radius});
  return Shapes::Tube(path, Sides.value_or(TUBE_SIDES), Smooth);
}

Shapes::Shape ModelPart::MakeSphere(int sides) const {
  // The part of the half circle from pole to pole that the slice covers: 1 for -1..1, and 0.5 for
  // 0..1.
  const float share = (std::asin(Slice.y) - std::asin(Slice.x)) / PI;
  // With 8 sides a whole sphere gets 5 segments and its upper half, at 2.5, gets 3. The 0.01 keeps
  // a rounding error just above 5 from making a sixth, and a very thin slice still gets one.
  const int segments =
      std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(sides / 2 + 1) - 0.01f)));
  Shapes::Shape shape = Shapes::Lathe(Shapes::SphereProfile(segments, Slice.x, Slice.y), sides, Arc);
  // At 0 the power is 2, the norm of a unit corner is 1 and the sphere stays round. At 1 the power
  // is 5: a corner on the equator at x = z = 0.71 has a norm of about 0.81 and moves out to 0.87,
  // while one on an axis stays. The size comes last, so it doesn't affect the norm.
  const float power = Lerp(2.0f, BOXIEST_POWER, Boxy);
  MoveCorners(shape, [&](Vec3 corner) {
    const Vec3 powers = glm::pow(glm::abs(Normalized(corner)), Vec3(power));
    const float norm = std::pow(powers.x + powers.y + powers.z, 1 / power);
    // Corners keep their height, so that slices of one sphere still meet.
    return (norm > 0 ? Vec3(corner.x / norm, corner.y, corner.z / norm) : corner) * *Sphere;
  });
  return shape;
}

std::vector<Mat4> ModelPart::Placements() const {
  std::vector<Mat4> copies;
  Quat turn = NO_ROTATION;
  Vec3 scale(1);
  for (int i = 0; i < Repeat.Count; ++i) {
    // The repetition acts outside the part's own place. A repeated turn therefore swings a copy
    // around the parent's origin: four copies at x = 1, each turned 90 degrees further about y,
    // form a ring. The step is applied after the turn, so it keeps its direction.
    copies.push_back(Compose(Repeat.Step * static_cast<float>(i), turn, scale) *
                     Compose(At, FromEuler(Turn), Scale));
    // Turn and scale build up after each copy, so the first has neither. A scale of 0.5 gives 1,
    // 0.5, 0.25.
    turn = FromEuler(Repeat.Turn) * turn;
    scale *= Repeat.Scale;
  }
  if (Places.empty()) return copies;

  std::vector<Mat4> placed;
  // Each place receives the whole repeated set, so 3 copies at 2 places make 6.
  for (const std::vector<float>& place : Places) {
    const Mat4 where =
        Compose({place[0], place[1], place[2]}, AroundAxis(place.size() > 3 ? place[3] : 0, Axis::UP),
                Vec3(place.size() > 4 ? place[4] : 1));
    for (const Mat4& copy : copies) placed.push_back(where * copy);
  }
  return placed;
}

}  // namespace Engine

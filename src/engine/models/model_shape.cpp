/*
 * Walks a tree of model parts and flattens it into joints and meshes. AddFile enters a file,
 * AddCopies works out where a part's copies go, and AddCopy emits one copy and recurses into its
 * children and the model it uses. Setting travels down by value, so what a part changes reaches
 * its insides but not its siblings. The names, copy counts and meshes belong to the builder and
 * grow in file order, so a part can go in a joint that came before it. Finish moves the result
 * out, so it ends a builder's work.
 */
#include "engine/models/model_shape.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/models/model_part.h"
#include "engine/models/palette.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

// Counts files nested through Use, not parts nested in a file; the 25th level throws, which ends a
// loop of files.
constexpr int DEEPEST_USE = 24;

// Where parts go. A joint's node has only a position, so the turns, scales and mirrorings around it stay in
// Transform and end up in the vertices: clips then turn every joint about the model's own axes.
struct Frame {
  int Joint = ModelShape::ROOT;
  // Takes the part's coordinates to offsets from the joint's position, along the model's axes.
  Mat4 Transform{1};
  bool OtherSide = false;
};

// What a part hands down to those inside it.
struct Setting {
  Frame Where;
  Palette Colors;
  std::vector<std::string> Bands;
  std::vector<std::string> Stripes;
  std::string MaterialName;
  float Vary = 0;
  bool Glow = false;
  bool Still = false;
  int Depth = 0;
};

// "ArmR" is "ArmL" on the other side of a mirror.
std::string SidedName(std::string name, bool otherSide) {
  if (otherSide && name.ends_with('R')) name.back() = 'L';
  return name;
}

// Gives corners that meet one normal, which hides the facets between them.
void Soften(std::span<Vertex> vertices) {
  const auto placeOf = [](const Vertex& vertex) {
    return std::array{vertex.Position.x, vertex.Position.y, vertex.Position.z};
  };
  // Corners match on exact floats, so positions that differ in the last bit keep separate normals.
  std::map<std::array<float, 3>, Vec3> sums;
  for (const Vertex& vertex : vertices) sums.try_emplace(placeOf(vertex), 0).first->second += vertex.Normal;
  for (Vertex& vertex : vertices) vertex.Normal = Normalized(sums.at(placeOf(vertex)));
}

class Builder {
 public:
  void AddFile(const ModelPart& file, Setting setting) {
    if (++setting.Depth > DEEPEST_USE) throw DataError("the model uses itself");
    Within(file.Source, [&] {
      setting.Colors.AddDefaults(file.Colors);
      AddCopies(file, setting);
    });
  }

  ModelShape Finish() {
    for (auto& [place, data] : _meshes) {
      _shape.Pieces.push_back({place.first, place.second, std::make_shared<Mesh>(std::move(data))});
    }
    return std::move(_shape);
  }

 private:
  template <class Work>
  static void Within(const std::string& place, Work work) {
    try {
      work();
    } catch (const DataError& error) {
      if (place.empty()) throw;
      // Each level adds its name in front on the way out, so the message reads from the outside
      // in.
      throw DataError(fmt::format("{}: {}", place, error.what()));
    }
  }

  void AddCopies(const ModelPart& part, Setting setting) {
    // Either list replaces both, so a part with its own bands drops the stripes around it.
    if (!part.Bands.Names.empty() || !part.Stripes.Names.empty()) {
      setting.Bands = part.Bands.Names;
      setting.Stripes = part.Stripes.Names;
    }
    if (!part.MaterialName.empty()) setting.MaterialName = part.MaterialName;
    setting.Vary = part.Vary.value_or(setting.Vary);
    setting.Glow = part.Glow.value_or(setting.Glow);
    setting.Still |= part.Still;

    const Shapes::Shape shape = part.MakeShape();
    for (const Frame& frame : FramesOf(part, setting.Where)) {
      for (const Mat4& placement : part.Placements()) {
        // The outer range holds its own frames, so Where can be overwritten here. Two frames with
        // three placements make six copies.
        setting.Where = {frame.Joint, frame.Transform * placement, frame.OtherSide};
        AddCopy(part, shape, setting);
      }
    }
  }

  // The frame that the part goes in, and its mirror images.
  std::vector<Frame> FramesOf(const ModelPart& part, const Frame& parent) const {
    std::vector frames{part.In.empty() ? parent : Named(SidedName(part.In, parent.OtherSide))};
    // Uses the frame already stored for the left joint. Flipping the right one instead would hang
    // the mirror image on the right joint.
    if (part.In.ends_with('R') && part.Mirror == "x")
      return {Named(part.In), Named(SidedName(part.In, true))};
    for (const char axis : part.Mirror) {
      Vec3 flip(1);
      flip[axis - 'x'] = -1;
      // Goes over a copy, since push_back can move the vector. Each axis doubles the frames, so
      // "xz" makes four.
      for (const Frame& frame : std::vector(frames)) {
        frames.push_back({frame.Joint, glm::scale(frame.Transform, flip), frame.OtherSide != (axis == 'x')});
      }
    }
    return frames;
  }

  const Frame& Named(const std::string& name) const {
    const Frame* frame = _named.Find(name);
    if (!frame) throw DataError(fmt::format("no joint or socket '{}' comes before this part", name));
    return *frame;
  }

  void AddCopy(const ModelPart& part, const Shapes::Shape& shape, Setting setting) {
    // Comes first because it points Where at the new joint, which the names, faces and children
    // below then use.
    if (!part.Joint.empty() && !setting.Still) AddJoint(part, setting.Where);
    for (const std::string& name : {part.Joint, part.Socket}) {
      if (!name.empty()) _named[SidedName(name, setting.Where.OtherSide)] = setting.Where;
    }
    if (!shape.empty()) AddFaces(part, shape, setting);
    if (part.Ground && part.Ground->Water) AddWater(*part.Ground, setting);
    if (!part.Use.empty()) AddUsed(part, setting);

    for (size_t i = 0; i < part.Parts.size(); ++i) {
      const ModelPart& child = part.Parts[i];
      Within(child.Name.empty() ? fmt::format("parts[{}]", i) : child.Name, [&] {
        Setting inner = setting;
        inner.Colors.Override(child.Colors);
        AddCopies(child, std::move(inner));
      });
    }
  }

  void AddUsed(const ModelPart& part, const Setting& setting) {
    // The names inside something still must not hide those of the model around it.
    const TextMap<Frame> before = setting.Still ? _named : TextMap<Frame>();
    AddFile(*Assets::Require<ModelPart>(part.Use), setting);
    // Puts back names that existed before; new ones from inside stay findable.
    for (const auto& [name, frame] : before) _named[name] = frame;
  }

  void AddJoint(const ModelPart& part, Frame& frame) {
    const std::string stem = SidedName(part.Joint, frame.OtherSide);
    const int copy = ++_copies[stem];
    const Vec3 position(frame.Transform * Vec4(part.Pivot, 1));
    // A mirror across x keeps turns about x and reverses the others: (10, 20, 30) becomes (10,
    // -20, -30).
    const Vec3 turn = frame.OtherSide ? part.Pose * Vec3(1, -1, -1) : part.Pose;
    _shape.Joints.push_back({copy == 1 ? stem : stem + std::to_string(copy), frame.Joint, position, turn});
    frame.Joint = static_cast<int>(_shape.Joints.size()) - 1;
    // Puts the pivot at zero: with the joint at height 2, a corner at height 3 is stored at 1.
    frame.Transform = glm::translate(Mat4(1), -position) * frame.Transform;
  }

  void AddFaces(const ModelPart& part, const Shapes::Shape& shape, const Setting& setting) {
    const bool striped = !part.Ground && !setting.Stripes.empty();
    std::vector<Vec4> colors;
    for (const std::string& name : part.Ground ? part.Ground->ColorNames()
                                   : striped   ? setting.Stripes
                                               : setting.Bands) {
      colors.push_back(setting.Colors.Get(name));
    }
    if (colors.empty()) throw DataError("the part needs a \"color\"");

    const Mat4& transform = setting.Where.Transform;
    // An odd number of flips turns the winding round, so two corners swap below to keep faces
    // pointing out.
    const bool insideOut = glm::determinant(glm::mat3(transform)) < 0;
    MeshData& mesh = _meshes[{setting.Where.Joint, setting.MaterialName}];
    const size_t first = mesh.Vertices.size();
    for (const Shapes::Face& face : shape) {
      const auto corner = [&](int index) { return Vec3(transform * Vec4(face.Corners[index], 1)); };
      // Band and side give both triangles of a quad one shade, and the placement sets copies
      // apart. A Vary of 0.1 keeps the factor within 0.9 to 1.1.
      const float shade =
          1 + setting.Vary * Shapes::Jitter(Vec3(face.Band, face.Side, 0) + Vec3(transform[3])).x;
      const Vec4 color = colors[(striped ? face.Side : face.Band) % colors.size()] * Vec4(Vec3(shade), 1);
      mesh.AddTriangle(corner(0), corner(insideOut ? 2 : 1), corner(insideOut ? 1 : 2), color,
                       setting.Glow ? 1 : 0);
    }
    if (part.Soft) Soften(std::span(mesh.Vertices).subspan(first));
  }

  void AddWater(const Terrain& terrain, const Setting& setting) {
    const TerrainWater& sea = *terrain.Water;
    _meshes[{setting.Where.Joint, sea.MaterialName}].Append(
        terrain.MakeWater(setting.Colors.Get(sea.Shallow), setting.Colors.Get(sea.Deep)),
        setting.Where.Transform);
  }

  ModelShape _shape;
  std::map<std::pair<int, std::string>, MeshData> _meshes;
  TextMap<Frame> _named;
  TextMap<int> _copies;
};

}  // namespace

std::string ModelShape::KeyFor(const std::string& model, const TextMap<std::string>& colors) {
  return colors.empty() ? model : model + ToJson(colors);
}

std::shared_ptr<ModelShape> ModelShape::Load(const std::string& key) {
  const size_t brace = key.find('{');
  Setting setting;
  // Set before the file is added, so the file's own colours count as defaults and give way to
  // these.
  if (brace != std::string::npos) setting.Colors.Override(FromJson<TextMap<std::string>>(key.substr(brace)));
  Builder builder;
  builder.AddFile(*Assets::Require<ModelPart>(key.substr(0, brace)), setting);
  return std::make_shared<ModelShape>(builder.Finish());
}

ModelShape ModelShape::Build(const ModelPart& model) {
  Builder builder;
  builder.AddFile(model, {});
  return builder.Finish();
}

size_t ModelShape::TriangleCount() const {
  size_t count = 0;
  for (const Piece& piece : Pieces) count += piece.Geometry->Data().TriangleCount();
  return count;
}

}  // namespace Engine

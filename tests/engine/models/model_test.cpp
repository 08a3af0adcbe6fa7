/*
 * Builds models from JSON and checks the geometry, the nodes made for joints, the colours, the
 * terrain and the pictures drawn from them. Simple parts go through PartOf and ModelShape::Build
 * without a node, while whole models are attached to nodes by Build. The fixture writes two
 * models: the doll uses the arm, so mirrors, scales, sockets and colours are tested across a model
 * boundary.
 */
#include "engine/models/model.h"

#include "engine/models/model_part.h"
#include "engine/models/model_shape.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/mesh.h"
#include "engine/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

constexpr float CLOSE = 0.001f;

ModelPart PartOf(std::string_view json) {
  return FromValue<ModelPart>(Value::Parse(json), Reader::Mode::Authored);
}

// Comes out right only for closed surfaces whose faces all look outwards.
float VolumeOf(const MeshData& mesh) {
  // Each triangle spans a signed tetrahedron with this point. Over a closed surface its position
  // cancels out, but with a gap it does not. At the origin, a missing face whose plane runs
  // through it would count as 0 and go unnoticed.
  const Vec3 viewpoint(3, 5, 7);
  float volume = 0;
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    const auto corner = [&](size_t index) {
      return mesh.Vertices[mesh.Indices[i + index]].Position - viewpoint;
    };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

class ModelTest : public EngineTest {
 protected:
  ModelTest() {
    WriteContent("models/test/arm.json", R"({ "colors": { "sleeve": "#FF0000" },
      "parts": [{ "box": 1, "color": "sleeve" }, { "socket": "HandR", "at": [1, 0, 0] }] })");
    // Body doubles what lies below it. The mirror turns ArmR into a pair and the arm's HandR into
    // HandL as well, which the last part then uses as its parent.
    WriteContent("models/test/doll.json", R"({ "parts": [
      { "box": 1, "color": "#00FF00" },
      { "joint": "Body", "at": [0, 2, 0], "scale": 2, "parts": [
        { "joint": "ArmR", "at": [1, 0, 0], "mirror": "x", "use": "test/arm" } ] },
      { "in": "HandL", "box": 0.5, "at": [1, 0, 0], "color": "#0000FF" } ] })");
  }
};

TEST_F(ModelTest, PrimitivesAreClosedFaceOutwardsAndHaveTheirVolume) {
  // The volumes are those of the shapes with flat sides. A cylinder of radius 1 and height 2 with
  // 4 sides stands on a square of area 2, which gives 4. Mirroring in x and z makes 4 boxes, and 3
  // repeats make 12. The two places give 1 + 2 * 2 * 2 = 9.
  const std::pair<const char*, float> cases[] = {
      {R"("box": [1, 2, 3])", 6},
      {R"("box": 2, "bevel": 0.1)", 7.885f},
      {R"("box": 2, "taper": 0)", 8.0f / 3},
      {R"("cylinder": [1, 2], "sides": 4)", 4},
      {R"("cylinder": [1, 2], "sides": 64, "arc": 90)", PI / 2},
      {R"("cone": [1, 3], "sides": 4)", 2},
      {R"("sphere": 1, "sides": 64, "slice": [0, 1])", 2 * PI / 3},
      {R"("ring": [1, 0.1], "sides": 64)", 0.1632f},
      {R"("lathe": [[1, 1], [1, 0]], "sides": 4)", 2},
      {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
      {R"("tube": [[0, 0, 0], [0, 1, 0], [0, 3, 0]], "radius": 1, "sides": 4, "smooth": 3)", 6},
      {R"("box": 1, "at": 2, "mirror": "xz", "repeat": { "count": 3, "step": [0, 2, 0] })", 12},
      {R"("box": 1, "places": [[0, 0, 0], [5, 0, 0, 45, 2]])", 9},
  };
  for (const auto& [fields, volume] : cases) {
    const ModelShape shape = ModelShape::Build(PartOf(fmt::format(R"({{ "color": "wood", {} }})", fields)));
    // Repeated and mirrored copies must end up in one piece, or the volume below would miss some
    // of them.
    ASSERT_EQ(shape.Pieces.size(), 1u) << fields;
    EXPECT_NEAR(VolumeOf(shape.Pieces[0].Geometry->Data()), volume, volume * 0.01f) << fields;
  }
}

TEST_F(ModelTest, JointsBecomeNodesAndSocketsFollowMirrorsAndScales) {
  // The node already has a child called Body, and the joint must take it over and not add a
  // second.
  const Ref<Node> doll = Build(R"({ "Model": { "model": "test/doll" }, "children": [{ "name": "Body" }] })");
  EXPECT_EQ(doll->ChildCount(), 1);
  // Body stands at height 2 and doubles the arm's offset of 1, which gives x = 2, and -2 for the
  // mirrored arm.
  EXPECT_EQ(doll->Find("Body/ArmR")->Position(), Vec3(2, 2, 0));
  EXPECT_EQ(doll->Find("Body/ArmL")->Position(), Vec3(-2, 2, 0));

  const Ref<Model> model = doll->Get<Model>();
  EXPECT_EQ(model->Parts().size(), 3u);
  // The left arm is at -2, its hand 2 further out, the box another 2, and half the box's doubled
  // size is 0.5: -6.5.
  EXPECT_NEAR(model->WorldBounds().Min.x, -6.5f, CLOSE);
  doll->Find("Body/ArmL")->SetLocalEuler({0, 0, -90});
  // Turned upwards, the same reach of 4.5 starts from height 2.
  EXPECT_NEAR(model->WorldBounds().Max.y, 6.5f, CLOSE);
}

TEST_F(ModelTest, RecolouringReachesUsedModelsAndLookalikesShareMeshes) {
  const auto armOf = [&](std::string_view colors) {
    const std::string json =
        fmt::format(R"({{ "Model": {{ "model": "test/doll", "colors": {} }} }})", colors);
    // Part 1 is an arm, whose colour "sleeve" is defined in the used model and not in the doll.
    return Build(json)->Get<Model>()->Parts()[1].Shape;
  };
  const auto recoloured = armOf(R"({ "sleeve": "#FFFFFF*0.5+#000000" })");
  EXPECT_EQ(armOf("{}")->Data().Vertices[0].Color, Vec4(1, 0, 0, 1));
  EXPECT_EQ(recoloured->Data().Vertices[0].Color, Vec4(0.25f, 0.25f, 0.25f, 1));
  // Compares the meshes themselves and not their contents, so equal models must get the same one.
  EXPECT_EQ(recoloured, armOf(R"({ "sleeve": "#FFFFFF*0.5+#000000" })"));
}

TEST_F(ModelTest, WrongModelsNameThePartAndTheFault) {
  WriteContent("models/test/loop.json", R"({ "use": "test/loop" })");
  const std::pair<const char*, const char*> cases[] = {
      {R"({ "parts": [{ "name": "lid", "box": 1, "color": "plaid" }] })", "lid: "},
      {R"({ "parts": [{ "box": 1 }] })", "parts[0]: the part needs a \"color\""},
      {R"({ "box": 1, "sphere": 1 })", "at most one primitive"},
      {R"({ "parts": [{ "in": "Tail" }] })", "no joint or socket 'Tail'"},
      {R"({ "use": "test/loop" })", "uses itself"},
  };
  for (const auto& [json, message] : cases) {
    // PartOf runs inside the lambda, so a fault found while reading counts as well as one found
    // while building.
    EXPECT_THAT([&] { ModelShape::Build(PartOf(json)); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

TEST_F(ModelTest, TerrainRisesFromTheSeaAndPaintsAPathAtItsTrueWidth) {
  const ModelPart part = PartOf(R"({ "terrain": {
    "coast": [[-20, -20], [20, -20], [20, 20], [-20, 20]], "cell": 1, "height": 1, "floor": -2,
    "layers": [{ "color": "straw" }, { "from": 0.5, "color": "leaf" }],
    "features": [{ "along": [[10, 10]], "radius": 2, "raise": 4 },
                 { "along": [[12, 10]], "radius": 0.5, "blend": 0.5, "level": 2 },
                 { "along": [[-10, -5], [10, -5]], "radius": 1.5, "color": "wood" }] } })");
  const Terrain& terrain = *part.Ground;
  // Outside the coast lies the floor, -2, and inside it the height, 1. "raise" adds to what is
  // there, 1 + 4 = 5, while "level" sets the height to 2 whatever lay below.
  EXPECT_NEAR(terrain.HeightAt({30, 0}), -2, CLOSE);
  EXPECT_NEAR(terrain.HeightAt({0, 0}), 1, CLOSE);
  EXPECT_NEAR(terrain.HeightAt({10, 10}), 5, CLOSE);
  EXPECT_NEAR(terrain.HeightAt({12, 10}), 2, CLOSE);

  float pathArea = 0;
  for (const Shapes::Face& face : terrain.MakeLand()) {
    // The y part of the cross product is the area seen from above, so slopes do not enlarge it,
    // and a face turned downwards would come out negative.
    const float area = glm::cross(face.Corners[1] - face.Corners[0], face.Corners[2] - face.Corners[0]).y / 2;
    ASSERT_GE(area, -CLOSE);
    if (terrain.ColorNames()[face.Band] == "wood") pathArea += area;
  }
  // The path is 20 long and 3 wide, with a half circle of radius 1.5 at each end: about 67.
  EXPECT_NEAR(pathArea, 20 * 3 + PI * 1.5f * 1.5f, 1);
}

TEST_F(ModelTest, APictureOfAModelIsASpriteWithAnInkLine) {
  GraphicsContext::Require();
  WriteContent("sprites/Test/arm.json", R"({ "model": "test/arm", "colors": { "sleeve": "#00FF00" },
    "size": [100, 100], "yaw": 0, "pitch": 0, "margin": 0.2, "outline": 8 })");
  const Bitmap picture = Assets::Require<Sprite>("Test/arm")->Rasterise(100, 100);
  // The box fills the middle from 20 to 80 and the line lies around it from about 12 to 20. So 50
  // is green, 16 is opaque and dark, and 5 is empty.
  EXPECT_GT(picture.At(50, 50).G, picture.At(50, 50).R + 100);
  EXPECT_EQ(picture.At(16, 50).A, 255);
  EXPECT_LT(picture.At(16, 50).G, 60);
  EXPECT_EQ(picture.At(5, 50).A, 0);
}

}  // namespace
}  // namespace Engine

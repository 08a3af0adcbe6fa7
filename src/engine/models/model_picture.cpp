/*
 * Makes sprites by photographing models. Read merges a picture's file with the style it names;
 * Develop poses the model on a temporary node, photographs it, reads the pixels back and may draw
 * an ink line around them. Verify does the posing alone, which is enough to find a wrong model or
 * joint. DevelopSprite ties the two steps together for the sprite code, which gets it through
 * SetSpritePhotographer.
 */
#include "engine/models/model_picture.h"

#include "engine/assets/content.h"
#include "engine/assets/theme.h"
#include "engine/models/model.h"
#include "engine/render/bitmap.h"
#include "engine/render/photograph.h"
#include "engine/render/render_texture.h"
#include "engine/ui/sprite.h"

namespace Engine {
namespace {

constexpr float OPAQUE = 255;

// A model that stands in the scene only while its picture is taken.
class Sitter {
 public:
  // The node stays inactive until Arrange has given the model its key and colours.
  Sitter() { _node->SetActive(false); }
  // A copy would share the node, and both destructors would destroy it.
  Sitter(const Sitter&) = delete;
  // This also runs when Arrange throws, so a failed picture leaves no model in the scene.
  ~Sitter() {
    _node->SetActive(false);
    _node->Destroy();
  }

  PhotoOptions Arrange(const ModelPicture& picture) {
    _node->Add<Model>()->SetModel(picture.ModelKey, picture.Colors);
    _node->SetActive(true);
    // Assembling the model sets the turn of every joint, so a pose applied any earlier would be
    // lost.
    for (const auto& [joint, turn] : picture.Pose) JointNamed(joint).SetLocalEuler(turn);

    PhotoOptions options;
    options.Yaw = picture.Yaw;
    options.Pitch = picture.Pitch;
    options.Margin = picture.Margin;
    options.Shadows = picture.Shadows;
    if (const auto& frame = picture.Frame) {
      // Read after the pose, so that the frame follows a joint that the pose has moved. A span of
      // 2 around y = 1 reaches from 0 to 2.
      const Vec3 middle = JointNamed(frame->Joint).Position() + frame->At;
      const Vec3 reach(0, frame->Span / 2, 0);
      options.Frame = Bounds{middle - reach, middle + reach};
    }
    return options;
  }

  Node& Subject() const { return *_node; }

 private:
  Node& JointNamed(const std::string& name) const {
    // An empty name stands for the model's own node.
    const Ref<Node> joint = name.empty() ? _node : _node->FindDeep(name);
    if (!joint) throw DataError(fmt::format("the model has no joint '{}'", name));
    return *joint;
  }

  Ref<Node> _node = Node::Create("Sitter");
};

// A solid pixel, with an alpha of 128 or more, is on the edge when one of its four neighbours is
// not solid. Clamping makes a pixel at the picture's border its own neighbour, so the border by
// itself draws no line.
bool IsOnEdge(const Bitmap& picture, int x, int y) {
  const auto solid = [&](int dx, int dy) {
    return picture.At(std::clamp(x + dx, 0, picture.Width - 1), std::clamp(y + dy, 0, picture.Height - 1)).A >
           OPAQUE / 2;
  };
  return solid(0, 0) && !(solid(-1, 0) && solid(1, 0) && solid(0, -1) && solid(0, 1));
}

void StampDisc(Bitmap& ink, int centreX, int centreY, float radius) {
  const int reach = static_cast<int>(radius) + 1;
  for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, ink.Height - 1); ++y) {
    for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, ink.Width - 1); ++x) {
      // The rim fades over one pixel: for a radius of 2, cover is full up to a distance of 1.5,
      // half at 2 and none from 2.5. Taking the larger alpha keeps overlapping discs from thinning
      // each other.
      const float cover = Clamp01(radius + 0.5f - glm::length(Vec2(x - centreX, y - centreY)));
      ink.At(x, y).A = std::max(ink.At(x, y).A, static_cast<uint8_t>(cover * OPAQUE));
    }
  }
}

// The ink line makes a photograph sit well beside the drawn icons.
Bitmap Outlined(const Bitmap& picture, float width) {
  const Color color = Theme::GetColor("ink");
  const glm::vec<3, uint8_t> bytes(Vec3(color.R, color.G, color.B) * OPAQUE);
  // Every pixel has the ink's colour from the start but no alpha, so stamping only has to raise
  // the alpha.
  Bitmap ink(picture.Width, picture.Height, {bytes.x, bytes.y, bytes.z, 0});
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      if (IsOnEdge(picture, x, y)) StampDisc(ink, x, y, width);
    }
  }
  ink.Paste(picture, 0, 0);
  return ink;
}

Bitmap DevelopSprite(const std::string& file, int width, int height) {
  return ModelPicture::Read(file).Develop(width, height);
}
// Initializing this constant does the registering; its value isn't used.
[[maybe_unused]] const bool photographerIsSet = SetSpritePhotographer(&DevelopSprite);

}  // namespace

void CloseUp::Describe(Fields<CloseUp>& fields) {
  fields.Optional("joint", &CloseUp::Joint).Optional("at", &CloseUp::At).Required("span", &CloseUp::Span);
}

void ModelPicture::Describe(Fields<ModelPicture>& fields) {
  fields.Optional("style", &ModelPicture::Style)
      .Optional("model", &ModelPicture::ModelKey)
      .Optional("colors", &ModelPicture::Colors)
      .Optional("size", &ModelPicture::Size)
      .Optional("yaw", &ModelPicture::Yaw)
      .Optional("pitch", &ModelPicture::Pitch)
      .Optional("margin", &ModelPicture::Margin)
      .Optional("outline", &ModelPicture::Outline)
      .Optional("shadows", &ModelPicture::Shadows)
      .Optional("frame", &ModelPicture::Frame)
      .Optional("pose", &ModelPicture::Pose);
}

ModelPicture ModelPicture::Read(const std::string& path) {
  ModelPicture picture;
  // Both files are read into the same picture, the style first, so the picture's own fields win. A
  // style named inside a style file is not followed.
  const auto readOver = [&](const std::string& file, const Value& value) {
    Reader reader(Reader::Mode::Authored, file);
    reader.Attempt([&] { Codec<ModelPicture>::Read(value, picture, reader); });
  };
  const Value own = Content::ReadJson(path);
  if (const Value* style = own.Find("style")) {
    const std::string stylePath = fmt::format("pictures/{}.json", style->AsText());
    readOver(stylePath, Content::ReadJson(stylePath));
  }
  readOver(path, own);
  // Checked only after both files, since the style may be the one that gives the model.
  if (picture.ModelKey.empty()) throw DataError(path + ": a picture needs a \"model\"");
  return picture;
}

Bitmap ModelPicture::Develop(int width, int height) const {
  Sitter sitter;
  PhotoOptions options = sitter.Arrange(*this);
  options.Width = width;
  options.Height = height;
  const Bitmap photograph = Photograph(sitter.Subject(), options)->ReadPixels();
  // The outline is measured at the picture's own size and grows with the bitmap: 2 at a width of
  // 64 becomes 4 at 128.
  return Outline > 0 ? Outlined(photograph, Outline * static_cast<float>(width) / Size.x) : photograph;
}

void ModelPicture::Verify() const { Sitter().Arrange(*this); }

}  // namespace Engine

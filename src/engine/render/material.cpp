/*
 * Keeps a material's properties as named lists of vectors and reads materials from JSON. A single
 * value is a list of one, so GetVector() and SetVector() work on the same map as the array
 * methods. Reading fills the plain fields first; FinishReading() then checks the shader and loads
 * the picture that they name. A bad file raises DataError.
 */
#include "engine/render/material.h"

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/render/painting/shaders.h"
#include "engine/render/texture.h"
#include "engine/scene/launch_state.h"

namespace Engine {

namespace {

constexpr std::string_view FOLDER = "materials";

// What a property counts as when it was never set. Zero suits most; factors such as _Color and
// _Contrast need 1, or an unset one would wipe out what it multiplies. A new property whose
// neutral value is not zero belongs in this table.
Vec4 NeutralValue(std::string_view name) {
  static const std::map<std::string_view, Vec4> NOT_ZERO{{"_Color", Vec4(1)},
                                                         {"_HueIntensity", Vec4(1)},
                                                         {"_Saturation", Vec4(1)},
                                                         {"_Contrast", Vec4(1)},
                                                         {"_RippleSize", Vec4(1)},
                                                         {"_HoleRadius", Vec4(0.08f)},
                                                         {"_ShineVerticalScale", Vec4(1)},
                                                         {"_ShineHorizontalScale", Vec4(1)}};
  const auto found = NOT_ZERO.find(name);
  return found == NOT_ZERO.end() ? Vec4(0) : found->second;
}

// A number, a list of up to four, or a colour.
Vec4 PropertyFrom(const Value& value) {
  // Missing numbers become zero: 0.5 gives (0.5, 0, 0, 0), and the list [1, 2] gives (1, 2, 0, 0).
  if (value.IsNumber()) return {value.AsFloat(), 0, 0, 0};
  if (value.IsText()) return ToVector(FromValue<Color>(value));
  const Value::List& numbers = value.AsList();
  if (numbers.size() > Vec4::length()) throw DataError("a property has at most four numbers");
  Vec4 vector(0);
  for (size_t index = 0; index < numbers.size(); ++index) vector[index] = numbers[index].AsFloat();
  return vector;
}

// Parses each material file, so that a mistake in one is reported without the material having to
// be used.
void CheckMaterials(Problems& problems) {
  for (const std::string& path : Content::List(FOLDER, ".json")) {
    problems.Read<Material>(path, Reader::Mode::Authored);
  }
}

REGISTER_CONTENT_CHECK(CheckMaterials);

}  // namespace

void Material::Describe(Fields<Material>& fields) {
  fields.Optional("shader", &Material::Shader)
      .Optional("picture", &Material::_pictureName)
      .Optional("transparent", &Material::Transparent)
      .Optional("twoSided", &Material::TwoSided)
      .Optional("ignoresDepth", &Material::IgnoresDepth)
      .Optional("order", &Material::Order)
      .Property(
          "properties",
          [](const Material& material) {
            TextMap<Value> values;
            // Writes the first vector only; the rest of an array does not go into the file.
            for (const auto& [name, vectors] : material._properties)
              values[name] = ToValue(material.GetVector(name));
            return values;
          },
          [](Material& material, const TextMap<Value>& values) {
            for (const auto& [name, value] : values) material.SetVector(name, PropertyFrom(value));
          })
      .AfterRead(&Material::FinishReading);
}

// Runs after the fields are read, since it depends on both Shader and _pictureName. A picture
// called "hut" is looked up as "sprites/hut.svg".
void Material::FinishReading() {
  if (!IsKnownShader(Shader)) throw DataError("\"shader\" must be lit, unlit, water or clouds");
  if (_pictureName.empty()) return;
  const std::string path = "sprites/" + _pictureName + ".svg";
  const std::optional<std::filesystem::path> file = Content::Locate(path);
  if (!file) throw DataError("\"picture\" names " + path + ", which does not exist");
  // Repeating lets a picture that scrolls past its edge come round again.
  Picture = std::make_shared<BitmapTexture>(Bitmap::Load(*file), TextureOptions{.Repeat = true});
}

std::shared_ptr<Material> Material::Load(const std::string& name) {
  const std::string path = fmt::format("{}/{}.json", FOLDER, name);
  return std::make_shared<Material>(
      FromValue<Material>(Content::ReadJson(path), Reader::Mode::Authored, path));
}

std::shared_ptr<Material> Material::Named(const std::string& name) { return Assets::Require<Material>(name); }

// Callers share one object, so a change to it shows on everything that uses it. Alter a Copy()
// instead.
std::shared_ptr<Material> Material::Default() {
  struct Plain {
    std::shared_ptr<Material> Shared = std::make_shared<Material>();
  };
  return LaunchState<Plain>().Shared;
}

Vec4 Material::GetVector(std::string_view name) const {
  const std::vector<Vec4>& values = GetVectorArray(name);
  // A property set to an empty array also counts as neutral here, though Has() reports it.
  return values.empty() ? NeutralValue(name) : values.front();
}

// Returns a reference into the map, or to a shared empty list for an unknown name. A later set of
// the same property changes what the reference shows.
const std::vector<Vec4>& Material::GetVectorArray(std::string_view name) const {
  static const std::vector<Vec4> NONE;
  const auto found = _properties.find(name);
  return found == _properties.end() ? NONE : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
  const auto found = _properties.find(name);
  if (found == _properties.end()) return SetVectorArray(name, {value});
  // Reuses the list's storage and makes no key string, which suits values set every frame. An
  // array stored under this name shrinks to one vector.
  found->second.assign(1, value);
}

void Material::SetVectorArray(std::string_view name, std::vector<Vec4> values) {
  _properties[std::string(name)] = std::move(values);
}

}  // namespace Engine

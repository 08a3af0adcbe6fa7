// `./dev gallery DIR`: pictures of every screen, and contact sheets of the sprites, models and animations.

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/animation/animator.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/base/log_sinks.h"
#include "engine/models/model_picture.h"
#include "engine/models/model_shape.h"
#include "engine/render/gpu/graphics_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/photograph.h"
#include "engine/render/render_texture.h"
#include "engine/ui/sprite.h"
#include "tools/commands/command.h"
#include "tools/driver/sandbox.h"
#include "tools/gallery/contact_sheet.h"
#include "tools/gallery/screen_gallery.h"

namespace Tools {
namespace {

using namespace Engine;

// At least 2, as DrawAnimation divides by one less than this.
constexpr int POSES_PER_STATE = 8;

// What the command line asks for. The parser writes straight into the fields, so the values here
// are the defaults, and the drawing functions below read them from a const reference.
struct Request {
  // A path is wanted if it contains at least one filter as plain text; with no filter everything
  // is. The same test serves sprite and model paths and the names of screen tours, but not the
  // templates given to --animate.
  bool Wants(const std::string& path) const {
    const auto matches = [&](const std::string& filter) { return Text::Contains(path, filter); };
    return Filters.empty() || std::ranges::any_of(Filters, matches);
  }

  std::filesystem::path Folder;
  std::vector<std::string> Filters;
  std::vector<std::string> Animated;
  int Cell = 200;
  float Yaw = -25;
  float Pitch = 20;
};

// "models/cast/bird.json" has the key "cast/bird".
std::string KeyOf(const std::string& path) {
  // For "models/cast/bird.json" start is 7 and the last dot is at 16, which leaves 9 characters.
  // Without a slash, npos + 1 wraps to 0 and the key begins at the start of the path.
  const size_t start = path.find('/') + 1;
  return path.substr(start, path.rfind('.') - start);
}

void Save(const ContactSheet& sheet, const std::string& name, const Request& request) {
  // A sheet can be empty because DrawFolders creates it before its first picture is made, and that
  // picture may fail. No file is written then.
  if (sheet.IsEmpty()) return;
  // Slashes become underscores so that the sheets lie side by side in one folder: "models/cast" is
  // saved as models_cast.png.
  const std::filesystem::path file = request.Folder / (Text::Replace(name, "/", "_") + ".png");
  sheet.Save(file);
  fmt::print("{}\n", file.string());
}

void AddSprite(ContactSheet& sheet, const std::string& path, const Request& request) {
  const auto sprite = Assets::Require<Sprite>(KeyOf(path));
  const Vec2 size = sprite->Size();
  // Scales the longer side to the cell and keeps the proportions: with a cell of 200, a sprite of
  // 100 by 50 becomes 200 by 100. The lower bound of 1 keeps a very thin sprite from rounding down
  // to no pixels: 1000 by 2 would give a height of 0.4.
  const glm::ivec2 pixels(
      glm::max(size * static_cast<float>(request.Cell) / std::max(size.x, size.y), Vec2(1)));
  sheet.Add(sprite->Name(), sprite->Rasterise(pixels.x, pixels.y));
}

// Captions the picture with the file's stem and its triangle count. It has the same signature as
// AddSprite so that DrawFolders can take either.
void AddModel(ContactSheet& sheet, const std::string& path, const Request& request) {
  const auto shape = Assets::Require<ModelShape>(KeyOf(path));
  const ModelPicture picture{
      .ModelKey = KeyOf(path), .Yaw = request.Yaw, .Pitch = request.Pitch, .Outline = 0};
  sheet.Add(fmt::format("{} ({})", Content::Stem(path), shape->TriangleCount()),
            picture.Develop(request.Cell, request.Cell));
}

// One sheet for each folder below `root`.
void DrawFolders(std::string_view root, decltype(AddSprite) add, const Request& request) {
  // Keyed by the folder part of the path, so the files of nested folders go to sheets of their
  // own, saved in order of name once the whole listing has been read.
  std::map<std::string, ContactSheet> sheets;
  for (const std::string& path : Content::List(root)) {
    if (!path.ends_with(".svg") && !path.ends_with(".json")) continue;
    if (!request.Wants(path)) continue;
    // A DataError costs only the file that raised it; the others still reach their sheets.
    try {
      add(sheets.try_emplace(path.substr(0, path.rfind('/')), request.Cell).first->second, path, request);
    } catch (const DataError& error) {
      fmt::print(stderr, "Left out: {}\n", error.what());
    }
  }
  for (const auto& [folder, sheet] : sheets) Save(sheet, folder, request);
}

// A row of poses for each state, all of a row in one frame so that the movement shows.
void DrawAnimation(const std::string& templateKey, const Request& request) {
  const Ref<Node> subject = Instantiate(templateKey);
  const Ref<Animator> animator = subject->GetInChildren<Animator>();
  const Ref<MeshRenderer> body = subject->GetInChildren<MeshRenderer>();
  // Not caught in DrawSheets, so a template that cannot be posed ends the command instead of being
  // left out.
  if (!animator || !body) throw DataError(templateKey + " needs an Animator and a Model");

  ContactSheet sheet(request.Cell, POSES_PER_STATE);
  for (const std::string& state : animator->StateNames()) {
    const auto pose = [&](int index) {
      // Spreads the poses evenly from 0 to 1 with both ends included: with 8 poses the steps are
      // 0, 1/7, 2/7 and so on up to 1.
      animator->Play(state, static_cast<float>(index) / (POSES_PER_STATE - 1));
    };
    PhotoOptions options{
        .Width = request.Cell, .Height = request.Cell, .Yaw = request.Yaw, .Pitch = request.Pitch};
    options.Frame.emplace();
    // A first pass through the poses only widens the frame. It has to finish before the first
    // photograph, or the early pictures would be framed more tightly than the later ones and the
    // movement between them would be lost.
    for (int i = 0; i < POSES_PER_STATE; ++i) {
      pose(i);
      options.Frame->Include(body->WorldBounds());
    }
    for (int i = 0; i < POSES_PER_STATE; ++i) {
      pose(i);
      // Only the first picture of a row carries the state's name.
      sheet.Add(i == 0 ? state : "", Photograph(*subject, options)->ReadPixels());
    }
  }
  Save(sheet, "animation/" + templateKey, request);
}

void DrawSheets(const Request& request) {
  // Declared before the application, and so destroyed after it: the data folder outlasts what runs
  // on it.
  const TemporaryFolder data;
  LaunchOptions options = Zund::ShippedOptions();
  options.DataFolder = data.Path();
  GraphicsContext::Require();
  const Application application(options);

  for (const std::string& templateKey : request.Animated) DrawAnimation(templateKey, request);
  // Asking for animations replaces the sheets of sprites and models; DrawGallery leaves out the
  // screens in the same case.
  if (!request.Animated.empty()) return;
  DrawFolders("sprites", AddSprite, request);
  DrawFolders("models", AddModel, request);
}

int DrawGallery(int argc, char** argv) {
  Request request;
  bool onlyChecks = false;
  CLI::App command(
      "Draws a sheet for each folder of sprites and of models, and every screen of the running game.",
      "gallery");
  command.add_option("DIR", request.Folder, "Where the pictures go");
  command.add_flag("--check", onlyChecks,
                   "Draw nothing; only see that the tours reach every panel, laid out without a fault");
  command.add_option("FILTER", request.Filters,
                     "Only what has one of these in its path, such as sprites/UI, screens or 9x21/shop");
  command.add_option("--animate", request.Animated, "Instead, the states of these templates' animators");
  command.add_option("--cell", request.Cell, "The side of a picture in pixels")->check(CLI::Range(16, 2048));
  command.add_option("--yaw", request.Yaw, "Degrees around a model; 0 faces it");
  command.add_option("--pitch", request.Pitch, "Degrees above a model");
  CLI11_PARSE(command, argc, argv);
  // DIR cannot be marked as required in the parser, since --check works without it. The missing
  // argument is therefore reported by hand, in the parser's own way.
  if (request.Folder.empty() && !onlyChecks) return command.exit(CLI::RequiredError("DIR"));

  const TerminalLog log(LogLevel::Error);
  if (onlyChecks) return ScreenGallery::Check() ? 0 : 1;
  DrawSheets(request);
  if (!request.Animated.empty()) return 0;
  return ScreenGallery::Draw(request.Folder, [&](const std::string& tour) { return request.Wants(tour); })
             ? 0
             : 1;
}

}  // namespace

REGISTER_COMMAND("gallery", DrawGallery);

}  // namespace Tools

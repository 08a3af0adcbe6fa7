// ./dev preview TEMPLATE OUT.png: draws an interface template on a canvas of its own.

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/assets/template.h"
#include "engine/assets/theme.h"
#include "engine/render/screen_picture.h"
#include "engine/ui/canvas.h"
#include "platform/storage/durable_file.h"
#include "tools/commands/command.h"
#include "tools/driver/sandbox.h"

namespace Tools {
namespace {
using namespace Engine;

// Draw steps this many frames before the picture is taken, so the template has had time to run its
// first updates and layout.
constexpr int SETTLING_FRAMES = 30;

// Filled by the parser in Preview and read by Draw; Size and Background keep their values here
// unless an option replaces them.
struct PreviewOptions {
  std::string Template;
  std::string Output;
  std::pair<int, int> Size{540, 960};
  std::string Background = "#6FA8B8";
  bool Live = false;
};

// The game's own components need the running game, and hide what it has not filled in yet.
void DisableGameComponents(const Ref<Node>& root) {
  // Under the Itanium C++ ABI, used by GCC and Clang, the name of a type in a namespace starts
  // with N, then the length and text of the outermost namespace, so 4 is the length of "Zund".
  // Renaming the namespace means changing both.
  constexpr std::string_view MANGLED_GAME_NAMESPACE = "N4Zund";
  for (const Ref<Component>& found : root->GetAllInChildren<Component>(Search::All)) {
    // A reference to the object itself, so that typeid gives the component's actual class and not
    // the static type Component.
    Component& component = *found;
    if (std::string_view(typeid(component).name()).starts_with(MANGLED_GAME_NAMESPACE))
      component.SetEnabled(false);
  }
}

// Builds a small scene of camera, canvas and template in an application of its own, lets it run
// for some frames and saves the screen.
void Draw(const PreviewOptions& options) {
  const TemporaryFolder data;
  LaunchOptions launch = Zund::ShippedOptions();
  launch.DataFolder = data.Path();
  launch.SimulatedClock = SIMULATED_START;
  launch.ScreenSize = Vec2(options.Size.first, options.Size.second);
  Application application(launch);
  Zund::BindPlatformServices();

  const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
  camera->BackgroundColor = Theme::GetColor(options.Background);
  const Ref<Canvas> canvas = Node::Create("Canvas", camera->GetNode())->Add<Canvas>();
  // An argument ending in .json is read as a file from disk, so it need not belong to the content;
  // any other is taken as the key of a template. A file that cannot be read reaches the parser as
  // empty text.
  const std::shared_ptr<Template> source =
      options.Template.ends_with(".json")
          ? Template::Parse(Platform::ReadWholeFile(options.Template).value_or(""))
          : Assets::Require<Template>(options.Template);
  // Created inactive so that the game's components can be switched off before anything starts;
  // activating first would give them a chance to run.
  const Ref<Node> shown = source->InstantiateInactive(canvas->GetNode());
  if (!options.Live) DisableGameComponents(shown);
  shown->SetActive(true);

  for (int frame = 0; frame < SETTLING_FRAMES; ++frame) application.Step(FRAME_SECONDS);
  TakeScreenshot().SavePng(options.Output);
}

int Preview(int argc, char** argv) {
  PreviewOptions options;
  CLI::App app("Draws an interface template on a canvas of its own.");
  app.add_option("template", options.Template, "A template's key, or any file ending in .json")->required();
  app.add_option("output", options.Output, "The PNG file to write")->required();
  app.add_option("--size", options.Size, "The screen in pixels, WxH")->delimiter('x');
  app.add_option("--background", options.Background, "A colour");
  app.add_flag("--live", options.Live, "Let the game's own components run too");
  CLI11_PARSE(app, argc, argv);

  LogRecorder log;
  Log::Catching([&] { Draw(options); });
  // The exit code follows the recorded errors, not a result from Draw, which returns none.
  for (const std::string& error : log.Errors) fmt::print(stderr, "{}\n", error);
  return log.Errors.empty() ? 0 : 1;
}

}  // namespace

REGISTER_COMMAND("preview", Preview);

}  // namespace Tools

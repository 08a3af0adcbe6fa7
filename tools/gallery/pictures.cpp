#include "tools/gallery/pictures.h"

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/render/screen_picture.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/shell/main_canvas.h"
#include "tools/driver/layout_check.h"
#include "tools/driver/screen_view.h"
#include "tools/driver/script_command.h"
#include "tools/gallery/back_key_answer.h"

namespace Tools {
namespace {

constexpr std::string_view PICTURED = "pictured ";
constexpr const char* LAYOUT_FAULTS = "layout faults";
constexpr double SETTLING_SECONDS = 0.8;
// A tutorial's hand that has been in view this long has been seen, though the player then uses the back key.
constexpr double HAND_SETTLING_SECONDS = 0.5;
constexpr double GROWING_SECONDS = 1;
constexpr float CANVAS_WIDTH = 1080;
constexpr float SMALLEST_TYPE = 27.5f;
constexpr float OVERFLOW_ALLOWED = 4;

constexpr std::string_view NOT_TOURED[] = {
    // Bases of other templates.
    "templates/kit/", "templates/samples/", "templates/tutorials/", "templates/rewards/RewardPanel.json",
    // The tutorials' own journey shows these.
    "templates/stages/",
    // The SDK's plain idle screens need managers and tables that this game does not have.
    "templates/idle/"};
// They take the screen without a panel manager, and are not named as dialogs.
constexpr const char* OTHER_SCREENS[] = {"CompanyLogos", "Comic",     "LoadingScreen", "Inventory",
                                         "PlayerTools",  "SpeechBox", "PurchaseSheet", "VideoCard"};

bool IsPanel(const std::string& path) {
  if (std::ranges::any_of(NOT_TOURED, [&](std::string_view start) { return path.starts_with(start); }))
    return false;
  if (path.ends_with("Dialog.json")) return true;
  const Template loaded(Content::ReadJson(path), path);
  return loaded.Tree().Find("PanelGameObject") || loaded.Tree().Find("PanelAnimatorGameObject");
}

// The height of its type, in pixels of the reference canvas.
float TypeSize(Label& label) {
  const Node& node = *label.GetNode();
  const float pixelsPerUnit = glm::distance(LocalToScreen(node, {0, 1}), LocalToScreen(node, {0, 0}));
  return label.FittedFontSize() * pixelsPerUnit * CANVAS_WIDTH / Screen::Size().x;
}

bool IsShown(Label& label) { return !Text::Trim(label.PlainText()).empty(); }

std::string FaultOf(Label& label) {
  const std::string text = label.PlainText();
  const Node& node = *label.GetNode();
  if (!IsShown(label)) return "";
  if (Text::Contains(text, "{0}") || (Text::Contains(text, "_") && !Text::Contains(text, " ")))
    return "looks like a raw key";
  if (label.FittedSize().x > node.Size().x + OVERFLOW_ALLOWED && node.Size().x > 0) return "overflows";
  return "";
}

// The shown labels of the panel whose type is smaller than a player can read.
std::vector<Ref<Label>> TooSmall(const ScreenView& view, const Ref<Node>& panel) {
  std::vector<Ref<Label>> small;
  for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
    if (view.IsVisible(label->GetNode()) && IsShown(*label) && TypeSize(*label) < SMALLEST_TYPE)
      small.push_back(label);
  }
  return small;
}

// Only remarks: a label may be caught in the middle of an animation.
void Proofread(const ScreenView& view, const Ref<Node>& panel, const std::string& picture) {
  std::set<std::string> seen;
  for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
    const Ref<Node> node = label->GetNode();
    const std::string fault = view.IsVisible(node) ? FaultOf(*label) : "";
    const std::string name = node->Parent()->Name() + "/" + node->Name();
    if (!fault.empty() && seen.insert(name).second)
      fmt::print("  {}: {} \"{}\" {}\n", picture, name, label->PlainText(), fault);
  }
}

void NoteFault(Session& session, const std::string& picture, const std::string& fault) {
  Value& noted = session.Memory[LAYOUT_FAULTS];
  if (!noted.IsList()) noted = Value::List();
  const std::string line = fmt::format("{} at {}x{}: {}", picture, Screen::Size().x, Screen::Size().y, fault);
  if (!Contains(noted.AsList(), Value(line))) noted.AsList().emplace_back(line);
}

// Unlike the remarks, these fail the gallery: a picture is taken once the screen has settled.
void CheckLayout(Session& session, const std::string& picture) {
  for (const std::string& fault : LayoutFaults()) NoteFault(session, picture, fault);
}

void CheckTypeSizes(Session& session, const ScreenView& view, const Ref<Node>& panel,
                    const std::string& picture) {
  for (const Ref<Label>& label : TooSmall(view, panel)) {
    const Ref<Node> node = label->GetNode();
    NoteFault(session, picture,
              fmt::format("{}/{} \"{}\" is only {:.0f} high", node->Parent()->Name(), node->Name(),
                          label->PlainText(), TypeSize(*label)));
  }
}

void Picture(Session& session, const Arguments& arguments) {
  const std::string& panel = arguments.Word(0);
  const bool hasState = arguments.Count() > 1 && !arguments.IsNumber(1);
  session.Run("until visible " + panel);
  session.Wait(arguments.NumberOr(hasState ? 2 : 1, SETTLING_SECONDS));
  // Type that is caught small in the middle of a pop, such as a site's bubble of coins that has just filled,
  // is given a moment to grow; what stays small is a fault.
  session.WaitUntil(
      [&] {
        const ScreenView settling;
        const std::vector<Ref<Node>> panels = settling.FindAll(panel);
        return panels.empty() || TooSmall(settling, panels.front()).empty();
      },
      GROWING_SECONDS);
  const ScreenView view;
  const std::vector<Ref<Node>> found = view.FindAll(panel);
  if (found.empty()) throw ScriptError(panel + " went away before its picture was taken");
  session.Memory[std::string(PICTURED) + panel] = true;
  ExpectBackKeyAnswers(panel);
  const std::string name = hasState ? panel + "_" + arguments.Word(1) : panel;
  CheckLayout(session, name);
  CheckTypeSizes(session, view, found.front(), name);
  if (session.Options.ShotsFolder.empty()) return;

  TakeScreenshot().SavePng(session.Options.ShotsFolder / (name + ".png"));
  Proofread(view, found.front(), name);
}

}  // namespace

REGISTER_SCRIPT_COMMAND("picture",
                        "PANEL [STATE] [SECONDS]: waits for it, and later saves it for the gallery", Picture);

std::set<std::string> PicturedPanels(const Session& session) {
  std::set<std::string> panels;
  for (const auto& [key, value] : session.Memory) {
    if (key.starts_with(PICTURED)) panels.insert(key.substr(PICTURED.size()));
  }
  return panels;
}

std::set<std::string> PanelTemplates() {
  std::set<std::string> panels(std::begin(OTHER_SCREENS), std::end(OTHER_SCREENS));
  for (const std::string& path : Content::List("templates", ".json")) {
    if (IsPanel(path)) panels.insert(Content::Stem(path));
  }
  return panels;
}

std::vector<std::string> LayoutFaults(const Session& session) {
  std::vector<std::string> faults;
  if (const Value* noted = session.Memory.Find(LAYOUT_FAULTS))
    for (const Value& fault : noted->AsList()) faults.push_back(fault.AsText());
  return faults;
}

void PictureTutorialStages(Session& session, bool save) {
  if (!session.IsLaunched()) session.Launch();
  // A stage is looked at as the player taps, or once its hand has been in view a moment, for one that the
  // back key ends in place of a tap on what the hand points at.
  auto watch = [&session, save, seen = std::set<std::string>(),
                handSince = std::map<std::string, double>()]() mutable {
    if (!Zund::MainCanvas::Instance) return;
    const bool tapped = Input::PointerPressed();
    for (const Ref<Node>& stage :
         Zund::MainCanvas::Instance->GetNode()->FindDeep("TutorialPanels")->Children()) {
      if (!stage->IsActiveSelf() || !Template::Exists("stages/" + stage->Name())) continue;
      const Ref<Node> wrist = stage->FindDeep("Wrist");
      const bool pointing = wrist && wrist->IsActiveInHierarchy();
      if (!pointing) handSince.erase(stage->Name());
      const double since =
          pointing ? handSince.try_emplace(stage->Name(), Time::Unscaled()).first->second : 0;
      const bool settled = pointing && Time::Unscaled() - since >= HAND_SETTLING_SECONDS;
      if (!tapped && (!settled || seen.contains(stage->Name()))) continue;
      // A hint that comes later in a stage, such as a hand, must find its target clear of the note too.
      for (const std::string& fault : TutorialNoteFaults()) NoteFault(session, stage->Name(), fault);
      if (!seen.insert(stage->Name()).second) continue;
      CheckLayout(session, stage->Name());
      if (const std::optional<std::string> fault = BackKeyFault(stage->Name()))
        NoteFault(session, stage->Name(), *fault);
      if (!save) continue;
      TakeScreenshot().SavePng(session.Options.ShotsFolder /
                               fmt::format("{:02}_{}.png", seen.size(), stage->Name()));
    }
  };
  LaunchOwner().Listen(Application::Current().On(FramePhase::Layout), watch);
}

}  // namespace Tools

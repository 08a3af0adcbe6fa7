#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/expeditions/camera/camera_center.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/sites/expedition_site_building.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/progression/tasks/task_types.h"
#include "game/progression/tutorials/stages/action_stages.h"
#include "game/shell/main_canvas.h"
#include "platform/storage/preferences.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/sandbox.h"
#include "tools/driver/screen_shapes.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

using Shape = Tools::ScreenShape;
const Shape& USUAL = Tools::USUAL_SCREEN;
const Shape& TALL = Tools::TALL_SCREEN;

// The parts of a site's overlay that a player taps.
constexpr std::array SITE_CONTROLS = {"Building", "Runner", "LevelUp"};
// Where the middle of a level-up button is aimed, as shares of the screen's height.
constexpr std::array AIMS = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f};
constexpr int STEPS_TO_AIM = 6;
constexpr float CLOSE_ENOUGH = 3;
constexpr int FRAMES_TO_ARRIVE = 1200;
// Screen pixels by which a control's rect may stray past a side of the screen, for rounding.
constexpr float FRAMING_SLACK = 1;
// Pixels of the reference canvas that the interface keeps from the sides of the screen.
constexpr float SIDE_MARGIN = 32;
// Screen pixels by which the room that the framing reckons a site's overlay to take across may exceed what it
// draws on a side, so that the framing keeps it that much nearer to the other side than it could.
constexpr float OVERLAY_ROOM_SLACK = 3;

// What the tests of the framing look at: the sites of the island shown and the controls on their overlays.
class SiteControls {
 protected:
  static ExpeditionCameraController& Controller() { return *ExpeditionCameraController::Instance; }

  static std::vector<std::string> Sites() {
    std::vector<std::string> names;
    for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
      names.push_back(site->Generator);
    }
    return names;
  }

  // The site of the first task in the strip that is about one of this island's sites, or else the first site.
  static std::string SiteOfTheTask() {
    const std::vector<std::string> sites = Sites();
    for (const auto& task : TasksManager::Instance->ActiveTasks) {
      const auto aboutSite = std::dynamic_pointer_cast<SiteTaskModel>(task);
      if (aboutSite && Contains(sites, aboutSite->Site)) return aboutSite->Site;
    }
    return sites.front();
  }

  static Ref<Node> Control(const std::string& site, const char* name) {
    const Ref<ExpeditionSiteGridItem> overlay = ExpeditionDialog::Instance->GetSite(site);
    if (!overlay) throw Tools::ScriptError("No overlay shows " + site);
    const Ref<Node> control = overlay->GetNode()->FindDeep(name);
    if (!control) throw Tools::ScriptError(site + " has no " + name);
    return control;
  }

  // Every part of the control is on the screen, not cut by its sides, and takes a touch itself; for one
  // that is round, a touch reaches it somewhere, and for a level-up button or a coin, everywhere.
  static bool IsClear(const Ref<Node>& control) {
    const Rect whole = ScreenRectOf(*control);
    if (whole.Min.x < -FRAMING_SLACK || whole.Min.y < -FRAMING_SLACK ||
        whole.Max.x > Screen::Size().x + FRAMING_SLACK || whole.Max.y > Screen::Size().y + FRAMING_SLACK) {
      return false;
    }
    if (control->Name() != "LevelUp" && control->Name() != "Collect") {
      return Tools::ScreenView().TouchPointOf(control).has_value();
    }
    const std::optional<Rect> drawn = Tools::ScreenView().DrawnRect(control);
    if (!drawn) return false;
    const Ref<Node> wanted = EventSystem::ClickTarget(control);
    for (const Vec2 share : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
      const Ref<Node> hit = EventSystem::TopHit(drawn->Min + (drawn->Max - drawn->Min) * share);
      if (!hit || !(hit->IsInside(control) || (wanted && EventSystem::ClickTarget(hit) == wanted))) {
        return false;
      }
    }
    return true;
  }

  // What a player taps at the camp, its building and its bubble, and whether each lies wholly on the screen
  // with every touch on it reaching it.
  static std::vector<std::string> CoveredPartsOfTheCamp() {
    const Ref<Node> camp = ExpeditionDialog::Instance->GetNode()->FindDeep("CoffeeStandGridItem");
    if (!camp) throw Tools::ScriptError("No overlay shows the camp");
    std::vector<std::string> covered;
    for (const char* name : {"Stand", "Coffee"}) {
      const Ref<Node> part = camp->FindDeep(name);
      const Rect whole = ScreenRectOf(*part);
      bool clear = whole.Min.x >= -FRAMING_SLACK && whole.Min.y >= -FRAMING_SLACK &&
                   whole.Max.x <= Screen::Size().x + FRAMING_SLACK &&
                   whole.Max.y <= Screen::Size().y + FRAMING_SLACK;
      for (const Vec2 share : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f)}) {
        const Ref<Node> hit = EventSystem::TopHit(whole.Min + (whole.Max - whole.Min) * share);
        clear = clear && hit && hit->IsInside(part);
      }
      if (!clear) covered.emplace_back(name);
    }
    return covered;
  }

  // The parts of the camp, its building, its bubble and the timer of a running coffee, that show only in
  // part: some touches on them reach them and others land on a bar, a control or nothing, so a player sees a
  // piece of the camp under the controls. A part that every touch reaches, or none does, is whole or out of
  // view.
  static std::vector<std::string> PartsOfTheCampInPart() {
    const Ref<Node> camp = ExpeditionDialog::Instance->GetNode()->FindDeep("CoffeeStandGridItem");
    if (!camp) throw Tools::ScriptError("No overlay shows the camp");
    const Tools::ScreenView view;
    std::vector<std::string> cut;
    for (const char* name : {"Stand", "Coffee", "Timer"}) {
      const Ref<Node> part = camp->FindDeep(name);
      if (!part || !part->IsActiveInHierarchy() || !view.DrawnRect(part)) continue;
      const Rect whole = ScreenRectOf(*part);
      int reached = 0;
      int points = 0;
      for (float x = 0.1f; x < 1; x += 0.2f) {
        for (float y = 0.1f; y < 1; y += 0.2f) {
          ++points;
          const Ref<Node> hit = EventSystem::TopHit(whole.Min + (whole.Max - whole.Min) * Vec2(x, y));
          if (hit && hit->IsInside(part)) ++reached;
        }
      }
      if (reached > 0 && reached < points) cut.emplace_back(name);
    }
    return cut;
  }

  // Where the site's building is drawn on the screen, its own model without the plants and props around it.
  static std::optional<Rect> BuildingOf(const std::string& site) {
    const Ref<Node> building = ExpeditionDialog::Instance->GetBuilding(site)->GetNode();
    const Ref<MeshRenderer> model = building->Get<MeshRenderer>();
    if (!model || !model->IsActiveAndEnabled()) return std::nullopt;
    std::optional<Rect> drawn;
    for (const MeshRenderer::Part& part : model->Parts()) {
      if (!part.Shape || !part.Joint || !part.Joint->IsActiveInHierarchy()) continue;
      for (const Vertex& vertex : part.Shape->Data().Vertices) {
        const Vec3 seen = Controller().TargetCamera->WorldToScreen(
            Vec3(part.Joint->LocalToWorld() * Vec4(vertex.Position, 1)));
        if (seen.z <= 0) return std::nullopt;
        drawn = drawn ? Rect{glm::min(drawn->Min, Vec2(seen)), glm::max(drawn->Max, Vec2(seen))}
                      : Rect{Vec2(seen), Vec2(seen)};
      }
    }
    return drawn;
  }

  // The faults of the site's building: drawn across a side of the screen or in part under what the bars
  // draw, the task cards included.
  static std::vector<std::string> BuildingFaultsOf(const std::string& site) {
    const std::optional<Rect> building = BuildingOf(site);
    if (!building) return {"no building"};
    std::vector<std::string> faults;
    if (building->Min.x < -FRAMING_SLACK || building->Min.y < -FRAMING_SLACK ||
        building->Max.x > Screen::Size().x + FRAMING_SLACK ||
        building->Max.y > Screen::Size().y + FRAMING_SLACK)
      faults.emplace_back("building off the screen");
    for (const auto& [path, bar] : DrawnByTheBars()) {
      const Vec2 shared = glm::min(building->Max, bar.Max) - glm::max(building->Min, bar.Min);
      if (shared.x > FRAMING_SLACK && shared.y > FRAMING_SLACK) faults.push_back("building under " + path);
    }
    return faults;
  }

  // The sites and the camp of which something drawn between the bars runs past a side of the screen.
  static std::vector<std::string> OverlaysCutBySides() {
    const std::vector<Rect> covered = Controller().CoveredAreas();
    const float low = covered[0].Max.y;
    const float high = covered[1].Min.y;
    const float width = Screen::Size().x;
    std::vector<std::pair<std::string, Ref<Node>>> overlays;
    for (const std::string& site : Sites()) {
      overlays.emplace_back(site, ExpeditionDialog::Instance->GetSite(site)->GetNode());
    }
    if (const Ref<Node> camp = ExpeditionDialog::Instance->GetNode()->FindDeep("CoffeeStandGridItem")) {
      overlays.emplace_back("camp", camp);
    }
    const Tools::ScreenView view;
    std::vector<std::string> cut;
    for (const auto& [name, overlay] : overlays) {
      for (const Ref<Graphic>& graphic : overlay->GetAllInChildren<Graphic>()) {
        if (!view.DrawnRect(graphic->GetNode())) continue;
        const Rect whole = ScreenRectOf(*graphic->GetNode());
        if (whole.Max.y < low || whole.Min.y > high) continue;
        if ((whole.Min.x < -FRAMING_SLACK && whole.Max.x > 0) ||
            (whole.Min.x < width && whole.Max.x > width + FRAMING_SLACK)) {
          cut.push_back(name);
          break;
        }
      }
    }
    return cut;
  }

  // The site whose card, or whose level-up button, shows the name.
  static std::string Named(const std::string& name) {
    for (const std::string& site : Sites()) {
      const Ref<Node> overlay = ExpeditionDialog::Instance->GetSite(site)->GetNode();
      for (const char* part : {"Offer", "LevelUp"}) {
        const Ref<Node> card = overlay->FindDeep(part);
        if (!card) continue;
        for (const Ref<Engine::Label>& label : card->GetAllInChildren<Engine::Label>())
          if (label->PlainText() == name) return site;
      }
    }
    throw Tools::ScriptError("No site shows " + name);
  }

  static std::vector<std::string> CoveredControlsOf(const std::string& site) {
    std::vector<std::string> covered;
    for (const char* name : SITE_CONTROLS) {
      if (!IsClear(Control(site, name))) covered.emplace_back(name);
    }
    return covered;
  }

  // What the bars and the controls over the island draw, by the path of each part. Popups and the steps of
  // a tutorial are not counted.
  static std::vector<std::pair<std::string, Rect>> DrawnByTheBars() {
    const Tools::ScreenView view;
    const Ref<Node> dialog = ExpeditionDialog::Instance->GetNode();
    const Ref<Node> overlays = dialog->FindDeep("Overlays");
    const Ref<Node> canvas = MainCanvas::Instance->GetNode();
    const std::array<Ref<Node>, 3> bars = {canvas->FindDeep("TopBar"), canvas->FindDeep("BottomBar"), dialog};
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Ref<Graphic>& graphic : canvas->GetAllInChildren<Graphic>()) {
      const Ref<Node> node = graphic->GetNode();
      if (node == Controller().GetNode() || node->IsInside(overlays)) continue;
      if (std::ranges::none_of(bars, [&](const Ref<Node>& bar) { return bar && node->IsInside(bar); }))
        continue;
      if (const std::optional<Rect> rect = view.DrawnRect(node)) drawn.emplace_back(node->Path(), *rect);
    }
    return drawn;
  }

  // The parts of the site's overlay that are drawn off the screen or under what the bars draw, also where
  // that takes no touches, as the rate's pill does; with `exceptCoin`, but those of its coin.
  static std::vector<std::string> PartsUnderTheBars(const std::string& site, bool exceptCoin = false) {
    const Tools::ScreenView view;
    const std::vector<std::pair<std::string, Rect>> bars = DrawnByTheBars();
    const Rect screen{Vec2(-FRAMING_SLACK), Screen::Size() + FRAMING_SLACK};
    std::vector<std::string> under;
    for (const Ref<Graphic>& graphic :
         ExpeditionDialog::Instance->GetSite(site)->GetNode()->GetAllInChildren<Graphic>()) {
      const std::optional<Rect> part = view.DrawnRect(graphic->GetNode());
      if (!part || (exceptCoin && graphic->GetNode()->IsInside(Control(site, "Production")))) continue;
      const std::string name = graphic->GetNode()->Name();
      if (glm::any(glm::lessThan(part->Min, screen.Min)) ||
          glm::any(glm::greaterThan(part->Max, screen.Max))) {
        under.push_back(name + " off the screen");
      }
      const auto over = std::ranges::find_if(bars, [&](const auto& bar) {
        const Vec2 overlap = glm::min(part->Max, bar.second.Max) - glm::max(part->Min, bar.second.Min);
        return overlap.x > FRAMING_SLACK && overlap.y > FRAMING_SLACK;
      });
      if (over != bars.end()) under.push_back(name + " under " + over->first);
    }
    return under;
  }

  // Where something of the site's overlay shows, the parts of it that are drawn across a side of the screen
  // or in part under what the bars draw; none where all of it lies off the screen or under the bars that run
  // across the whole screen, such as a coin under the bottom bar. A part drawn under a control in a corner
  // counts, as the rest of the site then shows.
  static std::vector<std::string> PartsShownInPart(const std::string& site) {
    const Tools::ScreenView view;
    const std::vector<std::pair<std::string, Rect>> bars = DrawnByTheBars();
    const Rect screen{Vec2(-FRAMING_SLACK), Screen::Size() + FRAMING_SLACK};
    const auto within = [](const Rect& part, const Rect& area) {
      return glm::all(glm::greaterThanEqual(part.Min, area.Min - FRAMING_SLACK)) &&
             glm::all(glm::lessThanEqual(part.Max, area.Max + FRAMING_SLACK));
    };
    const auto overlap = [](const Rect& part, const Rect& area) {
      const Vec2 shared = glm::min(part.Max, area.Max) - glm::max(part.Min, area.Min);
      return shared.x > FRAMING_SLACK && shared.y > FRAMING_SLACK;
    };
    bool shows = false;
    std::vector<std::string> faults;
    for (const Ref<Graphic>& graphic :
         ExpeditionDialog::Instance->GetSite(site)->GetNode()->GetAllInChildren<Graphic>()) {
      const std::optional<Rect> part = view.DrawnRect(graphic->GetNode());
      if (!part || !overlap(*part, screen)) continue;
      const bool hidden = std::ranges::any_of(bars, [&](const auto& bar) {
        return bar.second.Width() >= Screen::Size().x - FRAMING_SLACK && within(*part, bar.second);
      });
      shows = shows || !hidden;
      const std::string name = graphic->GetNode()->Name();
      if (!within(*part, screen)) faults.push_back(name + " across a side");
      const auto under =
          std::ranges::find_if(bars, [&](const auto& bar) { return overlap(*part, bar.second); });
      if (under != bars.end()) faults.push_back(name + " under " + under->first);
    }
    return shows ? faults : std::vector<std::string>{};
  }

  // The parts of the site's overlay drawn nearer to a side of the screen than the margin of the interface.
  static std::vector<std::string> PartsNearTheSides(const std::string& site) {
    const Tools::ScreenView view;
    const float margin = SIDE_MARGIN * Canvas::ScaleFactor() - FRAMING_SLACK;
    std::vector<std::string> near;
    for (const Ref<Graphic>& graphic :
         ExpeditionDialog::Instance->GetSite(site)->GetNode()->GetAllInChildren<Graphic>()) {
      const std::optional<Rect> part = view.DrawnRect(graphic->GetNode());
      if (part && (part->Min.x < margin || part->Max.x > Screen::Size().x - margin)) {
        near.push_back(
            fmt::format("{} from {:.0f} to {:.0f}", graphic->GetNode()->Name(), part->Min.x, part->Max.x));
      }
    }
    return near;
  }

  // The parts of the site's overlay under the bars, and whether a side of the screen cuts it.
  static std::vector<std::string> FaultsOf(const std::string& site) {
    std::vector<std::string> faults = PartsUnderTheBars(site);
    if (Contains(OverlaysCutBySides(), site)) faults.emplace_back("cut by a side");
    return faults;
  }

  // Those of the parts of the site's overlay that are on the screen: none where it is clear of the bars or
  // out of view.
  static std::vector<std::string> FaultsInView(const std::string& site) {
    std::vector<std::string> faults = FaultsOf(site);
    std::erase_if(faults, [](const std::string& part) { return part.ends_with(" off the screen"); });
    return faults;
  }

  // Those of every site.
  static std::vector<std::string> FaultsOfAll() {
    std::vector<std::string> faults;
    for (const std::string& site : Sites()) {
      for (const std::string& fault : FaultsOf(site)) faults.push_back(site + ": " + fault);
    }
    return faults;
  }

  // All that a player looks at or taps on a site: its controls, its coin whole when there is one to collect,
  // and every part of its overlay clear of the bars.
  static std::vector<std::string> CoveredPartsOf(const std::string& site) {
    std::vector<std::string> covered = CoveredControlsOf(site);
    const Ref<Node> coin = Control(site, "Collect");
    if (coin->IsActiveInHierarchy() && !IsClear(coin)) covered.emplace_back("Collect");
    std::ranges::copy(PartsUnderTheBars(site), std::back_inserter(covered));
    return covered;
  }
};

// The parameters are the expedition and the screen.
// A game on a screen of `shape` that plays `setup` and is launched again, so that its island opens as for a
// player whose progress comes from another device, with no position to come back to, and its first view is
// reckoned with what `setup` owns.
class IslandOpenedAfresh : public GameTest {
 protected:
  void OpenAfresh(const Shape& shape, const std::string& setup) {
    Game.Options.ScreenSize = shape.Size;
    Game.Options.Notch = shape.Notch;
    Play("include common/arrive.play");
    Play(setup);
    Game.Quit();
    Game.Launch();
    for (const char* key : {"IdleCameraPosX", "IdleCameraPosY", "IdleCameraPosZ"}) {
      Platform::Preferences::Delete(key);
    }
    Play("until visible ExpeditionDialog/Overlays\nuntil gone LoadingScreen/Background\nwait 1");
  }
};

class IslandFraming : public IslandOpenedAfresh,
                      public SiteControls,
                      public testing::WithParamInterface<std::tuple<int, Shape>> {
 protected:
  IslandFraming() {
    const auto& [expedition, shape] = GetParam();
    OpenAfresh(shape, fmt::format("island go {}\nisland fill 5", expedition));
  }

  static void PutInTheMiddle(const std::string& site, float zoom) {
    const Ref<Node> building = ExpeditionDialog::Instance->GetBuilding(site)->GetNode();
    Controller().TargetCamera->GetNode()->SetPosition(Controller().CentredPosition(building, zoom));
  }

  // Pans as a finger would, to bring the middle of the control to that height of the screen.
  void Aim(const Ref<Node>& control, float height) {
    for (int step = 0; step < STEPS_TO_AIM; ++step) {
      const Vec2 at = Tools::ScreenView().CentreOf(control);
      const Vec2 goal{std::clamp(at.x, Screen::Size().x * 0.3f, Screen::Size().x * 0.7f),
                      Screen::Size().y * height};
      const Vec2 miss = goal - at;
      if (glm::length(miss) < CLOSE_ENOUGH) return;
      Controller().Drag(-miss / Canvas::ScaleFactor());
      Game.Step();
    }
  }

  // Whether drags can bring all of the site's controls clear at once. They start from the place within the
  // limits that is nearest to the site in the middle, as one behind the camera is not seen where it is.
  bool CanBeDraggedClear(const std::string& site, float zoom) {
    PutInTheMiddle(site, zoom);
    for (int step = 0; step < STEPS_TO_AIM; ++step) Controller().Drag(Vec2(0));
    Game.Step();
    for (const float height : AIMS) {
      Aim(Control(site, "LevelUp"), height);
      if (CoveredControlsOf(site).empty()) return true;
    }
    return false;
  }
};

TEST_P(IslandFraming, OpensOnTheSiteOfTheTaskClearOfTheBars) {
  const std::string site = SiteOfTheTask();
  EXPECT_THAT(CoveredControlsOf(site), testing::IsEmpty()) << site;

  // No fewer of the others are clear than with the site in the middle.
  const auto clearOnes = [] {
    return std::ranges::count_if(Sites(),
                                 [](const std::string& each) { return CoveredControlsOf(each).empty(); });
  };
  const auto framed = clearOnes();
  PutInTheMiddle(site, 0);
  Controller().Drag(Vec2(0));
  Game.Step();
  EXPECT_GE(framed, clearOnes());
}

// What the framing takes as covered holds all that the bars and the controls over the island draw.
TEST_P(IslandFraming, TakesAllThatTheBarsDrawAsCovered) {
  const std::vector<Rect> covered = Controller().CoveredAreas();
  const Tools::ScreenView view;
  const Ref<Node> overlays = ExpeditionDialog::Instance->GetNode()->FindDeep("Overlays");
  int seen = 0;
  for (const Ref<Graphic>& graphic : MainCanvas::Instance->GetNode()->GetAllInChildren<Graphic>()) {
    const Ref<Node> node = graphic->GetNode();
    if (node == Controller().GetNode() || node->IsInside(overlays)) continue;
    const std::optional<Rect> drawn = view.DrawnRect(node);
    if (!drawn) continue;
    ++seen;
    EXPECT_TRUE(
        std::ranges::any_of(covered,
                            [&](const Rect& area) {
                              return glm::all(glm::greaterThanEqual(drawn->Min, area.Min - FRAMING_SLACK)) &&
                                     glm::all(glm::lessThanEqual(drawn->Max, area.Max + FRAMING_SLACK));
                            }))
        << node->Path() << " at " << drawn->Min.x << "," << drawn->Min.y << " to " << drawn->Max.x << ","
        << drawn->Max.y;
  }
  EXPECT_GT(seen, 20);
}

// Sites that a centring on another brings clear of the bars, where that site in the middle of the screen
// leaves them under a bar.
struct Bystander {
  int Expedition;
  const char* Shape;
  const char* Centred;
  const char* Framed;
};
constexpr std::array BYSTANDERS = {
    Bystander{2, "9x16", "Expedition2_2", "Expedition2_4"},
    Bystander{2, "9x21", "Expedition2_1", "Expedition2_3"},
    Bystander{8, "9x21", "Expedition8_1", "Expedition8_4"},
    Bystander{8, "9x21", "Expedition8_3", "Expedition8_4"},
};

// As the tutorial, a purchase or the return from a race centre the camera on a site.
TEST_P(IslandFraming, CentringOnASiteFramesItAndOthersClearOfTheBars) {
  const auto& [expedition, shape] = GetParam();
  const auto arrivals = std::make_shared<int>(0);
  LaunchOwner().Listen(ExpeditionCameraController::OnCamaraCentered, [arrivals] { ++*arrivals; });
  for (const bool animate : {false, true}) {
    for (const std::string& site : Sites()) {
      const int before = *arrivals;
      Controller().CenterOn(ExpeditionDialog::Instance->GetBuilding(site)->GetNode(), animate,
                            ExpeditionCameraController::BY_DISTANCE, 0);
      for (int frame = 0; frame < FRAMES_TO_ARRIVE && *arrivals == before; ++frame) Game.Step();
      Game.Step();
      const std::string what = site + (animate ? " animated" : "");
      EXPECT_THAT(CoveredControlsOf(site), testing::IsEmpty()) << what;
      for (const Bystander& each : BYSTANDERS) {
        if (each.Expedition == expedition && shape.Name == std::string(each.Shape) && site == each.Centred) {
          EXPECT_THAT(CoveredControlsOf(each.Framed), testing::IsEmpty())
              << what << " leaves " << each.Framed;
        }
      }
    }
  }
}

TEST_P(IslandFraming, EverySiteCanBeDraggedClearOfTheBarsAtEveryZoom) {
  for (const float zoom : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    for (const std::string& site : Sites()) {
      EXPECT_TRUE(CanBeDraggedClear(site, zoom)) << site << " at zoom level " << zoom;
    }
  }
}

// The first tutorial ends by centring on a site at the farthest zoom, where free play begins: there every
// site of the first island shows its controls, its coin and all of its overlay clear of the bars.
class FirstTutorialEnd : public GameTest, public SiteControls, public testing::WithParamInterface<Shape> {
 protected:
  FirstTutorialEnd() {
    Game.Options.ScreenSize = GetParam().Size;
    Game.Options.Notch = GetParam().Notch;
    Game.Options.ShotsFolder = _shots.Path();
  }

 private:
  Tools::TemporaryFolder _shots;
};

TEST_P(FirstTutorialEnd, LeavesEverySiteOfTheIslandClearOfTheBars) {
  Play("include common/first_tutorial.play\nwait 1");
  ASSERT_EQ(Sites().size(), 3u);
  for (const std::string& site : Sites()) EXPECT_THAT(CoveredPartsOf(site), testing::IsEmpty()) << site;
}

// The site that a stage of a tutorial centres on, where the view leaves room beside it for the note of the
// stage after it.
std::optional<std::string> SiteWithRoomForANote(const std::string& stage) {
  const Ref<Node> panel = MainCanvas::Instance->GetNode()->FindDeep("TutorialPanels/" + stage);
  const Ref<CenterCameraStage> centring = panel ? panel->Get<CenterCameraStage>() : nullptr;
  if (!centring || centring->NoteRoom == Vec2(0)) return std::nullopt;
  for (const Ref<CameraCenterSiteFollower>& follower :
       MainCanvas::Instance->GetNode()->GetAllInChildren<CameraCenterSiteFollower>(Search::All)) {
    if (follower->Stage == stage) return follower->Site;
  }
  return std::nullopt;
}

// Whether the overlays of the sites, side by side as they are drawn now, are narrower than the screen less
// the interface's margin on either side, with the slack of the framing to spare.
bool FitWithinTheSideMargins(const std::vector<std::string>& sites) {
  const Tools::ScreenView view;
  std::optional<Rect> all;
  for (const std::string& site : sites) {
    for (const Ref<Graphic>& graphic :
         ExpeditionDialog::Instance->GetSite(site)->GetNode()->GetAllInChildren<Graphic>()) {
      const std::optional<Rect> part = view.DrawnRect(graphic->GetNode());
      if (part) all = all ? Rect{glm::min(all->Min, part->Min), glm::max(all->Max, part->Max)} : *part;
    }
  }
  return all && all->Width() <= Screen::Size().x - 2 * (SIDE_MARGIN * Canvas::ScaleFactor() + FRAMING_SLACK);
}

// Each view that the first tutorial centres on shows all of every site that it shows clear of the bars, and,
// where their overlays side by side fit within the interface's margins, keeps them all from the sides by that
// margin. A step may hold back the touches, so it is what is drawn that counts. A view that leaves room for a
// note, where the sites do not all fit beside it, may leave the coins of those it does not centre on in part
// under a bar, but nothing else.
TEST_P(FirstTutorialEnd, CentresOnViewsThatShowEverySiteClearOfTheBars) {
  Game.Launch();
  const auto arrived = std::make_shared<bool>(false);
  const auto leavingRoom = std::make_shared<std::optional<std::string>>();
  const auto views = std::make_shared<std::vector<std::vector<std::string>>>();
  LaunchOwner().Listen(CameraCenter::OnCenterCamera,
                       [leavingRoom](const std::string&, const std::string& stage) {
                         *leavingRoom = SiteWithRoomForANote(stage);
                       });
  LaunchOwner().Listen(ExpeditionCameraController::OnCamaraCentered, [arrived] { *arrived = true; });
  LaunchOwner().Listen(Application::Current().On(FramePhase::Layout), [arrived, leavingRoom, views] {
    if (!std::exchange(*arrived, false) || !ExpeditionDialog::Instance) return;
    const std::optional<std::string> centred = std::exchange(*leavingRoom, std::nullopt);
    std::vector<std::string> faults;
    std::vector<std::string> shown;
    for (const std::string& site : Sites()) {
      if (!ExpeditionDialog::Instance->GetSite(site)->GetNode()->IsActiveInHierarchy()) continue;
      shown.push_back(site);
      for (const std::string& part : PartsUnderTheBars(site, centred && site != *centred))
        faults.push_back(site + ": " + part);
    }
    if (FitWithinTheSideMargins(shown)) {
      for (const std::string& site : shown) {
        for (const std::string& part : PartsNearTheSides(site))
          faults.push_back(site + ": " + part + " near a side");
      }
    }
    views->push_back(faults);
  });
  Play("include common/first_tutorial.play\nwait 1");
  EXPECT_GE(views->size(), 4u);
  for (size_t view = 0; view < views->size(); ++view) {
    EXPECT_THAT(views->at(view), testing::IsEmpty()) << "view " << view;
  }
}

// The drawn extent across of the overlays of the sites, in screen pixels.
std::optional<std::pair<float, float>> ExtentAcross(const std::vector<std::string>& sites) {
  const Tools::ScreenView view;
  std::optional<std::pair<float, float>> extent;
  for (const std::string& site : sites) {
    for (const Ref<Graphic>& graphic :
         ExpeditionDialog::Instance->GetSite(site)->GetNode()->GetAllInChildren<Graphic>()) {
      const std::optional<Rect> part = view.DrawnRect(graphic->GetNode());
      if (!part) continue;
      extent = extent ? std::pair(std::min(extent->first, part->Min.x), std::max(extent->second, part->Max.x))
                      : std::pair(part->Min.x, part->Max.x);
    }
  }
  return extent;
}

// At every step of the first tutorial on the island, whichever view it comes to, the return from the first
// race and the end included, the cards of the sites in view keep the interface's margin from both sides of
// the screen where they fit within it side by side, and else stand as far from the nearer side as the room
// that they leave allows: at the farthest zoom, the Chalk Quarry's and the Apple Orchard's side by side are
// wider than the screen less the margins. A centring's own step is looked at once the camera has arrived.
// The view of the return from the race, with all three sites in it, keeps them as far from the sides as the
// view of the claim that follows does, where it framed them lower and so wider, 5 and 7 pixels from the sides
// at 9:21.
TEST_P(FirstTutorialEnd, KeepsTheSitesInViewFromTheSidesAtEveryStep) {
  constexpr std::array RETURN_FROM_THE_RACE = {"LookoutOpens", "AllLimbs"};
  constexpr const char* CLAIM_AFTER_IT = "ClaimLookout";
  Game.Launch();
  const auto started = std::make_shared<std::string>();
  const auto faults = std::make_shared<std::vector<std::string>>();
  const auto looked = std::make_shared<int>(0);
  // The pixels from the nearer side, by step.
  const auto nearest = std::make_shared<std::map<std::string, float>>();
  LaunchOwner().Listen(
      TutorialsEvents::OnStageStarted,
      [started](const std::string&, const TutorialStageModel& stage) { *started = stage.Name; });
  LaunchOwner().Listen(Application::Current().On(FramePhase::Layout), [started, faults, looked, nearest] {
    const std::string stage = std::exchange(*started, "");
    if (stage.empty() || !ExpeditionDialog::Instance ||
        !ExpeditionDialog::Instance->GetNode()->IsActiveInHierarchy()) {
      return;
    }
    // A centring sets off at once from the view of the step before, which is looked at there.
    const Ref<Node> panel = MainCanvas::Instance->GetNode()->FindDeep("TutorialPanels/" + stage);
    if (panel && panel->Get<CenterCameraStage>()) return;
    ++*looked;
    std::vector<std::string> shown;
    for (const std::string& site : Sites()) {
      if (ExpeditionDialog::Instance->GetSite(site)->GetNode()->IsActiveInHierarchy()) shown.push_back(site);
    }
    const auto extent = ExtentAcross(shown);
    if (!extent) return;
    const float width = Screen::Size().x;
    (*nearest)[stage] = std::min(extent->first, width - extent->second);
    const float margin = SIDE_MARGIN * Canvas::ScaleFactor();
    const float wanted =
        std::min(margin, (width - (extent->second - extent->first)) / 2) - OVERLAY_ROOM_SLACK;
    if (extent->first < wanted || width - extent->second < wanted) {
      faults->push_back(
          fmt::format("{}: {:.0f} from the left and {:.0f} from the right, where {:.0f} could be", stage,
                      extent->first, width - extent->second, wanted + OVERLAY_ROOM_SLACK));
    }
  });
  Play("include common/first_tutorial.play\nwait 1");
  EXPECT_GE(*looked, 20);
  EXPECT_THAT(*faults, testing::IsEmpty());
  ASSERT_TRUE(nearest->contains(CLAIM_AFTER_IT));
  for (const char* stage : RETURN_FROM_THE_RACE) {
    ASSERT_TRUE(nearest->contains(stage)) << stage;
    EXPECT_GE(nearest->at(stage), nearest->at(CLAIM_AFTER_IT) - OVERLAY_ROOM_SLACK) << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, FirstTutorialEnd, testing::Values(USUAL, TALL),
                         [](const auto& info) { return std::string(info.param.Name); });

// For each site in turn, a centring on it leaves no fewer sites clear of the bars, and no fewer of their
// level-up buttons, than that site in the middle of the screen.
TEST_P(IslandFraming, CentringsFrameNoFewerSitesThanTheMiddle) {
  const auto clearOnes = [] {
    return std::ranges::count_if(Sites(),
                                 [](const std::string& each) { return CoveredControlsOf(each).empty(); });
  };
  const auto clearLevelUps = [] {
    return std::ranges::count_if(Sites(),
                                 [](const std::string& each) { return IsClear(Control(each, "LevelUp")); });
  };
  std::array<long, 2> centred{0, 0};
  std::array<long, 2> framed{0, 0};
  for (const std::string& site : Sites()) {
    PutInTheMiddle(site, 0);
    Controller().Drag(Vec2(0));
    Game.Step();
    centred[0] += clearOnes();
    centred[1] += clearLevelUps();
    Controller().CenterOn(ExpeditionDialog::Instance->GetBuilding(site)->GetNode(), false,
                          ExpeditionCameraController::BY_DISTANCE, 0);
    Game.Step();
    framed[0] += clearOnes();
    framed[1] += clearLevelUps();
  }
  EXPECT_GE(framed[0], centred[0]) << "sites";
  EXPECT_GE(framed[1], centred[1]) << "level-up buttons";
}

// An island's first view where a site's overlay comes to end at a side of the screen. A site farther from the
// camera than the one framed moves on the screen by less than it does, which the view must allow for.
class SiteAtASide : public IslandOpenedAfresh,
                    public testing::WithParamInterface<std::tuple<int, Shape, const char*>> {
 protected:
  SiteAtASide() {
    const auto& [expedition, shape, site] = GetParam();
    OpenAfresh(shape, fmt::format("island go {}\nisland fill 12\nwait 1", expedition));
  }
};

TEST_P(SiteAtASide, OpensWithItsOverlayWhollyOnTheScreen) {
  const char* name = std::get<2>(GetParam());
  // The level-up button shows the site's name, and the plate holds it and the runner.
  std::vector<Ref<Node>> plates;
  for (const Ref<Engine::Label>& label :
       ExpeditionDialog::Instance->GetNode()->GetAllInChildren<Engine::Label>()) {
    const Ref<Node> button = label->GetNode()->Parent();
    if (button->Name() == "LevelUp" && label->PlainText() == name)
      plates.push_back(button->Parent()->Parent());
  }
  ASSERT_EQ(plates.size(), 1u) << name;
  for (const char* part : {"Runner", "LevelUp"}) {
    const Node& node = *plates[0]->FindDeep(part);
    const Rect local = node.LocalRect();
    const float left = std::min(LocalToScreen(node, local.Min).x, LocalToScreen(node, local.Max).x);
    const float right = std::max(LocalToScreen(node, local.Min).x, LocalToScreen(node, local.Max).x);
    EXPECT_GE(left, 0) << name << " " << part;
    EXPECT_LE(right, Screen::Size().x) << name << " " << part;
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, SiteAtASide, testing::Values(std::tuple(4, USUAL, "Sawpit")),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name);
                         });

// An island's first view as a player meets it, with some of its sites owned.
struct Opening {
  const char* Name;
  const char* Script;
  Shape Screen;
  // How many of the owned sites show all their controls clear, and whether the camp does.
  long OwnedInView;
  bool CampInView;
};

class OpeningView : public GameTest, public SiteControls, public testing::WithParamInterface<Opening> {
 protected:
  OpeningView() {
    Game.Options.ScreenSize = GetParam().Screen.Size;
    Game.Options.Notch = GetParam().Screen.Notch;
    Play(GetParam().Script);
  }

  static bool IsOwned(const std::string& site) {
    return ExpeditionDialog::Instance->GetSite(site)->GetNode()->FindDeep("Owned")->IsActiveInHierarchy();
  }
};

// The camp counts after the owned sites: where it does not fit beside them it stays out, and no owned site is
// left out for it.
TEST_P(OpeningView, FramesTheOwnedSitesAndThenTheCamp) {
  EXPECT_EQ(
      std::ranges::count_if(
          Sites(), [](const std::string& site) { return IsOwned(site) && CoveredControlsOf(site).empty(); }),
      GetParam().OwnedInView);
  if (GetParam().CampInView) EXPECT_THAT(CoveredPartsOfTheCamp(), testing::IsEmpty());
}

constexpr const char* MIDGAME = "include common/midgame.play\nwait 1";
constexpr const char* SECOND_ISLAND = "include common/arrive.play\nisland go 2\nwait 6";

// In the mid-game save's first view the Windmill cannot be framed beside the Clover Apiary, the site in
// focus: from the runner on its left to the Apiary's level-up button on the right the two take 666 pixels of
// a screen 540 wide, at the farthest zoom. Below the Trout Fishery a screen of 9:16 has no room for the camp.
INSTANTIATE_TEST_SUITE_P(Campaign, OpeningView,
                         testing::Values(Opening{"Midgame_9x16", MIDGAME, USUAL, 2, false},
                                         Opening{"Midgame_9x21", MIDGAME, TALL, 2, true},
                                         Opening{"SecondIsland_9x16", SECOND_ISLAND, USUAL, 0, true},
                                         Opening{"SecondIsland_9x21", SECOND_ISLAND, TALL, 0, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The mid-game save's first view, on the Clover Apiary: the Wool Weavery, which can be unlocked, takes only
// the room of its card, which then shows clear of the task strip, as does the Trout Fishery's coin above it,
// and neither is drawn under a bar or cut by a side of the screen. No other overlay is cut by a side either:
// the Pottery Kiln stands far enough to the left of the Trout Fishery for its name to lie wholly off the
// screen, where the left side cut it.
class MidgameOpening : public GameTest, public SiteControls, public testing::WithParamInterface<Shape> {
 protected:
  MidgameOpening() {
    Game.Options.ScreenSize = GetParam().Size;
    Game.Options.Notch = GetParam().Notch;
    Play(MIDGAME);
  }
};

TEST_P(MidgameOpening, ShowsTheCardOfTheSiteForTheTakingClearOfTheTasks) {
  EXPECT_THAT(CoveredControlsOf(Named("Clover Apiary")), testing::IsEmpty());
  EXPECT_THAT(PartsOfTheCampInPart(), testing::IsEmpty()) << "camp";
  const std::string weavery = Named("Wool Weavery");
  EXPECT_TRUE(IsClear(Control(weavery, "Pay")) && IsClear(Control(weavery, "Run")));
  EXPECT_THAT(FaultsOf(weavery), testing::IsEmpty()) << "Wool Weavery";
  const std::string fishery = Named("Trout Fishery");
  EXPECT_THAT(CoveredPartsOf(fishery), testing::IsEmpty()) << "Trout Fishery";
  EXPECT_THAT(FaultsOf(fishery), testing::IsEmpty()) << "Trout Fishery";
  EXPECT_THAT(OverlaysCutBySides(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, MidgameOpening, testing::Values(USUAL, TALL),
                         [](const auto& info) { return std::string(info.param.Name); });

// The return from a lost race on the Wool Weavery, run from the first view: that view shows the Weavery's
// card clear but its building under the task cards, so it gives way to the view that frames the Weavery
// whole, its building too, where it came back as it was. The Trout Fishery shows clear of the bars and the
// controls in the corners, its coin too, at 9:21 the Clover Apiary as well, and no overlay is cut by a side
// of the screen. At 9:16 the Weavery whole leaves no room for all of the Apiary below it: the two take about
// 620 pixels from the Weavery's roof to the Apiary's plate, and the room between the task cards and the
// rate's pill is about 560, so the Apiary's plate lies under the bottom bar, its coin clear above it.
class MidgameRaceReturn : public MidgameOpening {};

TEST_P(MidgameRaceReturn, FramesTheRacedSiteWholeWhereTheViewHidesItsBuilding) {
  const std::string weavery = Named("Wool Weavery");
  ASSERT_THAT(FaultsOf(weavery), testing::IsEmpty()) << "first view";
  ASSERT_THAT(BuildingFaultsOf(weavery), testing::Not(testing::IsEmpty())) << "first view";
  const Vec3 left = Controller().TargetCamera->GetNode()->Position();
  Play(
      "tap Site_4/Run\nuntil visible RunSetupDialog\n"
      "tap Pool/RunRunnerGridItem[0]\ntap Pool/RunRunnerGridItem[1]\ntap Pool/RunRunnerGridItem[2]\n"
      "tap RunSetupDialog/RunButton\nuntil visible GameOverDialog/Retry 120\nwait 1\n"
      "back\nuntil gone RunDialog\nwait 1");
  EXPECT_GT(glm::distance(Controller().TargetCamera->GetNode()->Position(), left), 0.01f);
  EXPECT_THAT(FaultsOf(weavery), testing::IsEmpty());
  EXPECT_THAT(BuildingFaultsOf(weavery), testing::IsEmpty());
  EXPECT_THAT(CoveredPartsOf(Named("Trout Fishery")), testing::IsEmpty()) << "Trout Fishery";
  if (std::string(GetParam().Name) == TALL.Name)
    EXPECT_THAT(CoveredPartsOf(Named("Clover Apiary")), testing::IsEmpty()) << "Clover Apiary";
  EXPECT_THAT(PartsOfTheCampInPart(), testing::IsEmpty()) << "camp";
  EXPECT_THAT(OverlaysCutBySides(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, MidgameRaceReturn, testing::Values(USUAL, TALL),
                         [](const auto& info) { return std::string(info.param.Name); });

// Islands whose first view, with every site owned and staffed, has room for the camp beside the sites that
// it frames. At 9:16 the tenth island's first view frames the Gully Mill beside the Cactus Apiary, which
// leaves no room for the camp below them.
class CampInView : public IslandFraming {};

TEST_P(CampInView, OpensWithTheCampClearOfTheBars) {
  EXPECT_THAT(CoveredPartsOfTheCamp(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampInView,
                         testing::Values(std::tuple(3, USUAL), std::tuple(3, TALL), std::tuple(9, USUAL),
                                         std::tuple(13, USUAL)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name);
                         });

// Islands whose first view, with every site owned and staffed, shows all of every site clear of the bars.
class EverySiteInView : public IslandFraming {};

TEST_P(EverySiteInView, OpensWithEverySiteClearOfTheBars) {
  for (const std::string& site : Sites()) EXPECT_THAT(CoveredPartsOf(site), testing::IsEmpty()) << site;
}

INSTANTIATE_TEST_SUITE_P(Campaign, EverySiteInView,
                         testing::Values(std::tuple(1, USUAL), std::tuple(1, TALL)), [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name);
                         });

// The late save's island, where the first two of ten sites are for the taking, as its player meets it: its
// first view, and the centring on the Charcoal Kiln once it is owned, as after the race that unlocks it,
// leave no overlay cut by a side of the screen, and the camp clear of the bars and the controls in the
// corners.
class LateIsland : public GameTest, public SiteControls, public testing::WithParamInterface<Shape> {
 protected:
  LateIsland() {
    Game.Options.ScreenSize = GetParam().Size;
    Game.Options.Notch = GetParam().Notch;
    Play("progress progress/late.json\ninclude common/arrive.play\nwait 1");
  }

  // As the player has bought the Mitten Weavery and won the Charcoal Kiln's race, which makes the Frost Forge
  // the next for the taking.
  static void OwnTheFirstTwo() {
    for (const std::string& site : {Sites().at(0), Sites().at(1)})
      GeneratorManager::Instance->UnlockGenerator(site, true);
  }
};

TEST_P(LateIsland, FramesTheOpeningViewAndTheUnlockedSiteClearOfTheSides) {
  EXPECT_THAT(OverlaysCutBySides(), testing::IsEmpty()) << "first view";
  const std::string kiln = Sites().at(1);
  OwnTheFirstTwo();
  Game.Step();
  Controller().CenterOn(ExpeditionDialog::Instance->GetBuilding(kiln)->GetNode(), false,
                        ExpeditionCameraController::BY_DISTANCE, 0);
  Game.Step();
  EXPECT_THAT(CoveredControlsOf(kiln), testing::IsEmpty());
  EXPECT_THAT(OverlaysCutBySides(), testing::IsEmpty()) << "centred on " << kiln;
  EXPECT_THAT(CoveredPartsOfTheCamp(), testing::IsEmpty()) << "centred on " << kiln;
}

// The return from a lost race on the Frost Forge frames its card, and leaves no part of the owned sites, the
// Mitten Weavery and the Charcoal Kiln below it, under the bars or cut by a side of the screen: each is
// either clear or out of view. At 9:16 the Kiln stands far enough to the right of the Weavery to be out of
// view where the Weavery is framed with the Forge's card, where the two stood so near that its portrait and
// level-up were cut by the right side of the screen.
TEST_P(LateIsland, FramesTheRacedSiteWithTheOwnedOnesClearOnTheReturn) {
  OwnTheFirstTwo();
  Play("relaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone LoadingScreen/Background\nwait 1");
  const std::string forge = Named("Frost Forge");
  Play(fmt::format(
      "tap {}/Run\nuntil visible RunSetupDialog\n"
      "tap Pool/RunRunnerGridItem[0]\ntap Pool/RunRunnerGridItem[1]\ntap Pool/RunRunnerGridItem[2]\n"
      "tap RunSetupDialog/RunButton\nuntil visible GameOverDialog/Retry 120\nwait 1\n"
      "back\nuntil gone RunDialog\nwait 1",
      ExpeditionDialog::Instance->GetSite(forge)->GetNode()->Name()));
  EXPECT_THAT(FaultsOf(forge), testing::IsEmpty()) << "Frost Forge";
  for (const std::string& site : {Sites().at(0), Sites().at(1)})
    EXPECT_THAT(FaultsInView(site), testing::IsEmpty()) << site;
}

INSTANTIATE_TEST_SUITE_P(Campaign, LateIsland, testing::Values(USUAL, TALL),
                         [](const auto& info) { return std::string(info.param.Name); });

// A view that the game chooses on an island of the first expeditions as a new player comes to it: the island
// shows each of its sites and its camp whole or not at all, a coin, a card or the camp's bubble neither
// peeking out from under a control in a corner or the income pill nor cut by a side of the screen.
struct ChosenView {
  const char* Name;
  Shape Screen;
  // Played in turn.
  std::vector<const char*> Scripts;
  // Whether each site must show whole or not at all; else only that no site is cut by a side of the screen.
  bool Whole = true;
  // The name of the site that the view is for, which shows whole, its building too, with its buttons clear.
  const char* For = nullptr;
  // Whether no site may be cut by a side of the screen.
  bool ClearOfTheSides = true;
  // The sites, by their generators, or the camp, that may show in part at the view's edge, where the view has
  // no room for them beside the site that it is for, whole.
  std::vector<const char*> Beside = {};
  // Done to the game after the first script, as what a player comes to by the tutorials.
  void (*Prepare)(Tools::Session&) = nullptr;

  friend void PrintTo(const ChosenView& each, std::ostream* out) { *out << each.Name; }
};

class ChosenViews : public GameTest, public SiteControls, public testing::WithParamInterface<ChosenView> {
 protected:
  ChosenViews() {
    Game.Options.ScreenSize = GetParam().Screen.Size;
    Game.Options.Notch = GetParam().Screen.Notch;
    for (size_t each = 0; each < GetParam().Scripts.size(); ++each) {
      Play(GetParam().Scripts[each]);
      if (each == 0 && GetParam().Prepare) GetParam().Prepare(Game);
    }
  }
};

TEST_P(ChosenViews, ShowEachSiteWholeOrNotAtAll) {
  const auto beside = [](const std::string& name) { return Contains(GetParam().Beside, name); };
  if (GetParam().Whole) {
    for (const std::string& site : Sites())
      if (!beside(site)) EXPECT_THAT(PartsShownInPart(site), testing::IsEmpty()) << site;
    if (!beside("camp")) EXPECT_THAT(PartsOfTheCampInPart(), testing::IsEmpty()) << "camp";
  }
  if (GetParam().For) {
    const std::string site = Named(GetParam().For);
    EXPECT_THAT(PartsUnderTheBars(site), testing::IsEmpty()) << GetParam().For;
    EXPECT_THAT(BuildingFaultsOf(site), testing::IsEmpty()) << GetParam().For;
    const bool owned = Control(site, "Owned")->IsActiveInHierarchy();
    for (const char* name : owned ? std::vector{"Building", "Runner", "LevelUp"} : std::vector{"Pay", "Run"})
      EXPECT_TRUE(IsClear(Control(site, name))) << GetParam().For << " " << name;
  }
  if (GetParam().ClearOfTheSides) {
    std::vector<std::string> cut = OverlaysCutBySides();
    std::erase_if(cut, beside);
    EXPECT_THAT(cut, testing::IsEmpty());
  }
}

// The Clover Isles, with the Clover Apiary and the Windmill bought, where the reveal of the Windmill frames
// the Trout Fishery's card above it. At 9:21 the Wool Weavery's name above the Fishery lies wholly under the
// task strip's backing, where it showed between the task cards and below them: the island shows there, and
// the Fishery stands a step nearer the Windmill, so the Weavery's name and the Fishery's card fit on either
// side of the cards' edge.
constexpr const char* CLOVER_WINDMILL =
    "include common/arrive.play\nisland go 2\nwait 6\nisland points 100000000\n"
    "tap Site_1/Pay\nuntil visible Site_1/Unlocked\nwait 3\ntap Site_2/Pay\nuntil visible "
    "Site_2/Unlocked\nwait 4";
// Or a race lost on the Trout Fishery, left by the back key. The view of the Windmill's reveal leaves the
// Fishery's building under the task cards' pointers, so the Fishery is framed whole; at 9:21 that leaves the
// camp's bubble at the foot of the view in part under the flag and the calendar.
constexpr const char* TROUT_LOST =
    "tap Site_3/Run\nuntil visible RunSetupDialog\ntap Pool/RunRunnerGridItem\ntap RunSetupDialog/RunButton\n"
    "until visible GameOverDialog/Retry 120\nwait 1\nback\nuntil gone RunDialog\nwait 2";
// Then the Trout Fishery bought, whose reveal frames the Wool Weavery's card above it.
constexpr const char* TROUT_BOUGHT = "tap Site_3/Pay\nuntil visible Site_3/Unlocked\nwait 4";
// Then a race lost on the Wool Weavery, left by the back key. The Fishery's reveal leaves the Weavery's
// building under the task cards, so the Weavery is framed whole; at 9:16 that leaves the Windmill's coin and
// plate at the foot of the view in part under the calendar and the bottom bar.
constexpr const char* WEAVERY_LOST =
    "tap Site_4/Run\nuntil visible RunSetupDialog\ntap Pool/RunRunnerGridItem\ntap RunSetupDialog/RunButton\n"
    "until visible GameOverDialog/Retry 120\nwait 1\nback\nuntil gone RunDialog\nwait 2";

// Instead, the Clover Apiary staffed and a round of coffee running, whose timer shows above the camp's
// bubble. The Windmill's card lies clear below the task cards, beside the task pointer's room but not under
// it.
constexpr const char* CLOVER_COFFEE =
    "include common/arrive.play\nisland go 2\nwait 6\nisland points 100000000\n"
    "tap Site_1/Pay\nuntil visible Site_1/Unlocked\nwait 3\n"
    "tap until Post/Wren_Tallow 20 OfType/Wren_Tallow Site_1/Runner\ntap SitePopupDialog/Close\nwait 1\n"
    "tap CoffeeStandGridItem/Coffee\nuntil visible AdMultiplierDialog/Watch\ntap AdMultiplierDialog/Watch\n"
    "wait 40\ntap AdMultiplierDialog/Close\nuntil gone AdMultiplierDialog\nwait 2";
// Then the Windmill's race set-up left by the back key. The view that it was opened from shows the Windmill's
// card clear but its building under the task cards, so the Windmill is framed whole; at 9:16 there is then no
// room for the camp below it, whose bubble lies in part under the offer's badge, and the Trout Fishery's name
// peeks out between the task cards.
constexpr const char* WINDMILL_SET_UP_LEFT =
    "tap Site_2/Run\nuntil visible RunSetupDialog\nwait 1\nback\nuntil gone RunSetupDialog\nwait 2";

// Millpond Isle, the third island, with a crew trained on a later island so well that it wins every race.
constexpr const char* MILLPOND =
    "include common/arrive.play\nisland go 12\nisland fill 1\nisland train 20\nisland go 3\nwait 6";
// The race for the Wool Weavery won, which points the next task at the Pottery Kiln's card. At 9:21 the name
// of the site above the Weavery lies under the task strip's backing, where it showed below the first task
// card.
constexpr const char* MILLPOND_WEAVERY_WON =
    "tap Site_1/Run\nuntil visible RunSetupDialog\ntap Pool/RunRunnerGridItem[0]\ntap "
    "Pool/RunRunnerGridItem[1]\n"
    "tap Pool/RunRunnerGridItem[2]\ntap RunSetupDialog/RunButton\nuntil visible GameOverDialog/Claim "
    "120\nwait 1\n"
    "tap GameOverDialog/Claim\nuntil gone RunDialog\nwait 3";

// Then the island dragged to the Kiln, and its race won by the same team. The view of the Kiln shows the
// sites beyond the task strip in part under it, and is held only to leave the Wool Weavery, out of view on
// the left, not cut by a side of the screen.
constexpr const char* MILLPOND_KILN_WON =
    "drag 450 600 150 600 1\nwait 1\ntap Site_2/Run\nuntil visible RunSetupDialog\nwait 1\n"
    "tap RunSetupDialog/RunButton\nuntil visible GameOverDialog/Claim 120\nwait 1\n"
    "tap GameOverDialog/Claim\nuntil gone RunDialog\nwait 3";

// The mid-game save with a crew that wins every race: the race for the Wool Weavery won and claimed. The view
// that comes back frames the Weavery whole, with the Trout Fishery whole beside it, and at 9:21 every other
// site whole or out of view. At 9:16 no view at the farthest zoom has room for that: with the Fishery's plate
// above the calendar, the Clover Apiary's coin below the Weavery peeks out under Max, 40 pixels short of
// lying wholly under the bottom bar, and the Pottery Kiln's card on the left is cut by the side of the
// screen, 35 pixels short of lying wholly off it, where a view further left puts the Fishery under the
// offer's badge. Then the island dragged to the Pottery Kiln, which can be unlocked, and its race set-up left
// by the back key. The view that frames the Kiln shows its building clear of the task cards, where it lay
// half under them above the Kiln's card. The Wool Weavery, beyond the Trout Fishery on its right, may be cut
// by the right side of the screen.
constexpr const char* MIDGAME_WEAVERY_WON =
    "include common/midgame.play\nwait 1\nisland train 150\nwait 1\ntap Site_4/Run\n"
    "until visible RunSetupDialog\ntap Pool/RunRunnerGridItem[0]\ntap Pool/RunRunnerGridItem[1]\n"
    "tap Pool/RunRunnerGridItem[2]\ntap RunSetupDialog/RunButton\n"
    "until visible GameOverDialog/Claim 120\nwait 1\ntap GameOverDialog/Claim\nuntil gone RunDialog\nwait 3";
constexpr const char* KILN_SET_UP_LEFT =
    "drag 150 500 450 500 1\nwait 1\ntap Site_5/Run\nuntil visible RunSetupDialog\nwait 1\nback\n"
    "until gone RunSetupDialog\nwait 2";
// Then the Runners tab and back to the island, which comes back to that view.
constexpr const char* TABS_SWITCHED = "tap BottomBar/Runners\nwait 1\ntap BottomBar/Expedition\nwait 2";
// Or, from the mid-game save's first view, the Wool Weavery's race set-up left by the back key: the view that
// comes back shows the Weavery's building clear of the task cards, where it lay half under them above its
// card.
constexpr const char* WEAVERY_SET_UP_LEFT =
    "tap Site_4/Run\nuntil visible RunSetupDialog\nwait 1\nback\nuntil gone RunSetupDialog\nwait 2";

// The Clover Isles, with the Clover Apiary staffed at its fifth level and the Windmill bought, where the
// parcels' tutorial begins.
constexpr const char* CLOVER_PARCELS_DUE =
    "include common/arrive.play\nisland go 2\nwait 6\nisland points 100000000\n"
    "tap Site_1/Pay\nuntil visible Site_1/Unlocked\nwait 3\n"
    "tap until Post/Wren_Tallow 20 OfType/Wren_Tallow Site_1/Runner\ntap SitePopupDialog/Close\n"
    "tap Site_1/LevelUp\nwait 1\n"
    "tap Site_2/Pay\nuntil visible Site_2/Unlocked\nwait 3";
constexpr const char* PARCELS = "AdChest";
// As for a player who has come so far by the tutorials, the parcels' tutorial is the one to come.
void StartTheParcels(Tools::Session& game) {
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  tutorials.GetTutorial(PARCELS)->LoadTutorialProgress({PARCELS, 0});
  tutorials.UpdateTutorialProgress(PARCELS, 0);
  tutorials.SaveTutorialProgress();
  game.Memory.erase("tutorials done");
}
constexpr const char* RELAUNCHED =
    "relaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone LoadingScreen/Background\nwait 1";
// The tutorial played through: its step turns the camera to the sky above the Windmill for the balloon, and
// its end brings the site of the current task, the Apiary, back into view, at 9:21 with the Windmill whole
// above it. At 9:16 the two whole take 536 pixels from the Apiary's plate to the Windmill's coin, where the
// room between the task cards' pointers and the controls at the foot of the screen is 523, and the Windmill
// cannot lie wholly under the task strip either, so the view shows its coin under the first card's pointer.
constexpr const char* PARCELS_PLAYED =
    "tap until CatchParcel/Wrist 60 SpeechBox/Continue\nwait 1\ntap hand\n"
    "until gone ChestAdHocGridItem\ntap through ChestAnimation/Tap\nuntil gone TutorialPanels 20\nwait 2";

INSTANTIATE_TEST_SUITE_P(
    Campaign, ChosenViews,
    testing::Values(
        ChosenView{"CloverWindmill_9x16", USUAL, {CLOVER_WINDMILL}},
        ChosenView{"CloverWindmill_9x21", TALL, {CLOVER_WINDMILL}},
        ChosenView{"CloverTroutLost_9x16", USUAL, {CLOVER_WINDMILL, TROUT_LOST}},
        ChosenView{"CloverTroutLost_9x21",
                   TALL,
                   {CLOVER_WINDMILL, TROUT_LOST},
                   true,
                   "Trout Fishery",
                   true,
                   {"camp"}},
        ChosenView{"CloverTrout_9x16", USUAL, {CLOVER_WINDMILL, TROUT_BOUGHT}},
        ChosenView{"CloverWindmillSetUpLeft_9x16",
                   USUAL,
                   {CLOVER_COFFEE, WINDMILL_SET_UP_LEFT},
                   true,
                   "Windmill",
                   true,
                   {"Expedition2_3", "camp"}},
        ChosenView{"CloverWindmillSetUpLeft_9x21", TALL, {CLOVER_COFFEE, WINDMILL_SET_UP_LEFT}},
        ChosenView{"CloverTrout_9x21", TALL, {CLOVER_WINDMILL, TROUT_BOUGHT}},
        ChosenView{"CloverWeaveryLost_9x16",
                   USUAL,
                   {CLOVER_WINDMILL, TROUT_BOUGHT, WEAVERY_LOST},
                   true,
                   "Wool Weavery",
                   true,
                   {"Expedition2_2"}},
        ChosenView{"CloverWeaveryLost_9x21", TALL, {CLOVER_WINDMILL, TROUT_BOUGHT, WEAVERY_LOST}},
        ChosenView{"MillpondWeaveryWon_9x16", USUAL, {MILLPOND, MILLPOND_WEAVERY_WON}},
        ChosenView{"MillpondWeaveryWon_9x21", TALL, {MILLPOND, MILLPOND_WEAVERY_WON}},
        ChosenView{"MillpondKilnWon_9x16", USUAL, {MILLPOND, MILLPOND_WEAVERY_WON, MILLPOND_KILN_WON}, false},
        ChosenView{"MidgameKilnSetUpLeft_9x16",
                   USUAL,
                   {MIDGAME_WEAVERY_WON, KILN_SET_UP_LEFT},
                   false,
                   "Pottery Kiln",
                   false},
        ChosenView{"MidgameKilnSetUpLeft_9x21",
                   TALL,
                   {MIDGAME_WEAVERY_WON, KILN_SET_UP_LEFT},
                   false,
                   "Pottery Kiln",
                   false},
        ChosenView{"MidgameKilnSetUpLeftTabs_9x16",
                   USUAL,
                   {MIDGAME_WEAVERY_WON, KILN_SET_UP_LEFT, TABS_SWITCHED},
                   false,
                   "Pottery Kiln",
                   false},
        ChosenView{
            "MidgameWeaverySetUpLeft_9x16", USUAL, {MIDGAME, WEAVERY_SET_UP_LEFT}, false, "Wool Weavery"},
        ChosenView{
            "MidgameWeaverySetUpLeft_9x21", TALL, {MIDGAME, WEAVERY_SET_UP_LEFT}, false, "Wool Weavery"},
        ChosenView{"MidgameWeaverySetUpLeftTabs_9x16",
                   USUAL,
                   {MIDGAME, WEAVERY_SET_UP_LEFT, TABS_SWITCHED},
                   false,
                   "Wool Weavery"},
        ChosenView{"MidgameWeaveryWon_9x16",
                   USUAL,
                   {MIDGAME_WEAVERY_WON},
                   true,
                   "Wool Weavery",
                   true,
                   {"Expedition6_1", "Expedition6_5"}},
        ChosenView{"MidgameWeaveryWon_9x21", TALL, {MIDGAME_WEAVERY_WON}, true, "Wool Weavery"},
        ChosenView{"CloverParcels_9x21",
                   TALL,
                   {CLOVER_PARCELS_DUE, RELAUNCHED, PARCELS_PLAYED},
                   true,
                   "Clover Apiary",
                   true,
                   {},
                   StartTheParcels}),
    [](const auto& info) { return std::string(info.param.Name); });

// The parcels' tutorial on the Clover Isles, which begins at the Clover Apiary's fifth level, when the Apiary
// and the Windmill are owned: its step turns the camera to the sky above the Windmill for the balloon, and
// its end brings the site of the current task, the Apiary, back into a view that frames it clear of the bars.
class ParcelTutorial : public GameTest, public SiteControls, public testing::WithParamInterface<Shape> {
 protected:
  ParcelTutorial() {
    Game.Options.ScreenSize = GetParam().Size;
    Game.Options.Notch = GetParam().Notch;
    Play(CLOVER_PARCELS_DUE);
    StartTheParcels(Game);
    Play(RELAUNCHED);
  }
};

TEST_P(ParcelTutorial, EndsOnAViewOfTheSiteOfTheTask) {
  ASSERT_FALSE(IsTutorialCompleted(PARCELS));
  Play(PARCELS_PLAYED);
  ASSERT_TRUE(IsTutorialCompleted(PARCELS));
  const std::string apiary = Named("Clover Apiary");
  ASSERT_EQ(Controller().SiteInFocus(), apiary);
  EXPECT_THAT(CoveredControlsOf(apiary), testing::IsEmpty());
  EXPECT_THAT(PartsShownInPart(apiary), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, ParcelTutorial, testing::Values(USUAL, TALL),
                         [](const auto& info) { return std::string(info.param.Name); });

// The return from a lost race on the mid-game save's Wool Weavery, to which the player has moved the island
// before the race: a view that leaves all of every overlay that shows, and the Weavery's building, clear of
// the bars and the sides comes back as it was, and any other gives way to the view that frames the raced site
// whole, its building too. That view leaves the camp below it whole or out of view, and each owned site clear
// of the bars or out of view, but at 9:16 the Clover Apiary: the Weavery whole leaves no room for all of the
// Apiary below it, whose plate then lies under the bottom bar. Neither view leaves an overlay cut by a side
// of the screen, the Pottery Kiln's name on the left included.
struct RaceReturn {
  const char* Name;
  Shape Screen;
  float Zoom;
  // Where the middle of the site's Run button is put, as shares of the screen's width and height from its top
  // left corner.
  Vec2 Aim;
  bool Kept;
  // Where it is not kept, the owned site that may lie in part under a bar at the view's edge.
  const char* Beside = nullptr;

  friend void PrintTo(const RaceReturn& each, std::ostream* out) { *out << each.Name; }
};

class ReturnFromARace : public GameTest, public SiteControls, public testing::WithParamInterface<RaceReturn> {
 protected:
  ReturnFromARace() {
    Game.Options.ScreenSize = GetParam().Screen.Size;
    Game.Options.Notch = GetParam().Screen.Notch;
    Play(MIDGAME);
  }

  // As a finger would, from the site in the middle of the screen at the zoom.
  void MoveTheIsland(const std::string& site) {
    const Ref<Node> building = ExpeditionDialog::Instance->GetBuilding(site)->GetNode();
    Controller().TargetCamera->GetNode()->SetPosition(
        Controller().CentredPosition(building, GetParam().Zoom));
    Controller().Drag(Vec2(0));
    Game.Step();
    const Ref<Node> run = Control(site, "Run");
    // The screen's y counts from the bottom.
    const Vec2 goal = Vec2(GetParam().Aim.x, 1 - GetParam().Aim.y) * Screen::Size();
    for (int step = 0; step < STEPS_TO_AIM; ++step) {
      const Vec2 miss = goal - Tools::ScreenView().CentreOf(run);
      if (glm::length(miss) < CLOSE_ENOUGH) break;
      Controller().Drag(-miss / Canvas::ScaleFactor());
      Game.Step();
    }
    Play("wait 1");
  }
};

TEST_P(ReturnFromARace, KeepsTheViewOnlyWhereAllOfItIsClearOfTheBars) {
  const std::string site = Named("Wool Weavery");
  MoveTheIsland(site);
  const Vec3 left = Controller().TargetCamera->GetNode()->Position();
  std::vector<std::string> before = FaultsOfAll();
  for (const std::string& fault : BuildingFaultsOf(site)) before.push_back(site + ": " + fault);
  if (GetParam().Kept) {
    ASSERT_THAT(before, testing::IsEmpty()) << "before the race";
  } else {
    ASSERT_THAT(before, testing::Not(testing::IsEmpty())) << "before the race";
  }
  Play(
      "tap Site_4/Run\nuntil visible RunSetupDialog\n"
      "tap Pool/RunRunnerGridItem[0]\ntap Pool/RunRunnerGridItem[1]\ntap Pool/RunRunnerGridItem[2]\n"
      "tap RunSetupDialog/RunButton\nuntil visible GameOverDialog/Retry 120\nwait 1\n"
      "back\nuntil gone RunDialog\nwait 1");
  const Vec3 back = Controller().TargetCamera->GetNode()->Position();
  EXPECT_THAT(PartsOfTheCampInPart(), testing::IsEmpty()) << "camp";
  EXPECT_THAT(OverlaysCutBySides(), testing::IsEmpty());
  if (GetParam().Kept) {
    EXPECT_LT(glm::distance(back, left), 0.01f);
  } else {
    EXPECT_THAT(FaultsOf(site), testing::IsEmpty());
    EXPECT_THAT(BuildingFaultsOf(site), testing::IsEmpty());
    for (const char* owned : {"Clover Apiary", "Trout Fishery", "Windmill"}) {
      if (GetParam().Beside && std::string(GetParam().Beside) == owned) continue;
      EXPECT_THAT(FaultsInView(Named(owned)), testing::IsEmpty()) << owned;
    }
    const Ref<Node> building = ExpeditionDialog::Instance->GetBuilding(site)->GetNode();
    EXPECT_LT(glm::distance(back, Controller().FramedPosition(building)), 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, ReturnFromARace,
    testing::Values(RaceReturn{"CutBySide_9x16", USUAL, 0, Vec2(1.0f, 0.5f), false, "Clover Apiary"},
                    RaceReturn{"CutBySide_9x21", TALL, 0, Vec2(1.0f, 0.5f), false},
                    RaceReturn{"UnderTheTasks_9x16", USUAL, 0, Vec2(0.6f, 0.2f), false, "Clover Apiary"},
                    RaceReturn{"UnderTheTasks_9x21", TALL, 0, Vec2(0.6f, 0.2f), false},
                    RaceReturn{"UnderTheControls_9x16", USUAL, 0, Vec2(0.75f, 0.82f), false, "Clover Apiary"},
                    RaceReturn{"UnderTheControls_9x21", TALL, 0, Vec2(0.75f, 0.86f), false},
                    RaceReturn{"OthersUnderTheBars_9x16", USUAL, 0, Vec2(0.91f, 0.29f), false,
                               "Clover Apiary"},
                    RaceReturn{"OthersUnderTheBars_9x21", TALL, 0, Vec2(0.91f, 0.25f), false},
                    RaceReturn{"CampUnderTheControls_9x21", TALL, 0, Vec2(0.72f, 0.39f), false},
                    RaceReturn{"Clear_9x16", USUAL, 1, Vec2(0.5f, 0.65f), true},
                    RaceReturn{"Clear_9x21", TALL, 1, Vec2(0.5f, 0.65f), true}),
    [](const auto& info) { return std::string(info.param.Name); });

// Islands whose first view, with every site owned and staffed, leaves no site cut by a side of the screen,
// as a view among those that frame as many sites does.
class ClearOfTheSides : public IslandFraming {};

TEST_P(ClearOfTheSides, OpensWithNoSiteCutByASideOfTheScreen) {
  EXPECT_THAT(OverlaysCutBySides(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, ClearOfTheSides,
                         testing::Values(std::tuple(14, USUAL), std::tuple(16, USUAL), std::tuple(14, TALL)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name);
                         });

// Centrings on a site that keep it from the sides of the screen by the interface's margin, where a view that
// frames as much of the others as well leaves room for it.
class MarginFromTheSides : public IslandOpenedAfresh,
                           public SiteControls,
                           public testing::WithParamInterface<std::tuple<int, Shape, const char*>> {
 protected:
  MarginFromTheSides() {
    const auto& [expedition, shape, site] = GetParam();
    OpenAfresh(shape, fmt::format("island go {}\nisland fill 5", expedition));
  }
};

TEST_P(MarginFromTheSides, CentringOnTheSiteKeepsItFromTheSides) {
  const std::string site = std::get<2>(GetParam());
  Controller().CenterOn(ExpeditionDialog::Instance->GetBuilding(site)->GetNode(), false,
                        ExpeditionCameraController::BY_DISTANCE, 0);
  Game.Step();
  EXPECT_THAT(CoveredControlsOf(site), testing::IsEmpty());
  EXPECT_THAT(PartsNearTheSides(site), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Campaign, MarginFromTheSides,
                         testing::Values(std::tuple(2, USUAL, "Expedition2_4"),
                                         std::tuple(6, USUAL, "Expedition6_5")),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name);
                         });

INSTANTIATE_TEST_SUITE_P(Campaign, IslandFraming,
                         testing::Combine(testing::Range(1, 17), testing::Values(USUAL, TALL)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).Name);
                         });

}  // namespace
}  // namespace Zund

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/navigation_surface.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/bars/user_level_label.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/chest/floating_chest.h"
#include "game/expeditions/chest/floating_chest_camera.h"
#include "game/expeditions/intro/end_expedition_dialog.h"
#include "game/expeditions/intro/expedition_intro_dialog.h"
#include "game/expeditions/rules/expedition_sites_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/scene/floating_island.h"
#include "game/liveops/ads/coffee_stand_grid_item.h"
#include "game/liveops/chest/chest_ad_hoc_grid_item.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/widgets/ui_pointer.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/timer_label.h"
#include "tests/game/expeditions/island_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

class ExpeditionScreen : public IslandTest {
 protected:
  static std::vector<Vec3> PlantPlaces() {
    std::vector<Vec3> places;
    for (const Ref<Node>& plant : Dialog().Vegetation()) places.push_back(plant->Position());
    return places;
  }

  // Puts the chest at that point of the screen, at its own depth.
  static void SetChestDownAt(Vec2 point) {
    const Camera& camera = *Dialog().ExpeditionCamera;
    const Ref<Node> chest = Dialog().Chest()->GetNode();
    const float depth = camera.WorldToScreen(chest->Position()).z;
    chest->SetPosition(camera.ScreenToWorld(Vec3(point, depth)));
  }

  // Brings the middle of the locked site's name to a point, in screen pixels from the bottom left. The camera
  // never turns: moved by the distance between two points at the site's depth, it moves the name by as much
  // on the screen.
  void BringTheLockedNameTo(Vec2 at) {
    const Ref<Node> locked = Overlay(3).LockedLabelContainer;
    const Camera& lens = *Dialog().ExpeditionCamera;
    const Ref<Node> eye = ExpeditionCameraController::Instance->TargetCamera->GetNode();
    const float depth = lens.WorldToScreen(Building(3).GetNode()->Position()).z;
    for (int pass = 0; pass < 3; ++pass) {
      const Vec3 name = lens.ScreenToWorld(Vec3(ScreenRectOf(*locked).Center(), depth));
      const Vec3 there = lens.ScreenToWorld(Vec3(at, depth));
      eye->SetPosition(eye->Position() + name - there);
      Game.Step();
    }
    ASSERT_LT(glm::distance(ScreenRectOf(*locked).Center(), at), 4);
  }

  // Taps the locked site's name, for the tooltip that says what opens the site.
  void TapTheLockedName() {
    const Vec2 point = ScreenRectOf(*Overlay(3).LockedLabelContainer).Center();
    Input::FeedTouchDown(0, point);
    Game.Step();
    Input::FeedTouchUp(0, point);
    Play(R"(until text TooltipController/Text "The Oak Lookout opens once the Apple Orchard is unlocked."
            wait 0.3
            expect tidy)");
  }

  Ref<EndExpeditionDialog> OpenEndPanel() {
    PanelsEvents::ShowPanel(
        "EndExpeditionDialog", PanelBehavior::KeepActive, {},
        [](Ref<PanelGameObject> panel) { panel->Get<EndExpeditionDialog>()->Populate(); });
    Play("until enabled EndExpeditionDialog/Confirm");
    return Scenes::FindFirst<EndExpeditionDialog>();
  }

  // With everything out that comes and goes, and as far as the task panel lets the player see them.
  static void ExpectOverlaysApart() {
    const Rect belowTasks{{0, 0}, Screen::Size() - Vec2(0, 440 * Canvas::ScaleFactor())};
    const Ref<Node> overlays = Dialog().ExpeditionSiteGridItemsContainer->GetNode();
    for (const Ref<Node>& overlay : overlays->Children()) {
      for (const char* name : {"Collect", "Timer"}) {
        if (const Ref<Node> piece = overlay->FindDeep(name)) piece->SetActive(true);
      }
    }
    const Tools::ScreenView view;
    std::vector<std::tuple<int, const char*, Rect>> pieces;
    for (int i = 0; i < overlays->ChildCount(); ++i) {
      for (const char* name : {"Plate", "Cycle", "Collect", "Offer", "Locked", "Coffee", "Timer"}) {
        const Ref<Node> piece = overlays->Child(i)->FindDeep(name);
        const std::optional<Rect> drawn = piece ? view.DrawnRect(piece) : std::nullopt;
        if (drawn && drawn->Overlaps(belowTasks)) pieces.emplace_back(i + 1, name, *drawn);
      }
    }
    ASSERT_FALSE(pieces.empty());
    for (const auto& [overlay, name, rect] : pieces) {
      for (const auto& [other, otherName, otherRect] : pieces) {
        EXPECT_FALSE(overlay < other && rect.Overlaps(otherRect))
            << name << " of overlay " << overlay << " and " << otherName << " of " << other;
      }
    }
  }

  // The names under a panel's reward slots, in the order in which they stand on the screen.
  static std::vector<std::string> RewardsFromTheLeft(const std::string& panel) {
    const Tools::ScreenView view;
    std::vector<std::pair<float, std::string>> slots;
    for (const char* slot : {"Reward1", "Reward2", "Reward3"}) {
      for (const Ref<Node>& name : view.FindAll(panel + "/" + slot + "/Name"))
        slots.emplace_back(view.CentreOf(name).x, name->Get<Label>()->GetText());
    }
    std::ranges::sort(slots);
    std::vector<std::string> names;
    for (const auto& [x, name] : slots) names.push_back(name);
    return names;
  }

  void LookAt(const Ref<Node>& place) {
    ExpeditionCameraController::Instance->CenterOn(place, false, 0, 0);
    Game.Step();
  }
};

TEST_F(ExpeditionScreen, OnEveryIslandEachSiteCanBeCentredClearOfTheBarsAndNoOverlayCoversAnother) {
  for (int id = 1; id <= Count(ExpeditionsManager::Instance->Expeditions); ++id) {
    // The shortest and the tallest of screens take turns.
    Game.Options.ScreenSize.y = id % 2 == 0 ? 1260 : 960;
    Play(fmt::format("island go {}\nwait 0.5", id));
    const int sites = Count(ExpeditionsManager::Instance->GetExpeditionSiteModels());
    for (int site = 1; site <= sites; ++site) {
      SCOPED_TRACE("While " + Site(site).Generator + " is on offer");
      Overlay(site).ForceRefresh();
      LookAt(Building(site).GetNode());
      ExpectOverlaysApart();
      RaiseTo(site, 30);
    }
    for (int site = 1; site <= sites; ++site) {
      SCOPED_TRACE("Centred on " + Site(site).Generator);
      LookAt(Building(site).GetNode());
      EXPECT_TRUE(IsInClearView(site));
      ExpectOverlaysApart();
    }
  }
}

// Where a site's coin comes up, which the floating chest and a tutorial's note keep off: the ring of its
// cycle with the time under it while the haul is on its way, and the coin with its amount once it is ready.
TEST_F(ExpeditionScreen, ASitesCoinSlotHoldsItsTimeAndItsCoinsAmount) {
  Play("island fill 1\nwait 0.2");
  const ExpeditionSiteGridItem& site = Overlay(1);
  const Ref<Node> sign = site.GetNode()->FindDeep("Production/Sign");
  ASSERT_TRUE(sign);
  const auto slot = [&] {
    const std::optional<Rect> own = site.CoinSlot();
    EXPECT_TRUE(own);
    return own.value_or(Rect{});
  };
  const auto encloses = [](const Rect& outer, const Rect& inner) {
    return outer.Min.x <= inner.Min.x + 0.5f && outer.Min.y <= inner.Min.y + 0.5f &&
           outer.Max.x >= inner.Max.x - 0.5f && outer.Max.y >= inner.Max.y - 0.5f;
  };
  Play("tap Site_1/Collect\nwait 0.1");
  EXPECT_TRUE(encloses(slot(), ScreenRectOf(*sign->FindDeep("Cycle/Yield"))));
  Play("until visible Site_1/Collect 10");
  EXPECT_TRUE(encloses(slot(), ScreenRectOf(*sign->Find("Collect"))));
  EXPECT_TRUE(encloses(slot(), ScreenRectOf(*sign->FindDeep("Tag/Amount"))));
}

TEST_F(ExpeditionScreen, ARebuildKeepsThePlantsAndTheOnePlaceholderOfAnUnusedAnchor) {
  const std::vector<Vec3> plants = PlantPlaces();
  ASSERT_GT(plants.size(), 20);
  Dialog().Refresh();
  Play("wait 0.2");
  EXPECT_EQ(PlantPlaces(), plants);
  ASSERT_EQ(Island().Anchor(0)->ChildCount(), 1);
  EXPECT_THAT(Island().Anchor(0)->Child(0)->Name(), testing::StartsWith("GhostBuilding_"));
}

TEST_F(ExpeditionScreen, OnlyAnOwnedSiteKeepsPlantsAwayAndTreesOutOfItsLineOfSight) {
  const Vec3 anchor = Building(3).GetNode()->Position();
  Vec3 inFront = anchor - MainCanvas::Instance->UICamera->GetNode()->Forward() * 11.0f;
  inFront.y = anchor.y;
  EXPECT_FALSE(Dialog().OclussionTest(Island(), anchor, false));
  EXPECT_FALSE(Dialog().OclussionTest(Island(), inFront, true));

  RaiseTo(3, 1);
  EXPECT_TRUE(Dialog().OclussionTest(Island(), anchor + Vec3(2, 0, 0), false));
  EXPECT_TRUE(Dialog().OclussionTest(Island(), Building(3).PropPosition(0), false));
  EXPECT_TRUE(Dialog().OclussionTest(Island(), inFront, true));
  EXPECT_FALSE(Dialog().OclussionTest(Island(), inFront, false));
  Play("wait 0.2");
  for (const Vec3 plant : PlantPlaces()) EXPECT_FALSE(Dialog().OclussionTest(Island(), plant, false));
}

TEST_F(ExpeditionScreen, AnIslandWithoutGroundStaysBare) {
  Scenes::FindFirst<NavigationSurface>()->SetEnabled(false);
  Dialog().RegenerateVegetation();
  EXPECT_THAT(Dialog().Vegetation(), testing::IsEmpty());
}

TEST_F(ExpeditionScreen, ASiteWonInARunIsPresentedOnce) {
  ExpeditionSitesManager::Instance->UnlockSiteByRunning(nullptr, Site(2).Generator);
  Dialog().Refresh();
  Play("until visible Site_2/Unlocked 1\nuntil gone Site_2/Unlocked 5");
  EXPECT_TRUE(IsInClearView(2));
  Dialog().Refresh();
  Play("wait 1\nexpect gone Unlocked");
}

TEST_F(ExpeditionScreen, ChestsComeFromTheSecondIslandOnceSomeoneWorksAndOneThatDriftsOffIsTheLast) {
  Play("island fill 1\nwait 200");
  EXPECT_FALSE(Dialog().Chest());
  Play("island go 2\nwait 200");
  EXPECT_FALSE(Dialog().Chest());

  Play("island fill 1");
  RunUntil([] { return bool(Dialog().Chest()); }, 200);
  EXPECT_TRUE(FloatingChestCamera::Instance->IsActiveSelf());
  RunUntil([] { return !Dialog().Chest(); }, 200);
  Play("wait 200\nexpect gone OffScreenPointer");
  EXPECT_FALSE(Dialog().Chest());
  EXPECT_FALSE(FloatingChestCamera::Instance->IsActiveSelf());
}

// A locked button of the bar is a grey slab with a padlock that takes no press; what is not yet had, and
// looks like it might be tapped, says on a tap what it is and how it comes.
TEST_F(ExpeditionScreen, LockedThingsLookLockedOrSayHowTheyOpen) {
  Play(R"(expect disabled BottomBar/Map
          expect visible BottomBar/Map/Lock/Padlock
          tap Goal/Hint
          until text TooltipController/Text "The prize of this expedition. Claim tasks to fill the bar, then finish the expedition to take it."
          tap BottomBar/Artifacts
          until visible ArtifactSetGridItem
          tap ArtifactGridItem[0]/Missing
          until text TooltipController/Text "Yet to be found. The expeditions turn up artifacts piece by piece. It is yours once you chart Buttercup Cove.")");
}

// A site that cannot be unlocked yet answers a tap on its padlock or its building with the site to unlock
// first. Neither takes the touch from the island, which a drag from there still moves.
TEST_F(ExpeditionScreen, ALockedSiteSaysWhichSiteOpensIt) {
  // In the middle of the screen, where the island's first view may leave its building under the tasks.
  ExpeditionCameraController& camera = *ExpeditionCameraController::Instance;
  camera.TargetCamera->GetNode()->SetPosition(camera.CentredPosition(Building(3).GetNode(), 0));
  Game.Step();
  const Ref<Node> locked = Overlay(3).LockedLabelContainer;
  for (const Ref<Node>& tapped : {locked, locked->Find("Building")}) {
    SCOPED_TRACE(tapped->Name());
    Play("until gone TooltipController/Text 6");
    const Vec2 point = ScreenRectOf(*tapped).Center();
    Input::FeedTouchDown(0, point);
    Game.Step();
    Input::FeedTouchUp(0, point);
    Play(R"(until text TooltipController/Text "The Oak Lookout opens once the Apple Orchard is unlocked."
            expect tidy)");
    EXPECT_EQ(TooltipController::Instance->Reference(), locked);

    Play("until gone TooltipController/Text 6");
    const Vec3 camera = Dialog().ExpeditionCamera->GetNode()->Position();
    Input::FeedTouchDown(0, point);
    for (int step = 1; step <= 10; ++step) {
      Game.Step();
      Input::FeedTouchMove(0, point + Vec2(0, 8.0f * step));
    }
    Game.Step();
    Input::FeedTouchUp(0, point + Vec2(0, 80));
    Play("wait 0.5\nexpect gone TooltipController/Text");
    EXPECT_NE(Dialog().ExpeditionCamera->GetNode()->Position(), camera);
  }
}

// The tooltip of a locked site hangs below its name, and stands above it where below it would lie over the
// bars or the controls in the lower corners.
TEST_F(ExpeditionScreen, ALockedSitesTooltipKeepsClearOfTheBarsAndCorners) {
  const Vec2 size = Screen::Size();
  const float unit = Canvas::ScaleFactor();
  // The top of the controls in the lower corners, which stand over the bottom bar.
  float corners = 0;
  for (const Rect& area : ExpeditionCameraController::Instance->CoveredAreas()) {
    if (area.Max.y < size.y / 2) corners = std::max(corners, area.Max.y);
  }
  const Ref<Node> locked = Overlay(3).LockedLabelContainer;
  struct Place {
    const char* Name;
    Vec2 At;  // Of the name's middle, in screen pixels from the bottom left.
    bool Above;
  };
  const Place places[] = {
      {"in the middle of the island", size / 2.0f, false},
      {"just above the left corner's controls", {size.x / 4, corners + 40 * unit}, true},
      {"just above the right corner's controls", {size.x * 3 / 4, corners + 40 * unit}, true}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.Name);
    Play("until gone TooltipController/Text 6");
    BringTheLockedNameTo(place.At);
    TapTheLockedName();
    const Rect tooltip = ScreenRectOf(*TooltipController::Instance->Box());
    EXPECT_EQ(tooltip.Min.y > ScreenRectOf(*locked).Max.y, place.Above);
  }
}

// A locked site's tooltip keeps clear of the floating chest's pointer where it stands at the island's left
// edge beside the site's name: above the name where the pointer stands below it, and where above it would lie
// over the upper bar, aside, as far as its tail still points at the name. A pointer that comes to the edge
// while the tooltip shows steps aside from it.
TEST_F(ExpeditionScreen, ALockedSitesTooltipKeepsClearOfTheChestsPointer) {
  const Vec2 size = Screen::Size();
  const float unit = Canvas::ScaleFactor();
  const Ref<Node> locked = Overlay(3).LockedLabelContainer;
  struct Place {
    const char* Name;
    Vec2 At;      // Of the name's middle, in screen pixels from the bottom left.
    float Below;  // Of the chest, off the left, in units.
    bool Above;
    bool Later = false;  // The chest goes off once the tooltip shows.
  };
  const Place places[] = {
      {"in the middle, the pointer below the name", {size.x / 4, size.y / 2}, 60, true},
      {"in the middle, the pointer above the name", {size.x / 4, size.y / 2}, -60, false},
      {"below the upper bar, the pointer below the name", {size.x / 4, size.y - 520 * unit}, 120, false},
      {"in the middle, the pointer coming to the edge below the tooltip",
       {size.x / 4, size.y / 2},
       120,
       false,
       true}};
  Play("island chest minor\nwait 0.5");
  for (const Place& place : places) {
    SCOPED_TRACE(place.Name);
    Play("until gone TooltipController/Text 12");
    BringTheLockedNameTo(place.At);
    const auto chestOff = [&] {
      SetChestDownAt(Vec2(-200 * unit, place.At.y - place.Below * unit));
      Play("until visible OffScreenPointer 2\nwait 0.5");
    };
    if (place.Later) {
      SetChestDownAt(size * 0.75f);
      Play("until gone OffScreenPointer 2");
    } else {
      chestOff();
    }
    TapTheLockedName();
    if (place.Later) {
      chestOff();
      Play("expect tidy");
    }
    const Rect tooltip = ScreenRectOf(*TooltipController::Instance->Box());
    // Its tail, at the box's edge nearest the name, points at the name.
    const Ref<Node> tail = TooltipController::Instance->Box()->Find(place.Above ? "BottomTail" : "TopTail");
    const Rect name = ScreenRectOf(*locked);
    EXPECT_GT(ScreenRectOf(*tail).Center().x, name.Min.x);
    EXPECT_LT(ScreenRectOf(*tail).Center().x, name.Max.x);
    EXPECT_EQ(tooltip.Min.y > name.Max.y, place.Above);
  }
}

// A chest that drifts off shrinks away, and its pointer fades, over its last second, taking taps to the end.
TEST_F(ExpeditionScreen, AChestThatDriftsOffFadesBeforeItGoes) {
  Play("island go 2\nisland fill 1");
  RunUntil([] { return Dialog().Chest() && Dialog().Chest()->Presence() == 1; }, 400);
  const Ref<FloatingChest> chest = Dialog().Chest();
  const Ref<CanvasGroup> pointer = Scenes::FindFirst<UIPointer>()->Get<CanvasGroup>();
  RunUntil([&] { return chest->Presence() < 0.5f; }, 200);
  EXPECT_EQ(Dialog().Chest(), chest);
  EXPECT_LT(chest->GetNode()->Child(0)->LocalScale().x, 0.5f);
  if (pointer->Alpha() > 0) EXPECT_LT(pointer->Alpha(), 0.5f);
  RunUntil([] { return !Dialog().Chest(); }, 2);
}

// A large chest whose advert is closed early is lost with it, and the island's timer sends the next one.
TEST_F(ExpeditionScreen, AChestWhoseAdvertIsClosedEarlyIsLostAndTheNextOneComes) {
  Play(R"(island go 2
          island fill 1
          island chest major
          wait 1.5
          tap ChestAdHocGridItem/Chest
          until enabled AdHocDialog/Watch
          tap AdHocDialog/Watch
          wait 2
          back
          until gone AdHocDialog
          expect gone ChestAnimation)");
  EXPECT_FALSE(Dialog().Chest());
  RunUntil([] { return bool(Dialog().Chest()); }, 200);
}

// The rects of what the sites' overlays draw (cards, plates, names and buttons, enabled or not, and the
// coins) and of the island's other controls, and the worst overlap of one with the floating chest or its
// pointer, in units: what the chest covers can no longer be read or tapped.
class ChestOverControls : public ExpeditionScreen {
 protected:
  static float WorstCover() {
    const Tools::ScreenView view;
    std::vector<Rect> chest;
    for (const char* name :
         {"ChestAdHocGridItem/Chest", "ChestAdHocGridItem/Arrow/Bob", "OffScreenPointer"}) {
      for (const Ref<Node>& node : view.FindAll(name)) {
        if (const std::optional<Rect> drawn = view.DrawnRect(node)) chest.push_back(*drawn);
      }
    }
    float worst = 0;
    const auto cover = [&](const Rect& control) {
      for (const Rect& covering : chest) {
        const Vec2 overlap = glm::min(control.Max, covering.Max) - glm::max(control.Min, covering.Min);
        worst = std::max(worst, std::min(overlap.x, overlap.y) / Canvas::ScaleFactor());
      }
    };
    for (const Ref<Node>& overlay : Dialog().ExpeditionSiteGridItemsContainer->GetNode()->Children()) {
      if (overlay->Get<ChestAdHocGridItem>()) continue;
      ForEachControl(view, overlay, cover);
      if (overlay->Get<ExpeditionSiteGridItem>()) ForEachDrawing(view, overlay, cover);
    }
    // The income pill takes no taps, but what lies over it hides the rate.
    if (const Ref<Node> pill = view.Find("ExpeditionDialog/Rate")) cover(ScreenRectOf(*pill));
    return worst;
  }

  // The sites' plates and the locked sites' names in view, where a chest may come to rest.
  static std::vector<Ref<Node>> PlatesAndLockedNames() {
    const Tools::ScreenView view;
    std::vector<Ref<Node>> pieces = view.FindAll("Plate");
    std::ranges::copy(view.FindAll("Locked"), std::back_inserter(pieces));
    return pieces;
  }

  static void ForEachControl(const Tools::ScreenView& view, const Ref<Node>& node,
                             const std::function<void(const Rect&)>& visit) {
    if (!view.IsVisible(node)) return;
    // A site's coin takes taps when it is ready to be collected.
    if (EventSystem::ClickTarget(node) == node || node->Name() == "Cycle") visit(ScreenRectOf(*node));
    for (const Ref<Node>& child : node->Children()) ForEachControl(view, child, visit);
  }

  // Each graphic that shows something, a locked site's padlock and name or a disabled button as well.
  static void ForEachDrawing(const Tools::ScreenView& view, const Ref<Node>& node,
                             const std::function<void(const Rect&)>& visit) {
    if (!view.IsVisible(node)) return;
    const std::optional<Rect> drawn = view.DrawnRect(node);
    if (drawn && node->Get<Graphic>() && node->Get<Graphic>()->Alpha() > 0) visit(*drawn);
    for (const Ref<Node>& child : node->Children()) ForEachDrawing(view, child, visit);
  }

  // The longest time for which the chest, as it drifts across, covers a control by more than the layout
  // allows, sampled every quarter of a second.
  double LongestCover() {
    Dialog().AddAdHocChest();
    double longest = 0;
    double stretch = 0;
    while (Dialog().Chest()) {
      Play("wait 0.25");
      stretch = WorstCover() > ALLOWED_UNITS ? stretch + 0.25 : 0;
      longest = std::max(longest, stretch);
    }
    return longest;
  }

  // The fixture has arrived on the first island already, so the save takes a launch of its own.
  void ArriveOnTheMidgameIsland() { ArriveFrom("midgame", 6); }
  void ArriveFrom(const std::string& save, int island) {
    Play(fmt::format(
        "progress progress/{}.json\nrelaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone "
        "LoadingScreen/Background\nwait 1",
        save));
    ASSERT_EQ(ExpeditionsManager::Instance->CurrentExpedition, island);
  }

  static constexpr float ALLOWED_UNITS = 16;
};

// The chest that drifts across the mid-game and the late island, and its pointer, step aside from the sites'
// cards, plates, coins and runners, at both ends of the screens' range; the tutorial's chest is set down
// clear of them, and a chest that comes to rest on a site's plate or a locked site's name moves off it.
TEST_F(ChestOverControls, TheFloatingChestAndItsPointerKeepOffTheSitesOverlays) {
  for (const auto& [save, island] : {std::pair{"midgame", 6}, std::pair{"late", 15}}) {
    for (const float height : {960.0f, 1260.0f}) {
      SCOPED_TRACE(fmt::format("{} at 540x{}", save, height));
      Game.Options.ScreenSize.y = height;
      ArriveFrom(save, island);
      Play("island chest major\nwait 0.5");
      EXPECT_LE(WorstCover(), ALLOWED_UNITS);
      const std::vector<Ref<Node>> pieces = PlatesAndLockedNames();
      ASSERT_FALSE(pieces.empty());
      for (const Ref<Node>& piece : pieces) {
        SCOPED_TRACE("Set down on " + piece->Path());
        SetChestDownAt(ScreenRectOf(*piece).Center());
        Play("wait 0.5");
        EXPECT_LE(WorstCover(), ALLOWED_UNITS);
      }
      Dialog().PoolChest();
      // Stepping aside takes a few frames.
      EXPECT_LE(LongestCover(), 0.25);
    }
  }
}

// On the second island a yellow arrow bobs above the chest in view, and it keeps off the sites' overlays with
// the chest, wherever the chest comes to rest.
TEST_F(ChestOverControls, TheArrowOverTheSecondIslandsChestKeepsOffTheSitesOverlays) {
  for (const float height : {960.0f, 1260.0f}) {
    SCOPED_TRACE(fmt::format("at 540x{}", height));
    Game.Options.ScreenSize.y = height;
    Play("relaunch\nuntil visible ExpeditionDialog/Overlays\nuntil gone LoadingScreen/Background");
    Play("island go 2\nisland fill 10\nisland chest major\nwait 0.5");
    ASSERT_TRUE(Tools::ScreenView().IsVisible(Tools::ScreenView().Find("ChestAdHocGridItem/Arrow/Bob")));
    EXPECT_LE(WorstCover(), ALLOWED_UNITS);
    const std::vector<Ref<Node>> pieces = PlatesAndLockedNames();
    ASSERT_FALSE(pieces.empty());
    for (const Ref<Node>& piece : pieces) {
      // The arrow stands above the chest, so a chest just below the piece puts its arrow there.
      SCOPED_TRACE("Set down below " + piece->Path());
      SetChestDownAt(ScreenRectOf(*piece).Center() - Vec2(0, 150 * Canvas::ScaleFactor()));
      // A whole bob of the arrow.
      for (int step = 0; step < 4; ++step) {
        Play("wait 0.2");
        EXPECT_LE(WorstCover(), ALLOWED_UNITS);
      }
    }
  }
}

// With the island dragged so that the chest lies below the band, its pointer stands at the band's lower
// edge, where the income pill is; with the chest under the upper bar, it stands at the upper edge among the
// sites' plates and names. It steps aside from them as from a control, and where the island is dragged up so
// far that they crowd the whole edge, it stands further in, below them.
TEST_F(ChestOverControls, ThePointerAtTheEdgesKeepsOffTheIncomePillAndThePlates) {
  for (const float height : {960.0f, 1260.0f}) {
    SCOPED_TRACE(fmt::format("540x{}", height));
    Game.Options.ScreenSize.y = height;
    ArriveOnTheMidgameIsland();
    Play("island chest major\nwait 0.5");
    for (const float x : {200.0f, 270.0f, 340.0f}) {
      Play(fmt::format(
          "drag {0} 300 {0} {1} 0.5\ndrag {0} 300 {0} {1} 0.5\nuntil visible OffScreenPointer 2\nwait 1", x,
          height - 250));
      SCOPED_TRACE(fmt::format("dragged at x {}", x));
      EXPECT_LE(WorstCover(), ALLOWED_UNITS);
    }
    // The island is dragged up, bringing the lower sites' plates to the upper edge, at last all along it.
    for (const Vec2 drag : {Vec2(0, 0), Vec2(0, 300), Vec2(0, 400)}) {
      ArriveOnTheMidgameIsland();
      Play("island chest major\nwait 0.5");
      if (drag != Vec2(0)) {
        Play(fmt::format("drag 270 {0} {1} {2} 0.5\nwait 0.5", height - 250, 270 + drag.x,
                         height - 250 - drag.y));
      }
      for (float x = 60; x <= 480; x += 60) {
        SCOPED_TRACE(fmt::format("dragged by {} {}, the chest above the screen at x {}", drag.x, drag.y, x));
        SetChestDownAt(Vec2(x, height + 100));
        Play("wait 2");
        // Where the edge has no room for it, the chest comes in whole to a clear place in view instead, and a
        // chest in view has no pointer.
        const Tools::ScreenView view;
        const auto shown = [&](const char* path) {
          return std::ranges::any_of(view.FindAll(path),
                                     [&](const Ref<Node>& node) { return view.IsVisible(node); });
        };
        EXPECT_NE(shown("OffScreenPointer"), shown("ChestAdHocGridItem/Chest"));
        EXPECT_LE(WorstCover(), ALLOWED_UNITS);
      }
    }
  }
}

// A rare chest set down just over the camp, framed as the game frames a site, with the coffee's bonus
// running: neither its picture nor any sparkle of its glitter, over a second of it, lies on the camp's bubble
// or on the time left of the bonus.
TEST_F(ChestOverControls, TheChestAndItsGlitterKeepOffTheCampsBubbleAndTimer) {
  for (const float height : {960.0f, 1260.0f}) {
    SCOPED_TRACE(fmt::format("540x{}", height));
    Game.Options.ScreenSize.y = height;
    ArriveOnTheMidgameIsland();
    ExpeditionCameraController::Instance->CenterOn(
        ExpeditionScene::Instance->Anchor(ExpeditionsManager::Instance->GetCurrentExpedition()->CampSitePos),
        false, ExpeditionCameraController::BY_DISTANCE, 0);
    Play("wait 0.5");
    const Ref<Node> camp = Scenes::FindFirst<CoffeeStandGridItem>()->GetNode();
    const Ref<Node> timer = camp->Find("Timer");
    timer->SetActive(true);
    timer->Get<TimerLabel>()->StartTimer(5 * 3600);
    Play("island chest major\nwait 0.5");
    const Camera& camera = *Dialog().ExpeditionCamera;
    const Ref<Node> chest = Dialog().Chest()->GetNode();
    const float scale = Canvas::ScaleFactor();
    for (const float above : {0.0f, 60.0f, 140.0f}) {
      SCOPED_TRACE(fmt::format("{} units above the timer", above));
      SetChestDownAt(ScreenRectOf(*timer).Center() + Vec2(0, above * scale));
      Play("wait 0.5");
      const std::vector<Rect> marks{ScreenRectOf(*camp->Find("Coffee")), ScreenRectOf(*timer)};
      float worst = 0;
      const auto cover = [&](const Rect& covering) {
        for (const Rect& covered : marks) {
          const Vec2 overlap = glm::min(covered.Max, covering.Max) - glm::max(covered.Min, covering.Min);
          worst = std::max(worst, std::min(overlap.x, overlap.y) / scale);
        }
      };
      for (int sample = 0; sample < 10; ++sample) {
        Play("wait 0.1");
        const Tools::ScreenView view;
        cover(*view.DrawnRect(view.Find("ChestAdHocGridItem/Chest")));
        std::vector<ParticleQuad> quads;
        for (const Ref<ParticleSystem>& glitter : chest->GetAllInChildren<ParticleSystem>())
          glitter->AppendQuads(camera.GetNode()->Right(), camera.GetNode()->Up(), quads);
        for (const ParticleQuad& quad : quads) {
          Bounds drawn;
          for (const Vec3& corner : quad.Corners) drawn.Include(camera.WorldToScreen(corner));
          cover({Vec2(drawn.Min), Vec2(drawn.Max)});
        }
      }
      EXPECT_LE(worst, ALLOWED_UNITS);
    }
  }
}

// A chest set down half under the upper bar, or just above it, where the island is dragged up so that the
// sites' names crowd the edge, covers none of them, nor does its pointer: the chest steps aside in view or,
// with no room there, on out of view under the bar. The pointer shows exactly while the place at which the
// chest is shown lies beyond the band, so that a chest in view has none beside it.
TEST_F(ChestOverControls, AChestHalfUnderTheUpperBarStepsClearAndIsPointedAtOnlyOutOfView) {
  for (const float height : {960.0f, 1260.0f}) {
    for (const float drag : {0.0f, 300.0f, 400.0f}) {
      Game.Options.ScreenSize.y = height;
      ArriveOnTheMidgameIsland();
      Play("island chest major\nwait 0.5");
      if (drag > 0)
        Play(fmt::format("drag 270 {0} 270 {1} 0.5\nwait 0.5", height - 250, height - 250 - drag));
      const float scale = Canvas::ScaleFactor();
      const Rect band{{0, 120 * scale}, {540, height - 400 * scale}};
      const Ref<Node> shown = Scenes::FindFirst<ChestAdHocGridItem>()->GetNode();
      const Ref<CanvasGroup> pointer = Scenes::FindFirst<UIPointer>()->Get<CanvasGroup>();
      for (const float below : {-80.0f, 30.0f, 90.0f}) {
        for (float x = 60; x <= 480; x += 60) {
          SCOPED_TRACE(
              fmt::format("540x{}, dragged up by {}, the chest {} units below the band's edge at x {}",
                          height, drag, below, x));
          SetChestDownAt(Vec2(x, band.Max.y - below * scale));
          Play("wait 0.5");
          EXPECT_LE(WorstCover(), ALLOWED_UNITS);
          const Vec2 place = ScreenRectOf(*shown).Center();
          const bool inView =
              place.x > band.Min.x && place.x < band.Max.x && place.y > band.Min.y && place.y < band.Max.y;
          EXPECT_EQ(pointer->Alpha() > 0, !inView);
        }
      }
    }
  }
}

// A chest above the upper bar on the left, where the pointer stands in the corner beside the Pottery Kiln's
// name and below the task cards, which beckon by bouncing down over the island and back: the pointer holds
// its place over several bounces, where it hopped between the upper edge and the left one as the cards
// bounced, crossing the Kiln's name each time.
TEST_F(ChestOverControls, ThePointerHoldsItsPlaceAsTheTaskCardsBeckon) {
  ArriveOnTheMidgameIsland();
  Play("island chest major\nwait 0.5");
  const float scale = Canvas::ScaleFactor();
  SetChestDownAt(Vec2(60, Screen::Size().y - 320 * scale));
  Play("wait 1");
  const Ref<Node> pointer = Scenes::FindFirst<UIPointer>()->GetNode();
  ASSERT_GT(pointer->Get<CanvasGroup>()->Alpha(), 0);
  const Vec2 settled = ScreenRectOf(*pointer).Center();
  float farthest = 0;
  for (int sample = 0; sample < 40; ++sample) {
    Play("wait 0.1");
    farthest = std::max(farthest, glm::distance(ScreenRectOf(*pointer).Center(), settled) / scale);
    EXPECT_LE(WorstCover(), ALLOWED_UNITS) << sample;
  }
  EXPECT_LT(farthest, 16);
}

TEST_F(ExpeditionScreen, AForcedChestStandsStillKeepsItsRewardAndTakesItsGlitterAlong) {
  Play("island chest major\nwait 0.1");
  const Ref<Node> chest = Dialog().Chest()->GetNode();
  const Vec3 place = chest->Position();
  EXPECT_EQ(Tools::ScreenView().Find("ChestAppear")->Position(), place);

  Play("island chest minor\nwait 5\nexpect visible ChestStay");
  EXPECT_TRUE(ExpeditionsManager::Instance->MajorReward());
  EXPECT_EQ(chest->Position(), place);
  Dialog().ClearScene();
  EXPECT_FALSE(chest->IsActiveSelf());
  EXPECT_FALSE(chest->Find("ChestStay"));
}

// A major reward's tap opens the offer of an advert; a minor one is paid at once, out of the chest in which
// every reward opens.
TEST_F(ExpeditionScreen, AChestsPointerShowsAnAdvertOnlyWhereItsTapOffersOne) {
  for (const auto& [kind, icon] : {std::pair{"minor", "UI/icon_chest"}, std::pair{"major", "UI/icon_adchest"},
                                   std::pair{"minor", "UI/icon_chest"}}) {
    SCOPED_TRACE(kind);
    Play(fmt::format("island chest {}\nwait 0.5", kind));
    const Ref<Node> pointer = Scenes::FindFirst<UIPointer>()->GetNode();
    const Ref<Image> picture = pointer->Find("Icon")->Get<Image>();
    ASSERT_TRUE(picture->GetSprite());
    EXPECT_EQ(picture->GetSprite()->Key(), icon);
    Dialog().PoolChest();
  }
}

// A finger on the pointer of a chest out of view holds the pointer where it stands while the chest moves on,
// so that the tap lifting there opens the chest, as a tap on the chest does.
TEST_F(ExpeditionScreen, APressOnTheChestsPointerHoldsItStillAndItsTapOpensTheChest) {
  Play("island chest major\nwait 0.5");
  const Vec2 size = Screen::Size();
  const auto setAbove = [&](float x) { SetChestDownAt(Vec2(x, size.y + 100)); };
  setAbove(size.x * 0.3f);
  Play("until visible OffScreenPointer 2\nwait 0.5");
  const Ref<Node> icon = Scenes::FindFirst<UIPointer>()->GetNode()->Find("Icon");
  const Vec2 pressed = ScreenRectOf(*icon).Center();
  Input::FeedTouchDown(1, pressed);
  Play("wait 0.05");
  setAbove(size.x * 0.7f);
  Play("wait 0.2");
  EXPECT_LT(glm::distance(ScreenRectOf(*icon).Center(), pressed), 0.5f);
  Input::FeedTouchUp(1, pressed);
  Play("until visible AdHocDialog 2");
  EXPECT_FALSE(Dialog().Chest());
}

TEST_F(ExpeditionScreen, TheChestIndexFollowsTheFarthestSiteAboveLevelTen) {
  RaiseTo(2, 11);
  RaiseTo(3, 10);
  EXPECT_EQ(Dialog().GetChestPositionIndex(), Site(2).Position - 1);
}

TEST_F(ExpeditionScreen, AFloatingIslandBobsWithinHalfItsAmplitude) {
  const Ref<Node> rock = Node::Create("Rock");
  rock->SetPosition({1, 10, 2});
  rock->Add<FloatingIsland>();
  Bounds path;
  for (int second = 0; second < 30; ++second) {
    Game.Wait(1);
    path.Include(rock->Position());
  }
  EXPECT_GT(path.Size().y, 0.3f);
  EXPECT_TRUE(Bounds::Around({1, 10, 2}, {0.01f, 3, 0.01f}).Contains(path.Min));
  EXPECT_TRUE(Bounds::Around({1, 10, 2}, {0.01f, 3, 0.01f}).Contains(path.Max));
}

TEST_F(ExpeditionScreen, TheEndPanelCompletesOneExpeditionHoweverOftenItIsConfirmed) {
  const Ref<EndExpeditionDialog> panel = OpenEndPanel();
  panel->EndExpedition();
  panel->EndExpedition();
  Play("wait 1\nexpect text TopBar/Level 2");
  EXPECT_EQ(ExpeditionsManager::Instance->CurrentExpedition, 2);
}

// Both summaries show the same goods in the same order, as the player reads them: from the left.
TEST_F(ExpeditionScreen, TheEndPanelAndTheIntroNameEachRewardInOneOrder) {
  const std::vector<std::string> rewards{"Map of the Clover Isles", "Gems"};
  OpenEndPanel();
  Play("expect text EndExpeditionDialog/Reward2/Amount 25");
  EXPECT_EQ(RewardsFromTheLeft("EndExpeditionDialog"), rewards);
  Play("tap EndExpeditionDialog/Close\nuntil gone EndExpeditionDialog\ntap About");
  Play(
      "until visible ExpeditionIntroDialog/Card\nwait 1\nexpect text ExpeditionIntroDialog/Reward2/Amount "
      "25");
  EXPECT_EQ(RewardsFromTheLeft("ExpeditionIntroDialog"), rewards);
}

TEST_F(ExpeditionScreen, WithoutARewardOrAMapTheWayStillLeadsToTheNextIsland) {
  for (const auto& expedition : ExpeditionsManager::Instance->Expeditions) expedition->Reward = nullptr;
  const auto intros = CountOf(ExpeditionIntroDialog::OnIntroFinished);
  OpenEndPanel()->EndExpedition();
  Play(
      "until visible MapDialog\nuntil visible ExpeditionIntroDialog/Card\nexpect gone "
      "ExpeditionIntroDialog/Close\nuntil gone ExpeditionIntroDialog\nwait 1");
  EXPECT_EQ(*intros, 1);
  Play("expect visible Site_1\nexpect enabled CollectAll\nexpect visible BottomBar/Map/Lock");
}

TEST_F(ExpeditionScreen, TheOverlaysHideForTheIntroUnlessItClosesBeforeTheIslandHasLoaded) {
  ZundLoadingScreenManager::Instance->ShowExpeditionChangeBackground({});
  for (const bool closesFirst : {false, true}) {
    Dialog().UnloadScene();
    Dialog().PopulateDialog({});
    if (closesFirst) Dialog().ShowInteractableUI(0);
    Play("wait 0.5");
    EXPECT_EQ(Dialog().ExpeditionSiteGridItemsContainer->Alpha(), closesFirst ? 1 : 0);
    EXPECT_GT(ExpeditionCameraController::Instance->DistanceFromPlane(),
              Island().CameraPreferences.MaxDistanceFromPlane);
  }
}

// A relaunch on the voyage, while the reward still shows, greets the player on the next island as the voyage
// would have; a greeting once shown, on the voyage or after such a relaunch, does not come again.
TEST_F(ExpeditionScreen, ARelaunchOnTheVoyageStillGreetsThePlayerOnceOnTheNextIsland) {
  OpenEndPanel()->EndExpedition();
  Play(R"(wait 1
          expect gone ExpeditionIntroDialog
          relaunch 5
          until scene Idle
          until text ExpeditionIntroDialog/Title Welcome to
          expect text TopBar/Level 2
          tap ExpeditionIntroDialog/Card
          until gone ExpeditionIntroDialog
          expect visible Site_1
          relaunch 5
          until scene Idle
          until gone LoadingScreen/Background
          wait 2
          expect gone ExpeditionIntroDialog)");

  OpenEndPanel()->EndExpedition();
  Play(R"(tap until MapDialog 60 ArtifactCraftingAnimation/Tap ChestAnimation/Tap NewRunnerAnimation/Tap
          until text ExpeditionIntroDialog/Title Welcome to
          tap ExpeditionIntroDialog/Card
          until gone ExpeditionIntroDialog
          relaunch 5
          until scene Idle
          until gone LoadingScreen/Background
          wait 2
          expect gone ExpeditionIntroDialog
          expect text TopBar/Level 3)");
}

TEST_F(ExpeditionScreen, TheLastIslandCannotBeCompleted) {
  Play("island go 16");
  OpenEndPanel()->EndExpedition();
  Play("until gone EndExpeditionDialog\nexpect visible Site_1");
}

TEST_F(ExpeditionScreen, TheIntrosFlyingRewardGoesBackToThePoolAtItsOwnSize) {
  ExpeditionsManager::Instance->GetCurrentExpedition()->Reward = nullptr;
  OpenEndPanel()->EndExpedition();
  Play("until visible ExpeditionIntroDialog/Card\nuntil visible UiParticle");
  const Ref<Node> particle = ZundLoadingScreenManager::Instance->Canvas->GetNode()->FindDeep("UiParticle");
  Play("until gone ExpeditionIntroDialog");
  EXPECT_EQ(particle->Size(), Instantiate("shell/UiParticle")->Size());
}

TEST_F(ExpeditionScreen, TheLevelTellsWhatItMultipliesBy) {
  OpenEndPanel()->EndExpedition();
  Scenes::FindFirst<UserLevelLabel>()->ShowTooltip();
  EXPECT_THAT(TooltipController::Instance->GetNode()->GetInChildren<Label>()->GetText(),
              testing::HasSubstr("x2 "));
}

TEST_F(ExpeditionScreen, TheIntroAsAPopupWaitsForATap) {
  const auto intros = CountOf(ExpeditionIntroDialog::OnIntroFinished);
  Play("tap About\nwait 10\ntap ExpeditionIntroDialog/Card\nuntil gone ExpeditionIntroDialog 1");
  EXPECT_EQ(*intros, 0);
}

TEST_F(ExpeditionScreen, TheIntroAsAPopupClosesOnItsCloseButtonAsOnTheBackKey) {
  for (const char* way : {"tap ExpeditionIntroDialog/Close", "back"}) {
    SCOPED_TRACE(way);
    Play(
        "tap About\nuntil visible ExpeditionIntroDialog/Card\nwait 1\nexpect visible "
        "ExpeditionIntroDialog/Close");
    Play(way);
    Play("until gone ExpeditionIntroDialog 1\nexpect visible Site_1");
  }
}

TEST_F(ExpeditionScreen, ALockedMapNeverOpens) {
  // Its button takes no press, and what the press would ask for is refused as well.
  Play("expect disabled BottomBar/Map");
  IdleSceneBottomDialog::Instance->ShowMap();
  Play("back\nwait 1\nexpect visible Site_1");
  Play("tap BottomBar/Challenges\nuntil visible ChallengeLadderDialog\nwait 1\nexpect gone Site_1");
  Play("expect visible BottomBar/Challenges/Caption\nexpect gone BottomBar/Expedition/Caption");
  Play("tap BottomBar/Expedition\nuntil visible Site_1");
}

}  // namespace
}  // namespace Zund

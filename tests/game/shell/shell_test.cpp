/*
 * Plays the shell around the island as a player meets it: loading doors, themes, tooltips,
 * dialogs, off-screen pointers, locked content and the recovery of a damaged save. ShellTest
 * drives the whole game through play scripts and reaches into its singletons once it has arrived
 * on the island. The later fixtures need less: one shows a single scroll view, the other writes
 * faulty content and reads what the content check reports, or builds loading and installer nodes
 * by themselves.
 */
#include "engine/assets/content_check.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/backend/zund_cloud_title_service.h"
#include "game/backend/zund_remote_localization_service.h"
#include "game/expeditions/sites/expedition_site_grid_item.h"
#include "game/expeditions/sites/ui_content_by_site.h"
#include "game/services/analytics/zund_cloud_analytics_service.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/help/info_dialog.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/loading/spinner_manager.h"
#include "game/shell/loading/zund_loading_screen_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/widgets/ui_pointer.h"
#include "game/shell/widgets/zund_scroll_rect.h"
#include "platform/storage/durable_file.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"
#include "tests/support/engine_test.h"
#include "tests/support/game_test.h"
#include "tests/support/interface_test.h"

namespace Zund {
namespace {

class ShellTest : public GameTest {
 protected:
  // Singletons such as MainCanvas are used only after this. A test that wants the tutorials out of
  // the way plays that command before it.
  void Arrive() { Play("include common/arrive.play"); }

  // On the island, the off-screen pointer of a target 50 units in front of the camera and `right` to its
  // right.
  struct Pointed {
    Ref<Node> Target;
    Ref<UIPointer> Pointer;
  };
  // A `right` of 0 leaves the target in the middle of the view, and 40 puts it outside.
  Pointed PointerOnTheIsland(float right) {
    Play("tutorials done");
    Arrive();
    MainCanvas& main = *MainCanvas::Instance;
    const Node& camera = *main.UICamera->GetNode();
    Pointed made{Node::Create("Target"), main.UIPool->Take<UIPointer>("OffScreenPointer", main.GetNode())};
    made.Pointer->Initialize(made.Target, "default");
    // The place is taken from the camera's own axes, so the result does not depend on where the
    // island's camera stands or looks.
    made.Target->SetPosition(camera.Position() + camera.Forward() * 50.0f + camera.Right() * right);
    return made;
  }
};

TEST_F(ShellTest, TheDoorsCloseAndOpenWhenTheScreenIsHidden) {
  Arrive();
  ZundLoadingScreenManager& screen = *ZundLoadingScreenManager::Instance;
  bool closed = false;
  // The callback comes when the doors have met, which takes some frames, so the flag is polled
  // instead of being read at once.
  screen.ShowExpeditionChangeBackground([&] { closed = true; });
  RunUntil([&] { return closed; });
  Play("expect visible DoorSpinner");
  screen.ToggleBackground(false);
  // Hiding the background only starts the doors opening; the expedition still counts as loading
  // until they are done.
  EXPECT_TRUE(screen.IsLoadingExpedition());
  Play("until gone DoorSpinner 1\nexpect gone LoadingScreen/Background");
}

TEST_F(ShellTest, AnotherThemeIsLoadedOnceBehindTheLoadingScreen) {
  Arrive();
  MainCanvas& main = *MainCanvas::Instance;
  int calls = 0;
  main.HandleRunThemeChange("Tundra", [&] { ++calls; });
  RunUntil([&] { return calls == 1; });
  // The theme is already loaded, so the callback runs before the call returns and the count is 2
  // without a wait.
  main.HandleRunThemeChange("Tundra", [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  main.ReloadPoolsAsync(true, [&] { ++calls; });
  Play("wait 1\nexpect gone LoadingScreen/Background");
  EXPECT_EQ(calls, 3);
  // An entry left here would mean that the reload had not taken up the themes waiting for it.
  EXPECT_TRUE(main.ExtraThemesToLoad.empty());
}

TEST_F(ShellTest, TheTooltipStaysOnTheCanvasAndOutlivesAnEarlierFade) {
  Arrive();
  TooltipController& tooltip = *TooltipController::Instance;
  const Ref<Node> box = tooltip.GetNode()->Find("Tooltip");
  // It keeps the screen's margin of 32 from the side of a canvas 1080 wide.
  tooltip.ShowTooltip("Brief", {500, 0}, true, 300, 0.1f);
  // Half the canvas is 540, and 540 - 32 - 300 / 2 = 358 is the furthest right that the box's
  // centre may go. The tail would need 500 - 358 = 142 to point at the spot, but it stops at 120
  // to stay within the box's half width of 150.
  EXPECT_EQ(box->AnchoredPosition().x, 358);
  EXPECT_EQ(box->Find("BottomTail")->AnchoredPosition().x, 120);
  // The first tooltip lasts 0.1 seconds, so by now it has begun to fade or is gone.
  Play("wait 0.4");

  // This one is mirrored to the left and hangs below its point, so it is the top tail that shows.
  // A fade left over from the first tooltip would lower the alpha or hide the box within the
  // second waited below.
  tooltip.ShowTooltip("A longer text, which has to wrap onto several lines.", {-600, 0}, false, 300, 5);
  EXPECT_EQ(box->AnchoredPosition().x, -358);
  EXPECT_EQ(box->Find("TopTail")->AnchoredPosition().x, -120);
  Play("wait 1\nexpect visible TooltipController/Tooltip");
  EXPECT_EQ(box->Get<CanvasGroup>()->Alpha(), 1);
  Play("tap 1 1\nexpect gone TooltipController/Tooltip");
}

// A turn of the wheel, which scrolls a list or zooms the island under what the tooltip points at, takes the
// tooltip as a touch does.
TEST_F(ShellTest, ATurnOfTheWheelTakesTheTooltip) {
  Arrive();
  TooltipController::Instance->ShowTooltip("Brief", {0, 0}, true, 300, 5);
  Play("wait 0.5\nexpect visible TooltipController/Tooltip");
  // The wheel turns in the middle of the screen and no touch is fed, so it alone can close a
  // tooltip that would otherwise last 5 seconds.
  Input::FeedWheel(Screen::Size() / 2.0f, -1);
  Play("wait 0.1\nexpect gone TooltipController/Tooltip");
}

TEST_F(ShellTest, TheBackKeyTakesTheTooltipFirstAndNoTooltipOutlivesItsPanel) {
  Arrive();
  TooltipController& tooltip = *TooltipController::Instance;
  InfoHelper::ShowInfo("GameTip_8");
  Play("until visible InfoDialog/Window/Close\nwait 0.5");
  tooltip.ShowTooltip("Brief", {0, 0}, true, 300, 5);
  // One press of back is used up by the tooltip and must not reach the dialog, which takes the
  // second press.
  Play("wait 0.1\nback\nwait 0.5\nexpect gone TooltipController/Tooltip\nexpect visible InfoDialog");
  Play("back\nuntil gone InfoDialog");

  // A panel closed by other means takes the tooltip with it.
  InfoHelper::ShowInfo("GameTip_8");
  Play("until visible InfoDialog/Window/Close\nwait 0.5");
  tooltip.ShowTooltip("Brief", {0, 0}, true, 300, 5);
  Play("wait 0.1");
  // This goes to the panels directly and not through the back key, which the tooltip would have
  // taken first.
  PanelsEvents::Back(0);
  Play("wait 0.1\nexpect gone TooltipController/Tooltip\nuntil gone InfoDialog");
}

// A tooltip stands on the side of its control that the caller asks for where the card or panel that holds the
// control has room there, and else hangs on the other side, inside it, over nothing around the card.
TEST_F(ShellTest, ATooltipKeepsInsideTheCardOfItsControl) {
  Arrive();
  InfoHelper::ShowInfo("GameTip_8");
  Play("until visible InfoDialog/Window/Close\nwait 0.5");
  TooltipController& tooltip = *TooltipController::Instance;
  const Ref<Node> window = MainCanvas::Instance->GetNode()->FindDeep("InfoDialog/Window");
  // The measurements below are made against the window, so they mean something only if the tooltip
  // takes the same node as its room.
  ASSERT_EQ(TooltipController::RoomOf(*window->FindDeep("Close")), window);
  struct Case {
    const char* Control;
    bool Above;
  };
  // Both calls ask for the upper side. Description has room above it inside the window, while
  // Close sits too near the top, so its tooltip has to hang below.
  for (const auto& [control, above] : {Case{"Description", true}, Case{"Close", false}}) {
    const Ref<Node> at = window->FindDeep(control);
    tooltip.ShowTooltip("A few words of help, on two lines or three.", at, {0, 50}, true, 300, 5);
    Play("wait 0.3");
    const Rect box = ScreenRectOf(*tooltip.Box());
    const Rect card = ScreenRectOf(*window);
    // Screen y grows upwards here, so a box above its control has its lower edge over the
    // control's middle.
    const float middle = ScreenRectOf(*at).Center().y;
    EXPECT_EQ(tooltip.Box()->Find("BottomTail")->IsActiveSelf(), above) << control;
    EXPECT_TRUE(above ? box.Min.y > middle : box.Max.y < middle) << control;
    // The box must lie inside the card on all four sides; touching an edge is allowed.
    EXPECT_TRUE(card.Min.x <= box.Min.x && card.Min.y <= box.Min.y && card.Max.x >= box.Max.x &&
                card.Max.y >= box.Max.y)
        << control;
    EXPECT_EQ(tooltip.Reference(), at);
  }
}

TEST_F(ShellTest, AnEffectReturnsToItsPoolWhileTheGameClockStandsStill) {
  // Both files are written before arriving, so that the pool already knows Puff when it is asked
  // for one.
  WriteContent(
      "templates/Puff.json",
      R"({"PoolableParticleSystem": {"IsUIParticle": true, "Duration": 2, "UseUnscaledTime": true}})");
  WriteContent("lists/pools/ui/puff.json", R"({"AssetReference": "Puff"})");
  Arrive();
  // At scale 0 only unscaled time goes on. The checks stand on both sides of the duration of 2
  // seconds: at 1.9 the effect is still active, and at 2.1 it has been put back.
  Time::SetScale(0);
  const Ref<Node> puff = MainCanvas::Instance->UIPool->Take("Puff", MainCanvas::Instance->GetNode());
  Play("wait 1.9");
  EXPECT_TRUE(puff->IsActiveSelf());
  Play("wait 0.2");
  EXPECT_FALSE(puff->IsActiveSelf());
}

TEST_F(ShellTest, TheInfoPopupClosesByTouchAndTheSpinnerCoversIt) {
  Arrive();
  InfoHelper::ShowInfo("GameTip_8");
  Play(
      "until text InfoDialog/Window/Body/Description Spare tokens can be exchanged for rarer ones.\nwait "
      "0.5");
  SpinnerManager::Instance->ShowSpinner();
  // A tap on something covered makes the script throw, which is how the spinner is shown to block
  // touches. The same tap works once it is hidden.
  EXPECT_ANY_THROW(Play("tap InfoDialog/Window/Close"));
  SpinnerManager::Instance->HideSpinner();
  Play("tap InfoDialog/Window/Close\nuntil gone InfoDialog");
}

TEST_F(ShellTest, ASaveReadOnlyInPartIsToldOnceAndTheCloudsCopyKeepsTheIsland) {
  // Levels are compared as one list in the order of the generators, so a level moved to another
  // site would be noticed as well.
  const auto levels = [] {
    std::vector<int> found;
    for (const auto& [name, site] : IdleUserManager::Instance->GetAllGeneratorsFromUser())
      found.push_back(site->Amount);
    return found;
  };
  Arrive();
  Play("island fill 3\nexcuse cannot be read in full");
  const std::vector<int> filled = levels();
  // Without a level of 3 in the list, the later comparison could pass on an island that was never
  // filled.
  ASSERT_THAT(filled, testing::Contains(3));
  // The game has to be closed before its file is edited, or its own next save could write over the
  // change.
  Game.Quit();

  const std::filesystem::path file = Game.Options.DataFolder / "player.json";
  Value save = Value::Parse(Platform::ReadWholeFile(file).value_or(""));
  // Only idle_user is spoilt: its text becomes 5, which is valid JSON but no user, while the file
  // around it still parses. at() throws if the save's layout differs, so the edit cannot quietly
  // land in a wrong place.
  save.AsObject()
      .at("PlayerInfoModels")
      .AsObject()
      .at("MainGame")
      .AsObject()
      .at("Data")
      .AsObject()["idle_user"] = "5";
  Platform::WriteFileDurably(file, save.ToJson());
  Play(
      "until text InfoDialog/Window/Body/Description Part of your saved game could not be read. Zund has "
      "restored "
      "what it could, and kept the damaged part in its folder.");
  // The damaged part is kept exactly as it was found, in a file named after the save and the key.
  EXPECT_EQ(Platform::ReadWholeFile(Game.Options.DataFolder / "player.json.idle_user.unreadable"), "5");
  EXPECT_EQ(levels(), filled);
  Play("tap InfoDialog/Window/Close\nuntil gone InfoDialog");

  // A second start must find a whole save again: no dialog appears and the levels are still the
  // same.
  Game.Quit();
  Play("until visible ExpeditionDialog/Site_1\nwait 2\nexpect gone InfoDialog");
  EXPECT_EQ(levels(), filled);
}

TEST_F(ShellTest, PrerequisitesReadTheLevelAndTheTutorials) {
  Play("tutorials done");
  Arrive();
  const auto level = IdleUserManager::Instance->GetSavedStat(IdleUserManager::LEVEL_SAVED_STAT);
  // The maximum of 7.9 passes Level 7. It would pass Level 2 too, so the false expected with
  // CheckMax off shows that the maximum is then not what is read.
  level->LifeMax = 7.9;
  level->Game = 2;
  const std::string tutorial = TutorialsManager::Instance->Tutorials.front()->TutorialId;
  const std::pair<std::string, bool> cases[] = {
      {R"("IdleLevelPrereq", "Level": 7)", true},
      {R"("IdleLevelPrereq", "Level": 2, "CheckMax": false)", false},
      {R"("TutorialFinishedPrereq", "TutorialId": )" + Value(tutorial).ToJson(), true},
      {R"("TutorialFinishedPrereq", "TutorialId": "Unknown")", false},
      {R"("TokenPrereq", "ItemName": "token_Nobody")", false},
  };
  for (const auto& [members, passes] : cases) {
    // The doubled braces are literal ones for fmt. Each case begins with the quoted type name, so
    // the first becomes [{"$type": "IdleLevelPrereq", "Level": 7}].
    const auto list = FromJson<PrerequisiteList>(fmt::format(R"([{{"$type": {}}}])", members));
    EXPECT_EQ(PrerequisiteHelper::CheckPrerequisites(list), passes) << members;
  }
}

TEST_F(ShellTest, OnlyPanelsOfTheOtherManagersCountAsActive) {
  Play("tutorials done");
  Arrive();
  const AllPanelsManager& all = *AllPanelsManager::Instance;
  InfoHelper::ShowInfo("GameTip_1");
  Play("wait 1");
  // The dialog is open, but under the manager that ShowInfo uses by default, which does not count.
  // The same dialog under RUN does.
  EXPECT_TRUE(all.ThereAreNoMainPanelActive());
  InfoHelper::ShowInfo("GameTip_1", PanelManagerId::RUN);
  Play("wait 1");
  EXPECT_FALSE(all.ThereAreNoMainPanelActive());
  EXPECT_TRUE(all.GetPanelsManager(PanelManagerId::RUN)->IsSamePanel("InfoDialog"));
  // An id without a manager gives an empty result instead of throwing, so callers have to check
  // it.
  EXPECT_FALSE(all.GetPanelsManager(PanelManagerId::RUNNER_TABS));
}

TEST_F(ShellTest, ThePointerShowsAtTheEdgeOnlyWhileItsTargetIsOutOfView) {
  const auto [target, pointer] = PointerOnTheIsland(0);
  MainCanvas& main = *MainCanvas::Instance;
  const Node& camera = *main.UICamera->GetNode();
  Play("wait 0.1");
  // The pointer hides through its alpha and its node is not what is checked, so an unseen pointer
  // can still follow its target.
  EXPECT_EQ(pointer->Get<CanvasGroup>()->Alpha(), 0);

  target->SetPosition(target->Position() + camera.Right() * 40.0f);
  Play("wait 0.1");
  EXPECT_EQ(pointer->Get<CanvasGroup>()->Alpha(), 1);
  // The pointer's right side lies on the canvas's right edge, and 270 degrees is a quarter turn
  // clockwise, from up to right.
  EXPECT_NEAR(pointer->GetNode()->OffsetMax().x, main.GetNode()->Size().x, 0.1);
  EXPECT_NEAR(pointer->GetNode()->Find("Tip")->LocalEuler().z, 270, 0.1);
}

// The pointer stands for what it points at: a tap on it, while it is shown, reaches its tap target.
TEST_F(ShellTest, ATapOnAShownPointerReachesWhatItStandsFor) {
  const auto [target, pointer] = PointerOnTheIsland(40);
  // The button switches itself off when clicked, which leaves a trace that can be checked after a
  // tap made elsewhere.
  const Ref<Node> button = Template::Parse(R"json({"name": "Stand-in", "size": [10, 10], "Image": {},
      "Button": {"onClick": "@Stand-in:Node.SetActive(false)"}})json")
                               ->Instantiate(MainCanvas::Instance->GetNode());
  pointer->SetTapTarget(button);
  // The pointer needs a few frames to find its target out of view and show itself; the tap counts
  // only while it is shown.
  Play("wait 0.1\ntap OffScreenPointer");
  EXPECT_FALSE(button->IsActiveSelf());
}

TEST_F(ShellTest, ContentIsLockedOnTheOverlayOfItsOwnSiteOnly) {
  Play("tutorials done");
  Arrive();
  // The overlays of the sites appear some time after arriving, and the first one found gives the
  // site's name used below.
  RunUntil([] { return bool(Scenes::FindFirst<ExpeditionSiteGridItem>()); });
  const auto overlay = Scenes::FindFirst<ExpeditionSiteGridItem>();
  const auto contentFor = [&](const std::string& site) {
    const auto content = Node::Create("Content")->Add<UIContentBySite>();
    content->UIKey = "Upgrade";
    content->Site = site;
    content->SiteGridItem = overlay;
    content->NormalContent = Node::Create("Normal", content->GetNode());
    return content;
  };
  // The two contents share the key and the overlay and differ in their site alone, so that one
  // call to UIEnabled must lock the first and leave the second.
  const auto own = contentFor(overlay->SiteName());
  const auto other = contentFor("Elsewhere");
  UITotorialLoader::Instance->UIEnabled("Upgrade", false);
  EXPECT_FALSE(own->NormalContent->IsActiveSelf());
  EXPECT_TRUE(other->NormalContent->IsActiveSelf());
}

using ShellScrollTest = InterfaceTest;

TEST_F(ShellScrollTest, EachStepOfADragIsReported) {
  const auto view = Show(R"({"size": [400, 400], "ZundScrollRect": {"content": "@List"},
      "children": [{"name": "List", "anchor": "fill-top", "size": [0, 2000]}]})")
                        ->Get<ZundScrollRect>();
  std::string steps;
  view->Listen(view->OnBeginDragEvent, [&] { steps += '('; });
  view->Listen(view->OnDragEvent, [&] { steps += '-'; });
  view->Listen(view->OnEndDragEvent, [&] { steps += ')'; });
  Press({0, 0});
  MoveTo({0, 80});
  MoveTo({0, 160});
  Release({0, 160});
  // One begin, at least one drag and one end must come in this order. The number of drags is left
  // open, because it depends on how the moves fall on frames.
  EXPECT_THAT(steps, testing::MatchesRegex(R"(\(-+\))"));
  // The list can scroll 2000 - 400 = 1600 units, and 1 stands for its top; dragging upwards brings
  // the value below that.
  EXPECT_LT(view->VerticalPosition(), 1);
}

using ShellContentTest = EngineTest;

TEST_F(ShellContentTest, TheCheckFindsWrongListsAndTexts) {
  // Unpooled is listed as a panel but has no pool record, and OffScreenPointer has a record but is
  // no panel.
  WriteContent("lists/panels/main/wrong.json",
               R"([{"PanelName": "Unpooled"}, {"PanelName": "OffScreenPointer"}])");
  WriteContent("lists/idle/900_Wrong.json",
               R"({"name": "Wrong", "ABTestManager": {"Dependencies": ["Nobody"]}})");
  WriteContent("lists/Sprites/wrong.txt", "lost,nothing,UI\n");
  // The comma in the last row is not quoted, so the row has three cells under two columns, and
  // free repeats a key that the game's texts already hold.
  WriteContent("text/wrong.csv", "Key,English\nfree,Again\nlong,One, two\n");
  // Listed passes because a panel list holds its value, even though that list is itself wrong.
  // Closer goes back and needs no panel name.
  WriteContent("templates/wrong/Opener.json", R"({"children": [
      {"name": "Listed", "SmartButton": {"Value": "Unpooled"}}, {"name": "Lost", "SmartButton": {"Value": "Nowhere"}},
      {"name": "Closer", "SmartButton": {"UseAs": "Back"}}]})");
  const Problems problems = ContentCheck::Run();
  EXPECT_THAT(problems.Lines(), testing::Not(testing::Contains(testing::HasSubstr("Listed"))));
  EXPECT_THAT(problems.Lines(), testing::Not(testing::Contains(testing::HasSubstr("Closer"))));
  for (const char* piece : {"Unpooled: has no record", "needs a PanelGameObject", "has no 'Nobody'",
                            "wrong/Opener.json: Lost: SmartButton.Value: no panel list holds 'Nowhere'",
                            "wrong.txt: lost", "free: is already in", "long: has too many cells"}) {
    EXPECT_THAT(problems.Lines(), testing::Contains(testing::HasSubstr(piece)));
  }
}

TEST_F(ShellContentTest, AQuotedLabelMustBeShownByTheScreenThatShowsTheText) {
  // q_stale quotes Working, which just the Elsewhere template shows, so the screen with its info
  // button is reported. No screen uses q_code, so its quotes are held against the labels of every
  // template: Working is found and Nowhere is not. The quotes inside the sprite tag are not taken
  // as a label.
  WriteContent("text/quotes.csv",
               "Key,English\nq_tick,Automatic\nq_other,Working\n"
               "q_help,\"A tick beside \"\"Automatic\"\" means <sprite name=\"\"icons_ok\"\">.\"\n"
               "q_stale,\"A tick beside \"\"Working\"\" means \"\"Now.\"\"\"\n"
               "q_code,\"Tap \"\"Nowhere\"\" or \"\"Working\"\".\"\n");
  WriteContent("templates/quotes/Fine.json", R"({"children": [
      {"name": "Tick", "Label": {}, "UILocalize": {"key": "q_tick"}},
      {"name": "Info", "InfoButton": {"Key": "q_help"}}]})");
  WriteContent("templates/quotes/Stale.json", R"({"children": [
      {"name": "Tick", "Label": {}, "UILocalize": {"key": "q_tick"}},
      {"name": "Info", "InfoButton": {"Key": "q_stale"}}]})");
  WriteContent("templates/quotes/Elsewhere.json", R"({"children": [
      {"name": "Tag", "Label": {}, "UILocalize": {"key": "q_other"}}]})");
  std::vector<std::string> quotes;
  // The check runs over the whole content, so only the lines about this test's own file are kept.
  std::ranges::copy_if(ContentCheck::Run().Lines(), std::back_inserter(quotes),
                       [](const std::string& line) { return line.starts_with("text/quotes.csv"); });
  EXPECT_THAT(quotes, testing::UnorderedElementsAre(
                          "text/quotes.csv: q_stale: quotes \"Working\", which no label of "
                          "templates/quotes/Stale.json shows",
                          "text/quotes.csv: q_code: quotes \"Nowhere\", which no label shows"));
}

TEST_F(ShellContentTest, ATextNamesTheGoodsWithTheCapitalThatTheirPricesShow) {
  // Words are matched whole and outside tags: gem-like, scrollwork and the sprite name gems pass.
  // Each wrong word gets its own line, so g_two gives two.
  WriteContent("text/goods.csv",
               "Key,English\ng_fine,\"Your Scrolls, Gems and Cogs, and a gem-like scrollwork.\"\n"
               "g_tag,\"<sprite name=\"\"gems\"\"> x5\"\n"
               "g_low,\"Your runners, Scrolls and gems sail on.\"\n"
               "g_two,\"Buy cogs with scrolls.\"\n");
  std::vector<std::string> goods;
  std::ranges::copy_if(ContentCheck::Run().Lines(), std::back_inserter(goods),
                       [](const std::string& line) { return line.starts_with("text/goods.csv"); });
  EXPECT_THAT(goods, testing::UnorderedElementsAre(
                         "text/goods.csv: g_low: writes \"gems\", which the screens name \"Gems\"",
                         "text/goods.csv: g_two: writes \"cogs\", which the screens name \"Cogs\"",
                         "text/goods.csv: g_two: writes \"scrolls\", which the screens name \"Scrolls\""));
}

TEST_F(ShellContentTest, TheSdksOwnScreenHoldsItsBarWhileTheLogosShow) {
  WriteContent("scenes/Next.json", R"({"children": []})");
  // The root must survive the change of scene, because its child Back is looked at again after
  // Next has become active.
  const auto root = Build(R"({"SdkManager": {}, "DefaultInstaller": {"Configuration_Prod": "sdk"},
      "DependencyManager": {"Steps": "@", "SceneToLoad": "Next", "ShouldntDestroyOnLoad": true},
      "LoadingScreenManager": {"Background": "@Back", "AutoHideOnSceneDoneLoading": true},
      "children": [{"name": "Back"}, {"name": "Logos", "CanvasGroup": {},
                    "CompanyLogoManager": {"Logos": "@", "StayTime": 1, "FadeoutTime": 0.5, "MinDelayToLoadNextScene": 1}}]})");
  // The logos stay for 1 second and fade for 0.5, so 1.4 is just before their end. At 2.4 they are
  // over but the background still stands, and at 3.0 the next scene is active and the background
  // is gone.
  RunFor(1.4);
  EXPECT_TRUE(LoadingScreenManager::Instance->WaitForLogos);
  RunFor(1);
  EXPECT_FALSE(LoadingScreenManager::Instance->WaitForLogos);
  EXPECT_TRUE(root->Find("Back")->IsActiveSelf());
  RunFor(0.6);
  EXPECT_EQ(KolbrinSceneManager::GetActiveScene(), "Next");
  EXPECT_FALSE(root->Find("Back")->IsActiveSelf());
}

TEST_F(ShellContentTest, TheGamesInstallerTakesTablesAndTextsFromItsContentServerWhateverTheScene) {
  // UseCDN is off in this configuration, and the game's own title and localization services must
  // be installed all the same.
  Build(R"({"ZundInstaller": {"Configuration_Prod": "sdk", "UseCDN": false}})");
  EXPECT_TRUE(std::dynamic_pointer_cast<ZundCloudTitleService>(Services::Find<ITitleService>()));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<ZundRemoteLocalizationService>(Services::Find<ILocalizationService>()));
  const AnalyticsServiceList& analytics = Services::Get<AnalyticsServiceList>();
  // The size is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_TRUE(std::dynamic_pointer_cast<ZundCloudAnalyticsService>(analytics.front()));
}

}  // namespace
}  // namespace Zund

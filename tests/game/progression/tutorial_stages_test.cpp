// The stages and triggers, or the cases of them, that the shipped tutorials do not reach.

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/liveops/welcomeback/welcome_back_manager.h"
#include "game/progression/dialogs/dialog_segment.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/progression/tutorials/highlight_markers.h"
#include "game/progression/tutorials/tutorials_pool.h"
#include "game/runners/list/runner_grid_item.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"
#include "tools/trials/played_folder.h"

namespace Zund {
namespace {

class TutorialStagesTest : public GameTest {
 protected:
  void SetUp() override { Play("include common/arrive.play"); }

  // A tutorial of one stage, both of that name. `settings` are merged into the panel's template.
  void Define(const std::string& name, std::string_view settings,
              std::string_view base = "tutorials/OpenStage") {
    const auto tutorial = std::make_shared<TutorialHandler>();
    tutorial->TutorialId = name;
    tutorial->TutorialPanelsManagerId = 1;
    tutorial->Stages = {{.Name = name, .IsMilestone = true, .UseOverlay = false}};
    Tutorials().Tutorials.insert(Tutorials().Tutorials.begin(), tutorial);
    const auto panel =
        Template::Parse(fmt::format(R"({{"name": "{}", "use": "{}", {}}})", name, base, settings));
    MainCanvas::Instance->TutorialPool->AddObjectToPool(panel->InstantiateInactive());
  }
  void Begin(const std::string& name, std::string_view settings,
             std::string_view base = "tutorials/OpenStage") {
    Define(name, settings, base);
    Tutorials().StartStage(name, name, nullptr);
    Play("wait 0.2");
  }
  // A trigger that starts the tutorial "Probe".
  void Watch(std::string_view kind, std::string_view fields = "") {
    Define("Probe", R"("TutorialStage": {"TutorialId": "Probe"})");
    Template::Parse(
        fmt::format(R"({{"{}": {{{} "TriggerModels": [{{"TutorialId": "Probe", "StageName": "Probe",
      "TriggerType": "Other", "ListenForRetriggers": false}}]}}}})",
                    kind, fields))
        ->Instantiate();
  }
  static bool Fired() { return Tutorials().TutorialRunning() == "Probe"; }
  // The settings of a stage `name` that veils the screen and points with the hand at what it lifts, with
  // `more` of them after those.
  static std::string HandStage(const std::string& name, std::string_view more = "") {
    return fmt::format(
        R"("HighlightStageWithHand": {{"TutorialId": "{}", "Parent": "@Veil", "Hand": "@Hand"{}}})", name,
        more);
  }
  // A button "Target" at `at` that the stage `name` lifts and ends on a tap, and that hides itself when
  // tapped.
  static Ref<Node> LiftedTarget(const std::string& name, Vec2 at) {
    return Template::Parse(
               fmt::format(R"json({{"name": "Target", "at": [{0}, {1}], "size": [200, 200], "Image": {{}},
      "Button": {{"onClick": "@Target:Node.SetActive(false)"}},
      "TutorialHighlightElement": {{"TutorialId": "{2}", "StageName": "{2}", "TriggerNext": true}}}})json",
                           at.x, at.y, name))
        ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
  }
  // The target of `LiftedTarget` below the middle of the screen, and the stage `name` that points at it
  // with the hand, with `more` of its settings.
  Ref<Node> PointedAtTarget(const std::string& name, std::string_view more = "") {
    const Ref<Node> target = LiftedTarget(name, Vec2(-300, 600));
    Define(name, HandStage(name, more), "tutorials/Veiled");
    return target;
  }
  // The stage `next` starts once the tutorial `waiting` completes, as a trigger that listens for it would.
  static void StartOnceCompleted(const std::string& waiting, const std::string& next) {
    LaunchOwner().Listen(TutorialsEvents::OnTutorialCompleted, [waiting, next](const std::string& id) {
      if (id == waiting) Tutorials().StartStage(next, next, nullptr);
    });
  }
  static TutorialsManager& Tutorials() { return *TutorialsManager::Instance; }

  // Where a note placed over the island came to lie, and what it was put over.
  struct NoteOverQuarry {
    Rect Note;
    Rect Lifted;
    Rect LevelUp;
    float Height = 0;
  };
  // At either shape of screen, a veiled stage whose template puts its note over the quarry's level-up button,
  // with `stage` and `note` added to the settings of the stage and of its note, lifts an object of `liftSize`
  // at `liftAt`, in units of the canvas. Once the note is placed, it lies within the screen and off what the
  // stage lifts, and `check` looks at it.
  void NoteOverTheQuarry(std::string_view prefix, Vec2 liftSize, Vec2 liftAt, std::string_view stage,
                         std::string_view note, const std::function<void(const NoteOverQuarry&)>& check) {
    int count = 0;
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
      Screen::Resize(size);
      Play("wait 0.5");
      const std::string name = fmt::format("{}{}", prefix, ++count);
      const Ref<Node> item =
          Template::Parse(fmt::format(R"({{"size": [{0}, {1}], "at": [{2}, {3}], "Image": {{}},
          "TutorialHighlightItem": {{"TutorialId": "{4}", "StageName": "{4}"}}}})",
                                      liftSize.x, liftSize.y, liftAt.x, liftAt.y, name))
              ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
      const Ref<Node> levelUp = MainCanvas::Instance->GetNode()->FindDeep("Site_1")->FindDeep("LevelUp");
      ASSERT_TRUE(levelUp);
      const Rect site = ScreenRectOf(*levelUp);
      const float unitsPerPixel = 1080 / size.x;
      const float over = (site.Center().y - size.y / 2) * unitsPerPixel;
      Begin(name,
            fmt::format(R"("HighlightStageWithHand": {{"TutorialId": "{}", "Parent": "@Veil", "Box": "@Note",
            "HighlightDelay": 0{}}}, "set": {{"Note": {{"at": [0, {}]{}}}}})",
                        name, stage, over, note),
            "tutorials/Veiled");
      Play("wait 0.5");
      const Ref<Node> placed = MainCanvas::Instance->GetNode()->FindDeep(name)->Find("Note");
      ASSERT_TRUE(placed);
      const NoteOverQuarry seen{ScreenRectOf(*placed), ScreenRectOf(*item), site, size.y};
      EXPECT_FALSE(seen.Note.Overlaps(seen.Lifted)) << size.y;
      EXPECT_GE(seen.Note.Min.y, 0) << size.y;
      EXPECT_LE(seen.Note.Max.y, size.y) << size.y;
      check(seen);
      Tutorials().StageCompleted(name, name);
      Play("wait 0.5");
      item->Destroy();
    }
  }
};

TEST_F(TutorialStagesTest, TheComicTakesOneTapForEachPageAndThenFiresItsTrigger) {
  Watch("OnComicStageFinishedTrigger");
  Begin("Pages", R"("PlayComicStage": {"TutorialId": "Pages"})", "tutorials/ComicStage");
  Play("tap Pages\nwait 2.2\ntap Pages\ntap Pages\nwait 1.2\nexpect visible Pages/Page2");
  EXPECT_FALSE(Fired());
  Play("tap Pages\nwait 0.6\nexpect gone Pages");
  EXPECT_TRUE(Tutorials().IsCompleted("Pages"));
  EXPECT_TRUE(Fired());
}

TEST_F(TutorialStagesTest, TheDelayedHandPointsOnlyAtADelayedItem) {
  Template::Parse(R"json({"children": [
    {"name": "Late", "at": [100, 0], "size": [200, 200], "Image": {},
     "Button": {"onClick": "@Late:Node.SetActive(false)"},
     "TutorialHighlightItemDelayed": {"TutorialId": "Lift", "StageName": "Lift"}},
    {"name": "Early", "at": [-300, 0], "size": [200, 200], "Image": {},
     "TutorialHighlightItem": {"TutorialId": "Lift", "StageName": "Lift"}}]})json")
      ->Instantiate(MainCanvas::Instance->GetNode());
  Begin("Lift",
        R"("HighlightStageWithHandDelayed": {"TutorialId": "Lift", "Parent": "@Veil", "Hand": "@Hand"})",
        "tutorials/Veiled");
  Play("expect visible Veil/Early\nexpect visible Veil/Late\ntap hand\nexpect gone Late");
}

// A player taps what the stage is about to point at without waiting for the veil.
TEST_F(TutorialStagesTest, ATapMadeBeforeTheVeilIsUpReachesWhatTheStageLifts) {
  const Ref<Node> items = Template::Parse(R"json({"children": [
    {"name": "Target", "at": [100, 0], "size": [200, 200], "Image": {},
     "Button": {"onClick": "@Target:Node.SetActive(false)"},
     "TutorialHighlightElement": {"TutorialId": "Early", "StageName": "Early", "TriggerNext": true}},
    {"name": "Other", "at": [-300, 0], "size": [200, 200], "Image": {},
     "Button": {"onClick": "@Other:Node.SetActive(false)"}}]})json")
                              ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
  const Ref<Node> target = items->Find("Target");
  const Ref<Node> other = items->Find("Other");
  const auto tapOn = [&](const Ref<Node>& node) {
    const Vec2 point = LocalToScreen(*node);
    Play(fmt::format("tap {} {}", point.x, Screen::Size().y - point.y));
  };
  Begin(
      "Early",
      R"("HighlightStageWithHand": {"TutorialId": "Early", "Parent": "@Veil", "Hand": "@Hand", "HighlightDelay": 1})",
      "tutorials/Veiled");
  tapOn(other);
  tapOn(target);
  Play("wait 0.2");
  EXPECT_TRUE(target->IsActiveSelf());
  EXPECT_FALSE(Tutorials().IsCompleted("Early"));
  Play("wait 1");
  EXPECT_FALSE(target->IsActiveSelf());
  EXPECT_TRUE(other->IsActiveSelf());
  EXPECT_TRUE(Tutorials().IsCompleted("Early"));
}

// A speech comes up under a finger on its way to what the next stage will point at: the tap that closes the
// speech also reaches that, once the next stage's veil is up, and ends that stage.
TEST_F(TutorialStagesTest, TheTapThatClosesASpeechReachesWhatTheNextStageLifts) {
  const Ref<Node> target = PointedAtTarget("Next");
  StartOnceCompleted("Talk", "Next");
  Begin("Talk", R"("DialogSegmentStage": {"TutorialId": "Talk", "SegmentId": 3})", "tutorials/Stage");
  Play("until tappable SpeechBox/Continue 10");
  const Vec2 point = LocalToScreen(*target);
  Play(fmt::format("tap {} {}", point.x, Screen::Size().y - point.y));
  Play("wait 2");
  EXPECT_TRUE(Tutorials().IsCompleted("Talk"));
  EXPECT_FALSE(target->IsActiveSelf());
  EXPECT_TRUE(Tutorials().IsCompleted("Next"));
  // Once: a later stage that lifts it again is not handed the same tap.
  target->SetActive(true);
  Define("Again", HandStage("Again"), "tutorials/Veiled");
  target->Get<TutorialHighlightElement>()->TutorialId = "Again";
  target->Get<TutorialHighlightElement>()->StageName = "Again";
  Tutorials().StartStage("Again", "Again", nullptr);
  Play("wait 2");
  EXPECT_TRUE(target->IsActiveSelf());
  EXPECT_FALSE(Tutorials().IsCompleted("Again"));
}

// A tap on the shield of a stage that only waits, for a site to open or a speech to leave, was meant for what
// lies beneath: what the next stage lifts there gets it once that stage's veil is up. A tap elsewhere reaches
// nothing, as on the veil, and a button of the stage that answers later shows that the tap was not the last
// word.
TEST_F(TutorialStagesTest, ATapOnTheShieldOfAWaitingStageReachesWhatTheNextStageLifts) {
  struct Case {
    const char* Name;
    float Aside;
    bool ThenButton;
    bool Reached;
  };
  for (const Case& each :
       {Case{"OnIt", 0, false, true}, Case{"Beside", 320, false, false}, Case{"Overruled", 0, true, false}}) {
    const std::string name = each.Name;
    const std::string wait = name + "Wait";
    const Ref<Node> target = PointedAtTarget(name);
    StartOnceCompleted(wait, name);
    Begin(wait,
          fmt::format(R"("DelayStage": {{"TutorialId": "{}", "DelaySeconds": 2}}, "children": [
      {{"name": "Aside", "at": [0, -600], "size": [200, 200], "Image": {{}}, "Button": {{}}}}])",
                      wait),
          "tutorials/Stage");
    const Vec2 point = LocalToScreen(*target) + Vec2(each.Aside, 0);
    Play(fmt::format("tap {} {}\nwait 0.5", point.x, Screen::Size().y - point.y));
    if (each.ThenButton) Play(fmt::format("tap {}/Aside", wait));
    EXPECT_TRUE(target->IsActiveSelf()) << name << ": shielded";
    Play("wait 3");
    EXPECT_TRUE(Tutorials().IsCompleted(wait)) << name;
    EXPECT_EQ(!target->IsActiveSelf(), each.Reached) << name;
    EXPECT_EQ(Tutorials().IsCompleted(name), each.Reached) << name;
    if (!each.Reached) Tutorials().StageCompleted(name, name);
    Play("wait 0.5");
    target->Destroy();
  }
}

// A site's coin tapped while a stage waits with nothing drawn over the island, as on the way back from the
// first race, collects at once, as the player was taught: it was held, to shake unseen under the speech that
// followed. So does one tapped before a step's veil is up, between two steps, while an ended step's panel
// waits for the next one's, or on a story dialog's clear layer, as while a character steps in or after a
// speech: they were held and refused. Under a veil, a speech's shade or a dimmed layer, which show the island
// held, the tap is held.
TEST_F(TutorialStagesTest, ACoinTappedWhileNothingIsDrawnOverTheIslandCollects) {
  enum class Over { Stage, EndedStage, Layer };
  struct Case {
    const char* Name;
    Over What;
    // Of the stage, or of the layer's image.
    const char* Settings;
    const char* Base;
    bool Collects;
  };
  Play("island fill 1");
  for (
      const Case& each : {
          Case{"Waiting", Over::Stage, R"("DelayStage": {"TutorialId": "Waiting", "DelaySeconds": 10})",
               "tutorials/Stage", true},
          Case{"Shaded", Over::Stage,
               R"("DelayStage": {"TutorialId": "Shaded", "DelaySeconds": 10},
                "set": {"Shield": {"Image": {"color": "black@0.4"}}})",
               "tutorials/Stage", false},
          Case{
              "Veiled", Over::Stage,
              R"("HighlightStageWithHand": {"TutorialId": "Veiled", "Parent": "@Veil", "HighlightDelay": 0})",
              "tutorials/Veiled", false},
          Case{
              "BeforeTheVeil", Over::Stage,
              R"("HighlightStageWithHand": {"TutorialId": "BeforeTheVeil", "Parent": "@Veil", "HighlightDelay": 10})",
              "tutorials/Veiled", true},
          Case{"Ended", Over::EndedStage, R"("DelayStage": {"TutorialId": "Ended", "DelaySeconds": 0.1})",
               "tutorials/Stage", true},
          Case{"ClearLayer", Over::Layer, R"("color": "clear")", nullptr, true},
          Case{"DimmedLayer", Over::Layer, R"("color": "black@0.5")", nullptr, false},
      }) {
    const std::string name = each.Name;
    Play("until visible Site_1/Collect 20");
    Ref<Node> layer;
    if (each.What == Over::Layer) {
      layer = Template::Parse(fmt::format(R"({{"name": "{}", "anchor": "fill", "Image": {{{}}},
        "TutorialTapHolder": {{}}}})",
                                          name, each.Settings))
                  ->Instantiate(MainCanvas::Instance->GetNode());
    } else {
      Define(name, each.Settings, each.Base);
      // No trigger starts the stage after it, so its panel stays up once it has ended.
      if (each.What == Over::EndedStage)
        Tutorials().GetTutorial(name)->Stages.push_back({.Name = name + "Next"});
      Tutorials().StartStage(name, name, nullptr);
    }
    Play("wait 0.3");
    const double before = ResourceManager::Instance->GetResourceAmount(ResourceManager::POINTS);
    Play("tap under Site_1/Collect\nwait 0.3");
    const double after = ResourceManager::Instance->GetResourceAmount(ResourceManager::POINTS);
    EXPECT_EQ(after > before, each.Collects) << name;
    if (layer) {
      layer->Destroy();
    } else if (each.What == Over::EndedStage) {
      Tutorials().SkipTutorial(name);
    } else {
      EXPECT_FALSE(Tutorials().IsCompleted(name)) << name;
      Tutorials().StageCompleted(name, name);
    }
    Play("wait 0.5");
  }
}

// A task's Claim tapped while a stage waits with nothing drawn over the island, as when the island comes back
// from Wren's training before the note on her automation, is taken at once, as a site's coin is: it was held,
// and shook once the note came. Under a veil it is held, and so is a tap on the card of an unfinished task,
// which would open a popup about it over the step.
TEST_F(TutorialStagesTest, ATasksClaimTappedWhileNothingIsDrawnOverTheIslandIsTaken) {
  struct Case {
    const char* Name;
    const char* Settings;
    const char* Base;
    bool Done;
    bool Taken;
  };
  for (const Case& each :
       {Case{"Unfinished", R"("DelayStage": {"TutorialId": "Unfinished", "DelaySeconds": 10})",
             "tutorials/Stage", false, false},
        Case{"Waiting", R"("DelayStage": {"TutorialId": "Waiting", "DelaySeconds": 10})", "tutorials/Stage",
             true, true},
        Case{"Veiled",
             R"("HighlightStageWithHand": {"TutorialId": "Veiled", "Parent": "@Veil", "HighlightDelay": 0})",
             "tutorials/Veiled", true, false}}) {
    const std::string name = each.Name;
    if (each.Done) Play("tasks complete");
    Play("until visible Task0/Content 10");
    Define(name, each.Settings, each.Base);
    Tutorials().StartStage(name, name, nullptr);
    Play("wait 0.3");
    ASSERT_FALSE(TaskDialog::Instance->ClaimInProgress) << name;
    Play("tap under Task0/Content");
    EXPECT_EQ(TaskDialog::Instance->ClaimInProgress, each.Taken) << name;
    Play("wait 0.5\nexpect gone TaskInfoDialog");
    EXPECT_FALSE(Tutorials().IsCompleted(name)) << name;
    Tutorials().StageCompleted(name, name);
    Play("wait 3");
  }
}

// The first claim of the orchard: the player taps what the next tutorial will lift while the claim's scrolls
// count up, and before that tutorial lifts it, its camera moves, for longer than a second or taking what was
// tapped elsewhere on the screen. The tap reaches what it was meant for once the veil is up, and ends that
// stage, once; one on a button beside it reaches nothing.
TEST_F(TutorialStagesTest, ATapHeldThroughAWaitAndACameraMoveReachesWhatTheNextStageLifts) {
  struct Case {
    const char* Name;
    double CameraSeconds;
    // How far the camera takes what was tapped, in reference pixels.
    float Shift;
    bool OnIt;
  };
  for (const Case& each : {Case{"Slow", 1.5, 0, true}, Case{"Moved", 0.3, 300, true},
                           Case{"SlowAndMoved", 1.5, 300, true}, Case{"Beside", 1.5, 300, false}}) {
    const std::string name = each.Name;
    const std::string wait = name + "Wait";
    const std::string pan = name + "Pan";
    const Ref<Node> target = PointedAtTarget(name);
    const Ref<Node> other = Template::Parse(R"json({"name": "Other", "at": [0, 600], "size": [200, 200],
      "Image": {}, "Button": {"onClick": "@Other:Node.SetActive(false)"}})json")
                                ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
    Define(pan, fmt::format(R"("CenterCameraStage": {{"TutorialId": "{}"}})", pan), "tutorials/Stage");
    StartOnceCompleted(wait, pan);
    StartOnceCompleted(pan, name);
    Begin(wait, fmt::format(R"("DelayStage": {{"TutorialId": "{}", "DelaySeconds": 1}})", wait),
          "tutorials/Stage");
    const Vec2 point = LocalToScreen(each.OnIt ? *target : *other);
    Play(fmt::format("tap {} {}\nwait 1", point.x, Screen::Size().y - point.y));
    EXPECT_TRUE(Tutorials().IsCompleted(wait)) << name;
    EXPECT_TRUE(target->IsActiveSelf() && other->IsActiveSelf()) << name << ": shielded";
    target->SetLocalPosition(target->LocalPosition() + Vec3(each.Shift, 0, 0));
    Play(fmt::format("wait {}", each.CameraSeconds));
    ExpeditionCameraController::OnCamaraCentered.Raise();
    Play("wait 1.5");
    EXPECT_TRUE(Tutorials().IsCompleted(pan)) << name;
    EXPECT_TRUE(other->IsActiveSelf()) << name;
    EXPECT_EQ(!target->IsActiveSelf(), each.OnIt) << name << ": reached";
    EXPECT_EQ(Tutorials().IsCompleted(name), each.OnIt) << name;
    if (!each.OnIt) Tutorials().StageCompleted(name, name);
    Play("wait 0.5");
    target->Destroy();
    other->Destroy();
  }
}

// A tap on the shield of a stage that only waits, on a button that the next stage does not lift, does
// nothing, and the button shakes as that stage's veil comes up, to show so, or within a second where the
// next stage lifts nothing; where no stage follows, the tap reaches the button once the wait is over.
TEST_F(TutorialStagesTest, ATapThatAWaitingStageHeldForWhatNoStageLiftsIsRefusedOnScreenOrReachesIt) {
  struct Case {
    const char* Name;
    // Of the stage that follows, if any.
    const char* Settings;
    const char* Base;
  };
  for (const Case& each :
       {Case{"Pointed",
             R"("HighlightStageWithHand": {"TutorialId": "Pointed", "Parent": "@Veil", "Hand": "@Hand"})",
             "tutorials/Veiled"},
        Case{"Waited", R"("DelayStage": {"TutorialId": "Waited", "DelaySeconds": 10})", "tutorials/Stage"},
        Case{"Alone", nullptr, nullptr}}) {
    const std::string name = each.Name;
    const std::string wait = name + "Wait";
    const bool follows = each.Settings != nullptr;
    const Ref<Node> target = LiftedTarget(name, Vec2(-300, 600));
    const Ref<Node> other = Template::Parse(R"json({"name": "Other", "at": [300, -300], "size": [200, 200],
      "Image": {}, "Button": {"onClick": "@Other:Node.SetActive(false)"}})json")
                                ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
    if (follows) {
      Define(name, each.Settings, each.Base);
      StartOnceCompleted(wait, name);
    }
    Begin(wait, fmt::format(R"("DelayStage": {{"TutorialId": "{}", "DelaySeconds": 2}})", wait),
          "tutorials/Stage");
    const float rest = other->LocalPosition().x;
    const Vec2 point = LocalToScreen(*other);
    Play(fmt::format("tap {} {}\nwait 0.5", point.x, Screen::Size().y - point.y));
    EXPECT_TRUE(other->IsActiveSelf()) << name << ": shielded";
    // The wait ends 1.5 seconds later, and the refusal comes within a second and lasts less than half.
    float swing = 0;
    for (int step = 0; step < 150; ++step) {
      Play("wait 0.02");
      if (other->IsActiveSelf()) swing = std::max(swing, std::abs(other->LocalPosition().x - rest));
    }
    EXPECT_TRUE(Tutorials().IsCompleted(wait)) << name;
    EXPECT_EQ(other->IsActiveSelf(), follows) << name << ": reached";
    EXPECT_TRUE(target->IsActiveSelf()) << name;
    if (follows) {
      EXPECT_GT(swing, 5) << name << ": shook";
      EXPECT_EQ(other->LocalPosition().x, rest) << name << ": settled";
      Tutorials().StageCompleted(name, name);
    }
    Play("wait 0.5");
    target->Destroy();
    other->Destroy();
  }
}

// The speech is closed by its own button, and the player taps what the next stage will point at while the
// speech leaves and its shield is still up: that tap too reaches it once the next stage's veil is up.
TEST_F(TutorialStagesTest, ATapWhileASpeechLeavesReachesWhatTheNextStageLifts) {
  const Ref<Node> target = PointedAtTarget("Later");
  StartOnceCompleted("Chat", "Later");
  Begin("Chat", R"("DialogSegmentStage": {"TutorialId": "Chat", "SegmentId": 3})", "tutorials/Stage");
  Play("until tappable SpeechBox/Continue 10\ntap SpeechBox/Continue\nwait 0.3");
  EXPECT_FALSE(Tutorials().IsCompleted("Chat"));
  const Vec2 point = LocalToScreen(*target);
  Play(fmt::format("tap {} {}\nwait 2", point.x, Screen::Size().y - point.y));
  EXPECT_TRUE(Tutorials().IsCompleted("Chat"));
  EXPECT_FALSE(target->IsActiveSelf());
  EXPECT_TRUE(Tutorials().IsCompleted("Later"));
}

// A finger comes down on what a stage is about to lift, or on a shield over it, and lifts as a stage's shield
// comes up under it, as another stage's replaces that shield, as the shield goes with no stage after it, or
// as the stage's veil lifts the thing under it, as on the way from the orchard's first claim to its "+": the
// tap is not lost, where it did nothing. It reaches what it was meant for once a stage lifts that, wherever
// the camera has moved it since the finger came down, or at once where nothing holds it, and ends that stage.
TEST_F(TutorialStagesTest, ATapWhoseFingerIsDownAsAStageComesOrGoesReachesWhatItWasMeantFor) {
  enum class Then { ShieldComes, ShieldReplaced, ShieldGoes, VeilLifts };
  struct Case {
    const char* Name;
    Then Between;
    // How far the camera takes what was tapped while the finger is down, in reference pixels.
    float Shift;
    // The stage that lifts it is completed by the tap, rather than the tap reaching it unlifted.
    bool ThroughTheStage;
  };
  for (const Case& each :
       {Case{"Comes", Then::ShieldComes, 300, true}, Case{"Replaced", Then::ShieldReplaced, 0, true},
        Case{"Goes", Then::ShieldGoes, 0, false}, Case{"Lifts", Then::VeilLifts, 0, true}}) {
    const std::string name = each.Name;
    const std::string wait = name + "Wait";
    const std::string then = name + "Then";
    const Ref<Node> target = PointedAtTarget(name, R"(, "HighlightDelay": 0.5)");
    for (const std::string& waiting : {wait, then}) {
      Define(waiting, fmt::format(R"("DelayStage": {{"TutorialId": "{}", "DelaySeconds": 1}})", waiting),
             "tutorials/Stage");
    }
    if (each.Between != Then::ShieldGoes)
      StartOnceCompleted(wait, each.Between == Then::ShieldReplaced ? then : name);
    StartOnceCompleted(then, name);
    if (each.Between != Then::ShieldComes) {
      const std::string& first = each.Between == Then::VeilLifts ? name : wait;
      Tutorials().StartStage(first, first, nullptr);
      Play("wait 0.2");
    }
    const Vec2 point = LocalToScreen(*target);
    Input::FeedTouchDown(0, point);
    Play("wait 0.1");
    if (each.Between == Then::ShieldComes) Tutorials().StartStage(wait, wait, nullptr);
    if (each.Between == Then::ShieldReplaced || each.Between == Then::ShieldGoes)
      TutorialsEvents::CompleteStage(wait, wait);
    Play(each.Between == Then::VeilLifts ? "wait 0.5" : "wait 0.1");
    target->SetLocalPosition(target->LocalPosition() + Vec3(each.Shift, 0, 0));
    Input::FeedTouchUp(0, point);
    Play("wait 0.1");
    if (each.ThroughTheStage && each.Between != Then::VeilLifts)
      EXPECT_TRUE(target->IsActiveSelf()) << name << ": held";
    Play("wait 3");
    EXPECT_FALSE(target->IsActiveSelf()) << name << ": reached";
    EXPECT_EQ(Tutorials().IsCompleted(name), each.ThroughTheStage) << name;
    Play("wait 0.5");
    target->Destroy();
  }
}

// A mouse on a slow machine: the press and the release of a tap on a lifted button come within one long
// frame.
TEST_F(TutorialStagesTest, APressAndReleaseWithinOneFrameReachWhatTheStageLifts) {
  const Ref<Node> target = LiftedTarget("Quick", Vec2(100, 0));
  Begin("Quick", HandStage("Quick"), "tutorials/Veiled");
  Play("wait 1\nexpect visible Veil/Target");
  const Vec2 point = LocalToScreen(*target);
  Input::FeedTouchDown(0, point);
  Input::FeedTouchUp(0, point);
  for (int frame = 0; frame < 2; ++frame) Application::Current().Step(0.4);
  EXPECT_FALSE(target->IsActiveSelf());
  EXPECT_TRUE(Tutorials().IsCompleted("Quick"));
}

// A stage that waits for the close button of a panel takes the back key as a tap on it, once; a stage that
// waits for anything else keeps the key from the panel beneath.
TEST_F(TutorialStagesTest, TheBackKeyTapsALiftedCloseButtonOnceAndOtherwiseIsHeld) {
  std::string tapped;
  LaunchOwner().Listen(Button::OnAnyClick, [&](Ref<Button> button) { tapped += button->NodeName() + " "; });
  for (const bool closes : {true, false}) {
    const std::string name = closes ? "Close" : "Other";
    Template::Parse(fmt::format(R"json({{"name": "{0}", "at": [100, 0], "size": [200, 200], "Image": {{}},
        "Button": {{}}, "TutorialHighlightElement": {{"TutorialId": "{0}", "StageName": "{0}", "TriggerNext": true,
        "TakesBackKeyWhileLifted": {1}}}}})json",
                                name, closes))
        ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
    Begin(name, HandStage(name), "tutorials/Veiled");
    Play(fmt::format("wait 1\nexpect visible Veil/{}\nback\nwait 0.5", name));
    EXPECT_EQ(std::exchange(tapped, ""), closes ? "Close " : "") << name;
    EXPECT_EQ(Tutorials().IsCompleted(name), closes) << name;
  }
}

// A note with a button of its own that ends its stage, such as "Got it": the back key presses it, once, as a
// tap would. While the button is hidden the key is held, as on any stage that waits.
TEST_F(TutorialStagesTest, TheBackKeyPressesTheButtonOfANoteThatEndsItsStage) {
  std::string tapped;
  LaunchOwner().Listen(Button::OnAnyClick, [&](Ref<Button> button) { tapped += button->NodeName() + " "; });
  for (const bool shown : {true, false}) {
    const std::string name = shown ? "GotIt" : "NotYet";
    Template::Parse(fmt::format(R"({{"size": [200, 200], "at": [0, -500], "Image": {{}},
      "TutorialHighlightItem": {{"TutorialId": "{0}", "StageName": "{0}"}}}})",
                                name))
        ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
    Begin(name,
          fmt::format(
              R"("HighlightAutomationStage": {{"TutorialId": "{0}"}}, "set": {{"Onward": {{"active": {1},
            "TutorialTrigger": {{"TriggerModels": [{{"TutorialId": "{0}", "StageName": "{0}", "TriggerType": "OnClick",
            "Action": "CompleteStage", "ListenForRetriggers": false}}]}}}}}})",
              name, shown),
          "tutorials/Remark");
    Play("wait 1");
    if (shown) Play(fmt::format("expect visible {}/Onward", name));
    Play("back\nwait 0.5\nback\nwait 0.5");
    EXPECT_EQ(std::exchange(tapped, ""), shown ? "Onward " : "") << name;
    EXPECT_EQ(Tutorials().IsCompleted(name), shown) << name;
  }
}

// A note's "Got it" takes no tap for a moment after its step comes up, while the note pops in: it is not
// drawn then, nor does it catch taps, and once it is drawn, where it comes to stand, a tap on it ends the
// step, at either shape of screen. It was drawn, growing, where a tap did nothing, and the note stayed up.
TEST_F(TutorialStagesTest, ANotesButtonIsDrawnOnlyOnceItTakesTaps) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Screen::Resize(size);
    const std::string name = fmt::format("Onward{}", size.y);
    Template::Parse(fmt::format(R"({{"size": [200, 200], "at": [0, -500], "Image": {{}},
      "TutorialHighlightItem": {{"TutorialId": "{0}", "StageName": "{0}"}}}})",
                                name))
        ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
    Define(name,
           fmt::format(R"("HighlightAutomationStage": {{"TutorialId": "{0}", "HighlightDelay": 0}},
            "set": {{"Onward": {{"TutorialTrigger": {{"TriggerModels": [{{"TutorialId": "{0}", "StageName": "{0}",
            "TriggerType": "OnClick", "Action": "CompleteStage", "ListenForRetriggers": false}}]}}}}}})",
                       name),
           "tutorials/Remark");
    Tutorials().StartStage(name, name, nullptr);
    Play("wait 0.02");
    const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep(name);
    ASSERT_TRUE(stage) << size.y;
    const Ref<Node> onward = stage->FindDeep("Onward");
    ASSERT_TRUE(onward) << size.y;
    bool popped = false;
    std::optional<Rect> drawnAt;
    for (int frame = 0; frame < 40 && !drawnAt; ++frame) {
      const float scale = onward->Parent()->LocalScale().x;
      popped |= scale > 0.2f && scale < 0.9f;
      const Tools::ScreenView view;
      if (view.IsVisible(onward) && scale > 0) {
        EXPECT_TRUE(onward->Get<Button>()->AcceptsInput()) << size.y << " " << frame;
        EXPECT_EQ(scale, 1) << size.y << " " << frame;
        drawnAt = ScreenRectOf(*onward);
      } else {
        EXPECT_TRUE(view.FindAll(fmt::format("{}/Onward", name)).empty()) << size.y << " " << frame;
      }
      Play("wait 0.02");
    }
    EXPECT_TRUE(popped) << size.y;
    ASSERT_TRUE(drawnAt) << size.y;
    Play(fmt::format("tap {} {}\nwait 0.5", drawnAt->Center().x, size.y - drawnAt->Center().y));
    EXPECT_TRUE(Tutorials().IsCompleted(name)) << size.y;
  }
}

// The widest note there is keeps within the screen's margin also while it pops in, at either shape of screen.
TEST_F(TutorialStagesTest, ANoteStaysWithinTheMarginAsItPopsIn) {
  constexpr float NOTE_WIDTH = 980;
  constexpr float MARGIN = 32;
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Screen::Resize(size);
    const std::string name = fmt::format("Pop{}", size.y);
    Template::Parse(fmt::format(R"({{"size": [200, 200], "Image": {{}},
      "TutorialHighlightItem": {{"TutorialId": "{0}", "StageName": "{0}"}}}})",
                                name))
        ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
    Define(name,
           fmt::format(R"("HighlightStageWithHand": {{"TutorialId": "{}", "Parent": "@Veil", "Box": "@Note",
            "Hand": "@Hand", "HighlightDelay": 0}})",
                       name),
           "tutorials/Veiled");
    Tutorials().StartStage(name, name, nullptr);
    Play("wait 0.02");
    const Ref<Node> note = MainCanvas::Instance->GetNode()->FindDeep(name)->Find("Note");
    ASSERT_TRUE(note);
    float left = size.x;
    float right = 0;
    for (int frame = 0; frame < 40; ++frame) {
      const Rect drawn = ScreenRectOf(*note);
      left = std::min(left, drawn.Min.x);
      right = std::max(right, drawn.Max.x);
      Play("wait 0.02");
    }
    const Rect rest = ScreenRectOf(*note);
    const float margin = MARGIN * rest.Size().x / NOTE_WIDTH;
    EXPECT_GT(rest.Size().x, size.x / 2) << size.y;
    EXPECT_GE(left, margin - 0.5f) << size.y;
    EXPECT_LE(right, size.x - margin + 0.5f) << size.y;
    Tutorials().StageCompleted(name, name);
    Play("wait 0.5");
  }
}

// A note that its template puts in the middle of the screen, and an object lifted above or below the middle,
// in units of the canvas: the note keeps off it and off the hand that points at it, raised or pressed, on the
// side of the screen away from it, and stays put otherwise. The island's screen, whose sites and corner
// controls it also keeps off, is away.
TEST_F(TutorialStagesTest, ANoteKeepsOffWhatItsStageLifts) {
  struct Case {
    float ItemY;
    const char* Expected;
  };
  const Case cases[] = {{-60, "above"}, {60, "below"}, {-500, "in the middle"}, {500, "in the middle"}};
  ExpeditionDialog::Instance->GetNode()->SetActive(false);
  int stage = 0;
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Screen::Resize(size);
    for (const Case& each : cases) {
      const std::string name = fmt::format("Clear{}", ++stage);
      const Ref<Node> item =
          Template::Parse(fmt::format(R"({{"size": [300, 200], "at": [100, {}], "Image": {{}},
            "TutorialHighlightItem": {{"TutorialId": "{}", "StageName": "{}"}}}})",
                                      each.ItemY, name, name))
              ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
      Begin(name,
            fmt::format(R"("HighlightStageWithHand": {{"TutorialId": "{}", "Parent": "@Veil", "Box": "@Note",
              "Hand": "@Hand", "HighlightDelay": 0}})",
                        name),
            "tutorials/Veiled");
      Play("wait 0.5");
      const Ref<Node> note = MainCanvas::Instance->GetNode()->FindDeep(name)->Find("Note");
      ASSERT_TRUE(note);
      const Rect drawn = ScreenRectOf(*note);
      const Rect lifted = ScreenRectOf(*item);
      const float middle = size.y / 2;
      const std::string place = std::abs(drawn.Center().y - middle) < 1 ? "in the middle"
                                : drawn.Min.y >= lifted.Max.y           ? "above"
                                : drawn.Max.y <= lifted.Min.y           ? "below"
                                                                        : "elsewhere";
      EXPECT_EQ(place, each.Expected) << size.y << " " << each.ItemY;
      EXPECT_FALSE(drawn.Overlaps(lifted)) << size.y << " " << each.ItemY;
      const Ref<Node> wrist = MainCanvas::Instance->GetNode()->FindDeep(name)->FindDeep("Wrist");
      ASSERT_TRUE(wrist);
      for (const char* pose : {"Raised", "Pressed"})
        EXPECT_FALSE(drawn.Overlaps(ScreenRectOf(*wrist->Find(pose))))
            << size.y << " " << each.ItemY << " " << pose;
      Tutorials().StageCompleted(name, name);
      Play("wait 0.5");
      item->Destroy();
    }
  }
}

// A note that its template puts over a site's level-up button, which its stage does not point at: where the
// screen has room, it moves off that too, as well as off what its stage lifts, at either shape of screen.
TEST_F(TutorialStagesTest, ANoteKeepsOffTheControlsOfTheSitesWhereItHasRoom) {
  NoteOverTheQuarry(
      "Sites", {300, 200}, {100, 700}, R"(, "Hand": "@Hand")", "",
      [](const NoteOverQuarry& seen) { EXPECT_FALSE(seen.Note.Overlaps(seen.LevelUp)) << seen.Height; });
}

// A note too tall for any gap between the sites' controls, that its template puts over the quarry's level-up
// button: the sites come first, so it lies clear of every site's controls and of where their coins come up,
// over the task strip and the top bar where the island has no room, at either shape of screen.
TEST_F(TutorialStagesTest, ANoteWithNoRoomOnTheIslandLiesOverTheBarsClearOfTheSites) {
  NoteOverTheQuarry(
      "Tall", {100, 100}, {400, -600}, "", R"(, "size": [980, 560])", [](const NoteOverQuarry& seen) {
        std::vector<Rect> keptOff = ExpeditionDialog::Instance->CoinSlots();
        const Ref<Node> overlays = ExpeditionDialog::Instance->ExpeditionSiteGridItemsContainer->GetNode();
        for (const Ref<Button>& button : overlays->GetAllInChildren<Button>()) {
          if (button->IsActiveAndEnabled()) keptOff.push_back(ScreenRectOf(*button->GetNode()));
        }
        ASSERT_GE(keptOff.size(), 4u) << seen.Height;
        for (const Rect& each : keptOff)
          EXPECT_FALSE(seen.Note.Overlaps(each)) << seen.Height << " " << each.Min.x << "," << each.Min.y;
      });
}

// A note that its template puts over the income's pill above the bottom bar: where the island has room, it
// moves off that, as off the corner controls and the sites, at either shape of screen. Once placed it stays,
// though more comes up beneath its veil, until something that it must keep off comes up where it lies.
TEST_F(TutorialStagesTest, ANoteKeepsOffTheBarsPillsAndStaysWhereItIsPut) {
  const auto lift = [](float y) {
    return Template::Parse(fmt::format(R"({{"size": [300, 100], "at": [300, {}], "Image": {{}}}})", y))
        ->Instantiate(MainCanvas::Instance->GetNode()->FindDeep("MainPanels"));
  };
  int stage = 0;
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Screen::Resize(size);
    Play("wait 0.5");
    const std::string name = fmt::format("Pill{}", ++stage);
    const Ref<Node> pill = ExpeditionDialog::Instance->GetNode()->Find("Rate");
    ASSERT_TRUE(pill);
    const Rect rate = ScreenRectOf(*pill);
    const float unitsPerPixel = 1080 / size.x;
    std::vector<Ref<Node>> items{lift(900)};
    Begin(name,
          fmt::format(R"("HighlightStageWithHand": {{"TutorialId": "{}", "Parent": "@Veil", "Box": "@Note",
            "HighlightDelay": 0}}, "set": {{"Note": {{"at": [0, {}]}}}})",
                      name, (rate.Center().y - size.y / 2) * unitsPerPixel),
          "tutorials/Veiled");
    TutorialsEvents::HighlightItem(items.back(), false);
    Play("wait 0.5");
    const Ref<Node> note = MainCanvas::Instance->GetNode()->FindDeep(name)->Find("Note");
    ASSERT_TRUE(note);
    const Rect placed = ScreenRectOf(*note);
    EXPECT_FALSE(placed.Overlaps(rate)) << size.y;
    for (const char* control : {"CollectAllContainer", "BuyMax", "About"}) {
      const Ref<Node> corner = ExpeditionDialog::Instance->GetNode()->FindDeep(control);
      ASSERT_TRUE(corner) << control;
      EXPECT_FALSE(placed.Overlaps(ScreenRectOf(*corner))) << size.y << " " << control;
    }

    // Lifted beside the first, away from it, and then where it lies.
    items.push_back(lift(700));
    TutorialsEvents::HighlightItem(items.back(), false);
    Play("wait 0.2");
    EXPECT_EQ(ScreenRectOf(*note).Min, placed.Min) << size.y;
    items.push_back(lift((placed.Center().y - size.y / 2) * unitsPerPixel));
    TutorialsEvents::HighlightItem(items.back(), false);
    Play("wait 0.2");
    EXPECT_FALSE(ScreenRectOf(*note).Overlaps(ScreenRectOf(*items.back()))) << size.y;
    Tutorials().StageCompleted(name, name);
    Play("wait 0.5");
    for (const Ref<Node>& item : items) item->Destroy();
  }
}

class FirstTutorialNotesTest : public GameTest {
 protected:
  // From an empty data folder to the quarry's popup, with Wren picked and the hand on the popup's close
  // button.
  static constexpr const char* TO_THE_QUARRYS_CLOSE =
      "tap until Wrist 30 SpeechBox/Continue\nwait 0.5\ntap hand\nuntil visible PickWren/Wren_Tallow\nwait "
      "0.5\n"
      "tap hand\nuntil visible LeaveQuarry/Close";

  // The steps that point at a first site's popup's close button, and the scripts that reach each.
  struct CloseStep {
    const char* Name;
    const char* Script;
  };
  static constexpr std::array FIRST_SITES_CLOSE_STEPS = {
      CloseStep{"LeaveQuarry", TO_THE_QUARRYS_CLOSE},
      CloseStep{
          "LeaveOrchard",
          "include common/to_the_orchard.play\ntap until PickPip/Pip_Barley 30 hand\nwait 0.5\ntap hand\n"
          "until visible LeaveOrchard/Close"},
  };

  // Where the bars, the task strip and the island's controls and pill draw, by what draws it.
  static std::vector<std::pair<std::string, Rect>> DrawnByTheBars() {
    const Tools::ScreenView view;
    const Ref<Node> canvas = MainCanvas::Instance->GetNode();
    const Ref<Node> dialog = ExpeditionDialog::Instance->GetNode();
    const Ref<Node> overlays = ExpeditionDialog::Instance->ExpeditionSiteGridItemsContainer->GetNode();
    const Ref<Node> surface = dialog->Find("Island");
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Ref<Node>& bar : {canvas->FindDeep("TopBar"), canvas->FindDeep("BottomBar"), dialog}) {
      for (const Ref<Graphic>& graphic : bar->GetAllInChildren<Graphic>()) {
        const Ref<Node> node = graphic->GetNode();
        if (node == surface || node->IsInside(overlays)) continue;
        if (const std::optional<Rect> rect = view.DrawnRect(node)) drawn.emplace_back(node->Path(), *rect);
      }
    }
    return drawn;
  }
};

// Through the step of the quarry's first levels, as its hints at the coin and at the level-up come and go,
// the note stays where it was first put, clear of each hint's hand, at either shape of screen: at 9:16 it
// went from the top of the screen to the bottom and back as the hints took turns.
TEST_F(FirstTutorialNotesTest, TheNoteOfTheFirstLevelsStaysPutAsItsHintsComeAndGo) {
  struct Moment {
    const char* Name;
    const char* Script;
  };
  constexpr std::array MOMENTS = {
      Moment{"placed",
             "tap LeaveQuarry/Close\nuntil gone SitePopupDialog\nuntil visible FirstLevels/Note\nwait 0.5"},
      Moment{"hinting at the coin", "until visible CollectHand\nwait 0.5"},
      Moment{"collected", "tap FirstLevels/Collect\nwait 0.5"},
      Moment{"hinting at the level-up", "island points 1000\nuntil visible LevelUpHand\nwait 0.5"},
      Moment{"levelled up", "tap FirstLevels/LevelUp\nwait 0.5"},
      Moment{"hinting again", "until visible LevelUpHand\nwait 0.5"},
  };
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Tools::Session played({.ScreenSize = size});
    played.Run(TO_THE_QUARRYS_CLOSE, Tools::JourneyFolder() / "(test)");
    std::optional<Rect> first;
    for (const Moment& moment : MOMENTS) {
      played.Run(moment.Script, Tools::JourneyFolder() / "(test)");
      const std::string what = fmt::format("{} {}", moment.Name, size.y);
      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep("FirstLevels");
      ASSERT_TRUE(stage) << what;
      const Ref<Node> note = stage->Find("Note");
      ASSERT_TRUE(note && note->IsActiveInHierarchy() && note->LocalScale().x == 1) << what;
      const Rect placed = ScreenRectOf(*note);
      if (!first) first = placed;
      EXPECT_NEAR(placed.Min.y, first->Min.y, 0.5f) << what;
      std::vector<Rect> keptOff;
      for (const char* lifted : {"Cycle", "Collect", "LevelUp"}) {
        if (const Ref<Node> node = stage->FindDeep(lifted); node && node->IsActiveInHierarchy())
          keptOff.push_back(ScreenRectOf(*node));
      }
      for (const char* hint : {"CollectHand", "LevelUpHand"}) {
        const Ref<Node> hand = stage->FindDeep(hint);
        if (!hand || !hand->IsActiveInHierarchy()) continue;
        for (const char* pose : {"Raised", "Pressed"}) keptOff.push_back(ScreenRectOf(*hand->FindDeep(pose)));
      }
      ASSERT_GE(keptOff.size(), 2u) << what;
      for (const Rect& each : keptOff)
        EXPECT_FALSE(placed.Overlaps(each)) << what << " " << each.Min.x << "," << each.Min.y;
    }
  }
}

// From the first coins to the quarry's third level, which brings the notes about the tasks and their bar.
constexpr const char* TO_THE_NOTES_ABOUT_THE_TASKS = R"(include common/first_collect.play
wait 1
tap FirstLevels/Collect
island points 1000
wait 0.2
tap FirstLevels/LevelUp
wait 0.3
tap FirstLevels/LevelUp)";

// The notes about the tasks and about their bar, each with its Got it, shown one after the other as the
// quarry reaches its level just after its coin was collected: at either shape of screen, the view that the
// step before takes leaves room for each beneath the task card's arrow, clear of the quarry's controls and of
// where its coin comes up, where the two together lay over the quarry's card at 9:16.
TEST_F(FirstTutorialNotesTest, TheNotesAboutTheTasksLeaveTheQuarrysControlsClear) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Tools::Session played({.ScreenSize = size});
    played.Run(TO_THE_NOTES_ABOUT_THE_TASKS, Tools::JourneyFolder() / "(test)");
    for (const auto& [name, note] :
         {std::pair{"AboutTasks", "CardNote"}, std::pair{"AboutTheBar", "BarNote"}}) {
      played.Run(fmt::format("until visible {}/Onward\nwait 1", name));
      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep(name);
      ASSERT_TRUE(stage) << name << " " << size.y;
      const std::array parts = {ScreenRectOf(*stage->Find(note)), ScreenRectOf(*stage->FindDeep("Onward"))};
      std::vector<Rect> keptOff = ExpeditionDialog::Instance->CoinSlots();
      const Ref<Node> quarry = MainCanvas::Instance->GetNode()->FindDeep("Site_1");
      for (const char* control : {"Building", "Runner", "LevelUp"})
        keptOff.push_back(ScreenRectOf(*quarry->FindDeep(control)));
      for (const Rect& each : keptOff) {
        for (const Rect& part : parts)
          EXPECT_FALSE(part.Overlaps(each))
              << name << " " << size.y << " " << each.Min.x << "," << each.Min.y;
      }
      played.Run(fmt::format("tap {}/Onward", name));
    }
  }
}

// The note about the bar comes where the note about the tasks stood, its Got it in the same place: the second
// tap of a double tap on the first, quick or as slow as a mouse's, or the back key pressed twice, reads the
// first note and leaves the second up to be read; a tap once it is up ends it.
TEST_F(FirstTutorialNotesTest, ADoubleTapOnTheNoteAboutTheTasksLeavesTheNoteAboutTheBarUp) {
  const Tools::TemporaryFolder folder;
  const std::string before = (folder.Path() / "tasks_to_read.json").string();
  Play(std::string(TO_THE_NOTES_ABOUT_THE_TASKS) + R"(
until tappable AboutTasks/Onward
state )" +
       before);
  for (const char* twice :
       {"tap {0}\nwait 0.15\ntap {0}", "tap {0}\nwait 0.3\ntap {0}", "back\nwait 0.15\nback"}) {
    SCOPED_TRACE(twice);
    Play(fmt::format("progress {}\nrelaunch\nuntil tappable AboutTasks/Onward 60", before));
    const Tools::ScreenView view;
    const Vec2 centre = view.CentreOf(view.Find("AboutTasks/Onward"));
    Play(fmt::format(fmt::runtime(twice), fmt::format("{} {}", centre.x, Screen::Size().y - centre.y)));
    Play("wait 1\nexpect visible AboutTheBar/Onward");
    Play("tap AboutTheBar/Onward\nwait 0.5\nexpect gone AboutTheBar/Onward");
  }
}

// From the return from the first race to the notes about the buy-amount switch, at either shape of screen,
// every view that the tutorial shows leaves every site's controls and the places where their coins come up
// clear of the bars and the task strip, and puts the note of its step, with a Got it where there is one,
// clear of them too: at 9:16 the notes about the switch lie over the task strip, where they lay over the top
// of the quarry's name and Wren's portrait. The view beneath the note that sends Bram to work leaves it room
// on the island, clear of the bars, where at 9:16 it lay over the task strip and the title of the task that
// it is about.
TEST_F(FirstTutorialNotesTest, EveryStepFromTheFirstRaceOnLeavesEverySitesControlsClearOfTheBarsAndItsNote) {
  struct Step {
    const char* Name;
    // From the step before, or from an empty data folder.
    const char* Script;
    // Its note lies over the island alone, clear of all that the bars draw.
    bool OnTheIsland = false;
  };
  constexpr std::array STEPS = {
      Step{"AllLimbs", "include common/first_race.play\nuntil visible SpeechBox/Continue 30\nwait 1"},
      Step{"ClaimLookout",
           "tap until ClaimLookout/Wrist 90 SpeechBox/Continue ChestAnimation/Tap "
           "NewRunnerAnimation/Tap\nwait 0.5"},
      Step{"OpenLookout",
           "tap hand\ntap until OpenLookout/Wrist 90 SpeechBox/Continue ChestAnimation/Tap "
           "NewRunnerAnimation/Tap\n"
           "wait 0.5",
           true},
      Step{"OpenRunners",
           "tap until Post/Bram_Cobble 90 hand SpeechBox/Continue ChestAnimation/Tap NewRunnerAnimation/Tap\n"
           "tap until OpenRunners/Wrist 60 hand GuideBubble/Next\nwait 0.5"},
      Step{"AboutAutomation",
           "tap until TrainWren/Wrist 60 hand GuideBubble/Next\nwait 0.5\ntap hand\n"
           "until visible AboutAutomation/Onward\nwait 0.5"},
      Step{"TrySwitch", "tap AboutAutomation/Onward\nuntil visible TrySwitch/Wrist\nwait 0.5"},
      Step{"SwitchBack", "tap hand\nuntil visible SwitchBack/Wrist\nwait 0.5"},
  };
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Tools::Session played({.ScreenSize = size});
    for (const Step& step : STEPS) {
      played.Run(step.Script, Tools::JourneyFolder() / "(test)");
      const std::string what = fmt::format("{} {}", step.Name, size.y);
      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep(step.Name);
      ASSERT_TRUE(stage) << what;
      std::vector<Rect> note;
      for (const char* part : {"Note", "Onward"}) {
        const Ref<Node> node = stage->FindDeep(part);
        if (node && node->IsActiveInHierarchy()) note.push_back(ScreenRectOf(*node));
      }
      const Ref<Node> overlays = ExpeditionDialog::Instance->ExpeditionSiteGridItemsContainer->GetNode();
      std::vector<Rect> keptOff = ExpeditionDialog::Instance->CoinSlots();
      for (const Ref<Button>& button : overlays->GetAllInChildren<Button>()) {
        if (button->IsActiveAndEnabled()) keptOff.push_back(ScreenRectOf(*button->GetNode()));
      }
      ASSERT_GE(keptOff.size(), 8u) << what;
      // The task card that the step lifts over its veil still stands in the strip.
      std::vector<std::pair<std::string, Rect>> bars = DrawnByTheBars();
      if (const Ref<Node> card = stage->FindDeep("Veil/parent")) {
        if (const std::optional<Rect> drawn = Tools::ScreenView().DrawnRect(card))
          bars.emplace_back(card->Path(), *drawn);
      }
      for (const Rect& each : keptOff) {
        const std::string where = fmt::format("{} {:.0f},{:.0f}", what, each.Min.x, each.Min.y);
        for (const Rect& part : note) EXPECT_FALSE(part.Overlaps(each)) << where << " under the note";
        for (const auto& [bar, rect] : bars) EXPECT_FALSE(rect.Overlaps(each)) << where << " under " << bar;
      }
      if (!step.OnTheIsland) continue;
      ASSERT_FALSE(note.empty()) << what;
      for (const auto& [bar, rect] : bars) {
        for (const Rect& part : note) EXPECT_FALSE(part.Overlaps(rect)) << what << " the note over " << bar;
      }
    }
  }
}

// Once Wren's training is admired, the island comes back with the note that her training has automated the
// quarry already on its way, at either shape of screen, where the island stood bare for a second and a half
// while the camera went from the view of the runners' tab to another.
TEST_F(FirstTutorialNotesTest, TheNoteAboutTheAutomationComesUpPromptlyOnceTheIslandIsBack) {
  constexpr double PROMPTLY = 0.5;
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Tools::Session played({.ScreenSize = size});
    played.Run(
        "include common/first_runners.play\ntap until TrainWren/Wrist 60 hand GuideBubble/Next\nwait 0.5\n"
        "tap hand",
        Tools::JourneyFolder() / "(test)");
    const auto islandIsBack = [] {
      return AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN)
          ->IsSamePanel(ExpeditionDialog::PANEL);
    };
    ASSERT_TRUE(played.WaitUntil([&] { return !islandIsBack(); }, 1)) << size.y;
    ASSERT_TRUE(played.WaitUntil(islandIsBack, 10)) << size.y;
    const double back = Time::Unscaled();
    ASSERT_TRUE(played.WaitUntil(
        [] {
          const Ref<Node> note = MainCanvas::Instance->GetNode()->FindDeep("AboutAutomation/Note");
          return note && note->IsActiveInHierarchy() && note->LocalScale().x > 0;
        },
        10))
        << size.y;
    EXPECT_LT(Time::Unscaled() - back, PROMPTLY) << size.y;
  }
}

// As Wren's page closes by itself once her training is admired, it leaves over the runners' screen, or over
// the island with its sites' cards, at every frame, at either shape of screen: it faded out over the bare
// island, whose cards, coins and task strip came only once it had gone.
TEST_F(FirstTutorialNotesTest, WrensPageLeavesOverTheRunnersOrTheIslandWithItsCards) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Tools::Session played({.ScreenSize = size});
    played.Run(
        "include common/first_runners.play\ntap until TrainWren/Wrist 60 hand GuideBubble/Next\nwait 0.5\n"
        "tap hand",
        Tools::JourneyFolder() / "(test)");
    int bare = 0;
    ASSERT_TRUE(played.WaitUntil(
        [&] {
          const Tools::ScreenView view;
          const bool island = !view.FindAll("Site_1").empty();
          if (!island && view.FindAll("RunnerTabsDialog").empty()) ++bare;
          return island && !view.FindAll("AboutAutomation/Note").empty();
        },
        10))
        << size.y;
    EXPECT_EQ(bare, 0) << size.y << ": frames of the bare island";
  }
}

// On the runners' tab, where the island's notes are gone, the step that points at Wren says what tapping her
// is for, in a note clear of the runners' cards and of the hand, at either shape of screen.
TEST_F(FirstTutorialNotesTest, TheStepOnTheRunnersTabSaysWhyToTapWren) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Tools::Session played({.ScreenSize = size});
    played.Run("include common/first_runners.play\ntap hand\nuntil visible OpenWren/Wrist\nwait 0.5",
               Tools::JourneyFolder() / "(test)");
    const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep("OpenWren");
    ASSERT_TRUE(stage) << size.y;
    const Ref<Node> note = stage->Find("Note");
    ASSERT_TRUE(note && note->IsActiveInHierarchy()) << size.y;
    EXPECT_THAT(note->FindDeep("Text")->Get<Label>()->GetText(), testing::HasSubstr("Wren")) << size.y;
    const Rect noteRect = ScreenRectOf(*note);
    EXPECT_FALSE(noteRect.Overlaps(ScreenRectOf(*stage->FindDeep("Pressed")))) << size.y;
    const auto cards = MainCanvas::Instance->GetNode()->GetAllInChildren<RunnerGridItem>();
    ASSERT_FALSE(cards.empty()) << size.y;
    for (const auto& card : cards) {
      if (card->IsActiveAndEnabled())
        EXPECT_FALSE(noteRect.Overlaps(ScreenRectOf(*card->GetNode()))) << size.y;
    }
  }
}

// Once a site's first runner is picked, the step that points at the popup's close button says why, in a note
// within the screen and clear of the hand and of the button, at either shape of screen: at the orchard the
// hand pointed at the button with no word.
TEST_F(FirstTutorialNotesTest, TheStepsThatCloseAFirstSitesPopupSayWhy) {
  for (const CloseStep& step : FIRST_SITES_CLOSE_STEPS) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
      Tools::Session played({.ScreenSize = size});
      played.Run(step.Script, Tools::JourneyFolder() / "(test)");
      played.Run("wait 1");
      const std::string what = fmt::format("{} {}", step.Name, size.y);
      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep(step.Name);
      ASSERT_TRUE(stage) << what;
      const Ref<Node> note = stage->Find("Note");
      ASSERT_TRUE(note && note->IsActiveInHierarchy() && note->LocalScale().x == 1) << what;
      EXPECT_THAT(note->FindDeep("Text")->Get<Label>()->GetText(), testing::HasSubstr("Close")) << what;
      const Rect placed = ScreenRectOf(*note);
      EXPECT_GE(placed.Min.y, 0) << what;
      EXPECT_LE(placed.Max.y, size.y) << what;
      for (const char* part : {"Close", "Raised", "Pressed"})
        EXPECT_FALSE(placed.Overlaps(ScreenRectOf(*stage->FindDeep(part)))) << what << " " << part;
    }
  }
}

// The hand that points at the close button of a first site's popup, which stands just beneath the top bar,
// leaves the bar's counts, their icons and the level and settings clear over the whole of its tap, at either
// shape of screen, and its tap still closes the popup: it lay over the gem count, pointing down from beside
// it.
TEST_F(FirstTutorialNotesTest, TheHandOnAFirstSitesCloseButtonLeavesTheTopBarClear) {
  for (const CloseStep& step : FIRST_SITES_CLOSE_STEPS) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
      Tools::Session played({.ScreenSize = size});
      played.Run(step.Script, Tools::JourneyFolder() / "(test)");
      played.Run("wait 0.5");
      const std::string what = fmt::format("{} {}", step.Name, size.y);
      const Ref<Node> bar = MainCanvas::Instance->GetNode()->FindDeep("TopBar");
      std::vector<std::pair<std::string, Rect>> shown;
      for (const char* part : {"Level/Text", "Points/Text", "Points/Icon", "Soft/Text", "Soft/Icon",
                               "Hard/Text", "Hard/Icon", "SettingsButton/Icon"})
        shown.emplace_back(part, ScreenRectOf(*bar->FindDeep(part)));
      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep(step.Name);
      ASSERT_TRUE(stage) << what;
      // A tap of the hand lasts a second.
      for (int moment = 0; moment < 10; ++moment) {
        for (const char* pose : {"Raised", "Pressed"}) {
          const Ref<Node> picture = stage->FindDeep(pose);
          if (!picture->IsActiveInHierarchy()) continue;
          for (const auto& [part, rect] : shown)
            EXPECT_FALSE(ScreenRectOf(*picture).Overlaps(rect)) << what << " " << pose << " over " << part;
        }
        played.Run("wait 0.1");
      }
      played.Run("tap hand\nuntil gone SitePopupDialog 5");
    }
  }
}

// Where a popup leaves its note no place clear of all its words, the note still leaves in view what its step
// is about, and the hand, at either shape of screen: Wren, the figures that her level-up raises and whether
// she works by herself, where at 9:16 it lay across her face, and the orchard's type, which the note names,
// with its empty place where Pip is about to go and its automation's words.
TEST_F(FirstTutorialNotesTest, ANoteOverAPopupLeavesWhatItsStepIsAboutInView) {
  struct Step {
    const char* Name;
    const char* Script;
    std::vector<const char*> About;
  };
  const std::array steps = {
      Step{"TrainWren",
           "include common/first_runners.play\ntap hand\nuntil visible OpenWren/Wrist\nwait 0.5\ntap hand\n"
           "until visible TrainWren/Wrist 60\nwait 1",
           {"Stage/View", "Main/Production", "Main/Power", "Main/Working"}},
      Step{"PickPip",
           "include common/to_the_orchard.play\ntap until PickPip/Pip_Barley 30 hand\nwait 1",
           {"Site/Type", "Body/Staff"}},
  };
  for (const Step& step : steps) {
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
      Tools::Session played({.ScreenSize = size});
      played.Run(step.Script, Tools::JourneyFolder() / "(test)");
      const std::string what = fmt::format("{} {}", step.Name, size.y);
      const Ref<Node> note = MainCanvas::Instance->GetNode()->FindDeep(fmt::format("{}/Note", step.Name));
      ASSERT_TRUE(note && note->IsActiveInHierarchy()) << what;
      for (const char* about : step.About) {
        const Ref<Node> shown = MainCanvas::Instance->GetNode()->FindDeep(about);
        ASSERT_TRUE(shown && shown->IsActiveInHierarchy()) << what << " " << about;
        EXPECT_FALSE(ScreenRectOf(*note).Overlaps(ScreenRectOf(*shown))) << what << " " << about;
      }
      const Ref<Node> stage = MainCanvas::Instance->GetNode()->FindDeep(step.Name);
      for (const char* pose : {"Raised", "Pressed"})
        EXPECT_FALSE(ScreenRectOf(*note).Overlaps(ScreenRectOf(*stage->FindDeep(pose))))
            << what << " " << pose;
    }
  }
}

TEST_F(TutorialStagesTest, AStageWhoseGoalIsMetAlreadyCompletesAtOnce) {
  Play("island fill 30\ntap Site_1/Building\nwait 1");
  Begin("Open", R"("HighlightPanelButtonStage": {"TutorialId": "Open"})", "tutorials/PointAtSite");
  EXPECT_TRUE(Tutorials().IsCompleted("Open"));
  Begin("Level", R"("LevelUpSiteStage": {"TutorialId": "Level", "Site": "Expedition1_1", "TargetLevel": 30})",
        "tutorials/LevelUp");
  EXPECT_TRUE(Tutorials().IsCompleted("Level"));
  // A card claimed while the step before was still on, or before a restart, leaves nothing to point at; one
  // that is still on the strip is pointed at.
  Play("back\nuntil gone SitePopupDialog\ntasks complete\nwait 0.5\ntap Task0\nwait 2");
  Begin("Claimed", R"("HighlightTaskStage": {"TutorialId": "Claimed", "TaskId": 101})", "tutorials/Claim");
  EXPECT_TRUE(Tutorials().IsCompleted("Claimed"));
  ASSERT_TRUE(ZundTaskManager::Instance->ActiveTasks[0]);
  const int onTheStrip = ZundTaskManager::Instance->ActiveTasks[0]->TaskId;
  Begin("OnTheStrip",
        fmt::format(R"("HighlightTaskStage": {{"TutorialId": "OnTheStrip", "TaskId": {}}})", onTheStrip),
        "tutorials/Claim");
  Play("wait 1");
  EXPECT_FALSE(Tutorials().IsCompleted("OnTheStrip"));
}

// The panel that the stage points the way to may take a moment to fill in once it starts to show: the note
// and the hand go at once, not only when the panel is ready and the stage ends.
TEST_F(TutorialStagesTest, ANoteThatPointsTheWayToAPanelGoesAsThatPanelStartsToShow) {
  LiftedTarget("Open", {0, 0});
  Begin("Open", R"("HighlightPanelButtonStage": {"TutorialId": "Open"})", "tutorials/PointAtSite");
  Play("wait 0.5\nexpect visible Open/Note\nexpect visible Open/Hand");
  const auto startShowing = [](const std::string& name) {
    PanelModel panel;
    panel.Config.PanelName = name;
    PanelsEvents::PanelStartShowing(panel, PanelManagerId::MAIN);
  };
  startShowing("ShopScreen");
  Play("expect visible Open/Note");
  startShowing("SitePopupDialog");
  Play("expect gone Open/Note\nexpect gone Open/Hand");
  EXPECT_FALSE(Tutorials().IsCompleted("Open"));
}

TEST_F(TutorialStagesTest, AnItemIsGrantedUnlessThePlayerHasItFromBefore) {
  const auto grant = [&](const std::string& name, int previous, const char* animation) {
    Begin(name, fmt::format(R"("ItemTransactionStage": {{"TutorialId": "{}", "ItemName": "scouting_door_key",
      "Amount": 2, "PreviousQuantityToValidate": {}, "AnimationType": "{}"}})",
                            name, previous, animation));
    return PlayerManager::Instance->GetItemBalance("scouting_door_key", "MainGame");
  };
  EXPECT_EQ(grant("Fresh", 0, "NONE"), 2);
  EXPECT_EQ(grant("Repeated", 0, "CHEST"), 2);
  EXPECT_TRUE(Tutorials().IsCompleted("Repeated"));
  EXPECT_EQ(grant("Always", -1, "CHEST"), 4);
  EXPECT_FALSE(Tutorials().IsCompleted("Always"));
  for (int tap = 0; tap < 8 && !Tutorials().IsCompleted("Always"); ++tap) Play("wait 2\ntap 270 300");
  EXPECT_TRUE(Tutorials().IsCompleted("Always"));
}

TEST_F(TutorialStagesTest, TheWholePriceOfASiteIsGivenOnlyToAPlayerWhoIsShort) {
  const auto points = [&](const std::string& name) {
    Begin(name,
          fmt::format(R"("GiveCoinsToUnlockSiteStage": {{"TutorialId": "{}", "SiteName": "Expedition1_2"}})",
                      name));
    return ResourceManager::Instance->GetResourceAmount(ResourceManager::POINTS);
  };
  const double price = points("Poor");
  Play("island points 1");
  EXPECT_EQ(points("Short"), price + 1);
  EXPECT_EQ(points("Rich"), price + 1);
}

TEST_F(TutorialStagesTest, TheChestWaitsForAStoryDialog) {
  DialogSegment::Play(101);
  Begin("Parcel", R"("SpawnChestStage": {"TutorialId": "Parcel"})");
  Play("until visible SpeechBox/Skip\ntap SpeechBox/Continue\nwait 1.5");
  EXPECT_FALSE(ExpeditionDialog::Instance->Chest());
  Play("tap SpeechBox/Skip\nwait 0.3");
  EXPECT_TRUE(ExpeditionDialog::Instance->Chest());
  EXPECT_TRUE(Tutorials().IsCompleted("Parcel"));
}

TEST_F(TutorialStagesTest, ADialogStageClosesItsPanelBeforeTheNextStageOnlyWhenAskedTo) {
  for (const bool doBack : {true, false}) {
    const std::string name = doBack ? "Closing" : "Staying";
    Begin(name, fmt::format(R"("DialogSegmentStage": {{"TutorialId": "{}", "SegmentId": 3, "DoBack": {}}})",
                            name, doBack));
    Tutorials().GetTutorial(name)->Stages.push_back({.Name = "NeverStarted"});
    Play("until visible SpeechBox/Skip\ntap SpeechBox/Skip\nwait 1");
    EXPECT_TRUE(Tutorials().IsCompleted(name));
    EXPECT_EQ(AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::TUTORIALS)->IsSamePanel(name),
              !doBack);
  }
}

TEST_F(TutorialStagesTest, ASceneIsReadyOnlyOnItsOwnExpedition) {
  Watch("OnSceneReadyTrigger", R"("Expedition": 2,)");
  WelcomeBackManager::OnOfflineGenerationProcessed.Raise();
  EXPECT_FALSE(Fired());
  Watch("OnSceneReadyTrigger", R"("Expedition": 1,)");
  WelcomeBackManager::OnOfflineGenerationProcessed.Raise();
  EXPECT_TRUE(Fired());
}

TEST_F(TutorialStagesTest, EnoughCoinsCountOnlyForTheNextSite) {
  Watch("OnCoinsToUnlockSiteTrigger", R"("Site": "Expedition1_3",)");
  DependencyManager::OnEverythingLoaded.Raise();
  Play("island points 1e9");
  EXPECT_FALSE(Fired());
  Play("tap Site_2/Pay\nisland points 1e8");
  EXPECT_TRUE(Fired());
}

TEST_F(TutorialStagesTest, ACollectedTaskFiresOnlyItsOwnTrigger) {
  Watch("OnTaskCollectedTrigger", R"("TaskId": 102,)");
  Play("tasks complete\ntap Task0\nwait 3");
  EXPECT_FALSE(Fired());
  Play("tap Task1");
  EXPECT_TRUE(Fired());
}

TEST_F(TutorialStagesTest, StateFromBeforeIsLookedAtOnlyOnceTheSceneHasSettled) {
  Watch("OnSiteLevelTrigger", R"("Site": "Expedition1_1", "Level": 1,)");
  DependencyManager::OnEverythingLoaded.Raise();
  EXPECT_FALSE(Fired());
  WelcomeBackManager::OnOfflineGenerationProcessed.Raise();
  EXPECT_TRUE(Fired());
}

TEST_F(TutorialStagesTest, WhatThePlayerFindsAloneIsNotTaught) {
  for (const char* id : {"BuyMax", "UnlockRunning2"})
    Tutorials().GetTutorial(id)->LoadTutorialProgress({id, 0});
  Template::Parse(R"({"OnBuyMaxTrigger": {}, "SkipUnlockRunning2": {"Site": "Expedition2_1"}})")
      ->Instantiate();
  Play("tap BuyMax/Toggle");
  EXPECT_TRUE(Tutorials().GetTutorial("BuyMax")->WasSkipped());
  Play("tap Site_2/Run\nuntil visible RunSetupDialog\nwait 0.5");
  EXPECT_TRUE(Tutorials().GetTutorial("UnlockRunning2")->WasSkipped());
}

TEST_F(TutorialStagesTest, OnlyTheUnfinishedTutorialsOfThisExpeditionAreLoaded) {
  for (const char* id : {"BuyMax", "AdChest"}) Tutorials().GetTutorial(id)->LoadTutorialProgress({id, 0});
  PoolAssets needed;
  MainCanvas::Instance->TutorialPool.As<TutorialsPool>()->LoadTutorialAssets(needed);
  EXPECT_EQ(needed.size(), Tutorials().GetTutorial("BuyMax")->Stages.size());

  Play("relaunch\ninclude common/arrive.play");
  EXPECT_EQ(MainCanvas::Instance->TutorialPool->GetNode()->ChildCount(), 0) << "No triggers are left to make";
}

}  // namespace
}  // namespace Zund

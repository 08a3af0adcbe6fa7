/*
 * Runs whole tutorials in a small scene: stages open as panels, are completed, skipped or resumed,
 * and report to analytics. Begin and Complete drive TutorialsManager directly, while the later
 * tests let TutorialTrigger components do it. The visible state is read as the names of active
 * children, and progress as the text saved for the player. Stage templates have to be written
 * before the scene is built, and Open has to follow each restart because the scene and its
 * managers are built again there.
 */
#include "engine/ui/image.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/progression/tutorials/characters/tutorial_dialog.h"
#include "sdk/progression/tutorials/tutorial_trigger.h"
#include "sdk/progression/tutorials/tutorials_events.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using testing::ElementsAre;

// Stage names are also template names, so each has to be listed in the pool. The two panel
// managers differ by ID: stages open under "Panels" (1), except Lift, which overrides it and opens
// under "Other" (2). First has a stage after its last milestone, Repeat has no milestone, and Chat
// depends on First; the tests rely on these differences.
constexpr const char* SCENE = R"({"Canvas": {}, "children": [
  {"name": "Pool", "ObjectPool": {"ObjectPoolAssets": [{"AssetReference": "A"}, {"AssetReference": "B"},
    {"AssetReference": "C"}, {"AssetReference": "Lift"}, {"AssetReference": "Talk"}, {"AssetReference": "Again"},
    {"AssetReference": "Mute"}, {"AssetReference": "tutorials/Guide"}, {"AssetReference": "tutorials/GuideBubble"}]}},
  {"name": "Row", "size": [500, 100], "children": [{"name": "a"}, {"name": "b", "anchor": "fill"}, {"name": "c"},
    {"name": "d", "at": [40, 7], "scale": 2}, {"name": "e"}]},
  {"name": "Panels", "anchor": "fill", "PanelsManager": {"ID": 1, "UIPool": "@Pool"}},
  {"name": "Other", "anchor": "fill", "PanelsManager": {"ID": 2, "UIPool": "@Pool"}},
  {"name": "Cast", "anchor": "fill", "TutorialCharacterManager": {"Pool": "@Pool"}},
  {"name": "Gate", "UITotorialLoader": {"DisabledByTutorials": [{"TutorialId": "First", "KeysToDisable": ["Bar"]},
    {"TutorialId": "Point", "KeysToDisable": ["Shop", "Bar"]}]}},
  {"name": "Tutorials", "TutorialsManager": {"Tutorials": [
    {"TutorialId": "First", "TutorialPanelsManagerId": 1,
     "Stages": [{"Name": "A", "IsMilestone": true}, {"Name": "B", "IsMilestone": true}, {"Name": "C"}]},
    {"TutorialId": "Point", "TutorialPanelsManagerId": 1, "Stages": [
      {"Name": "Lift", "IsMilestone": true, "OverridePanelManagerId": true, "OverridenPanelManagerId": 2}]},
    {"TutorialId": "Repeat", "TutorialPanelsManagerId": 1, "Stages": [{"Name": "Again"}]},
    {"TutorialId": "Resumed", "TutorialPanelsManagerId": 1, "Stages": [{"Name": "Mute", "IsMilestone": true}]},
    {"TutorialId": "Chat", "TutorialPanelsManagerId": 1, "Dependencies": ["First"],
     "Stages": [{"Name": "Talk", "IsMilestone": true}]}]}}]})";

class TutorialsTest : public BackendTest {
 protected:
  // The templates come before Boot and Open, since the pool in the scene refers to them by name.
  TutorialsTest() {
    for (const char* name : {"A", "B", "C"}) WriteStage(name, R"("TutorialStage": {"TutorialId": "First"})");
    WriteStage("Again", R"("TutorialStage": {"TutorialId": "Repeat"})");
    // The stage carries an Image of its own, which stays disabled until the 0.5 seconds of
    // HighlightDelay are over.
    WriteStage("Lift", R"("Image": {}, "TutorialStageWithHighlight":
      {"TutorialId": "Point", "Parent": "@", "HighlightDelay": 0.5})");
    WriteStage("Talk", R"("TutorialStageWithCharacter": {"TutorialId": "Chat", "CharacterName": "Guide",
      "DialogTemplateName": "GuideBubble", "LocalizationKey": "hello", "NextButtonDelay": 2,
      "ShowCharacterAtBeginning": true, "HideCharacterAtEnd": true, "HideSequential": true})");
    // Asks for the character to be hidden at the end but does not show her at the beginning, so
    // there may be nobody to hide.
    WriteStage("Mute", R"("TutorialStageWithCharacter": {"TutorialId": "Resumed", "CharacterName": "Guide",
      "DialogTemplateName": "GuideBubble", "HideCharacterAtEnd": true})");
    Boot();
    Open();
  }

  // components is a run of JSON members without braces around it; it is placed beside the members
  // that each panel shares.
  void WriteStage(const std::string& name, std::string_view components) {
    WriteContent("templates/" + name + ".json",
                 fmt::format(R"({{"anchor": "fill", "PanelGameObject": {{}}, {}}})", components));
  }
  // The frames after Build let the scene start before the two managers are loaded.
  void Open() {
    Root = Build(SCENE);
    Step(3);
    Load(TutorialsManager::Instance);
    Load(UITotorialLoader::Instance);
  }
  void Reopen() {
    Restart();
    Open();
  }
  // A start that is refused is not reported here; tests see it by what runs or is shown
  // afterwards. Five frames are enough for a panel to open.
  void Begin(const std::string& id, const std::string& stage) {
    Tutorials().StartStage(id, stage, nullptr);
    Step(5);
  }
  void Complete(const std::string& id, const std::string& stage) {
    TutorialsEvents::CompleteStage(id, stage);
    Step(5);
  }
  void Pass(const std::string& id, const std::string& stage) {
    Begin(id, stage);
    Complete(id, stage);
  }
  // Joins the names in the order of the children, so "abcde" checks the order as well as which
  // ones are active.
  std::string ActiveChildren(const std::string& path) {
    std::string names;
    for (const Ref<Node>& child : Root->Find(path)->Children())
      names += child->IsActiveSelf() ? child->Name() : "";
    return names;
  }
  std::string Saved() { return Player().GetFromPlayerData(TutorialsManager::PROGRESS_KEY, MAIN); }
  static TutorialsManager& Tutorials() { return *TutorialsManager::Instance; }

  Ref<Node> Root;
};

TEST_F(TutorialsTest, OnlyTheNextStageStartsAndALaunchResumesAfterTheLastMilestone) {
  // Both are refused: B because A is not done, and Talk because Chat depends on First.
  Begin("First", "B");
  Begin("Chat", "Talk");
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
  EXPECT_EQ(Saved(), "");

  Pass("First", "A");
  // CurrentStage is the index of the next stage, so completing A stores 1. A value of 0 is left
  // out, as with Point.
  EXPECT_THAT(Saved(),
              testing::StartsWith(R"([{"TutorialId":"First","CurrentStage":1},{"TutorialId":"Point"},)"));
  Reopen();
  // A was a milestone and is behind the saved position, so it does not start again.
  Begin("First", "A");
  EXPECT_EQ(ActiveChildren("Panels"), "");

  // The last milestone completes it, though a stage is left; that one is not resumed.
  Pass("First", "B");
  Begin("First", "C");
  EXPECT_TRUE(Tutorials().IsCompleted("First"));
  EXPECT_EQ(Tutorials().StageRunning(), "C");
  EXPECT_EQ(ActiveChildren("Panels"), "C");
  Reopen();
  // C did run after completion in the launch before, but a new launch does not offer it again.
  Begin("First", "C");
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
  // The condition is created from its name with the namespace in front.
  EXPECT_TRUE(FromJson<std::shared_ptr<IPrerequisite>>(
                  R"({"$type": "KolbrinSdk.TutorialFinishedPrereq", "TutorialId": "First"})")
                  ->Check());
}

TEST_F(TutorialsTest, AnalyticsNumberTheStagesOfAllTutorialsThrough) {
  std::vector<std::string> started;
  LaunchOwner().Listen(TutorialsEvents::OnTutorialStarted,
                       [&](const std::string& id) { started.push_back(id); });
  Pass("First", "A");
  Pass("First", "B");
  Pass("Repeat", "Again");
  Pass("Repeat", "Again");
  // First is already complete by its milestones here, yet the skip is still reported as an action.
  Tutorials().SkipTutorial("First");

  std::vector<std::string> actions;
  for (const Value& event : Analytics->Named("TutorialAction"))
    actions.push_back(event["Index"].ToText() + event["Result"].ToText());
  // Numbers run on across the tutorials in scene order: First has 0 to 2, Point has 3, so the one
  // stage of Repeat is 4. Running it again uses the same number.
  EXPECT_THAT(actions, ElementsAre("0STARTED", "0COMPLETED", "1STARTED", "1COMPLETED", "4STARTED",
                                   "4COMPLETED", "4STARTED", "4COMPLETED", "4SKIPPED"));
  // A tutorial without milestones starts again each time that it runs.
  EXPECT_THAT(started, ElementsAre("First", "Repeat", "Repeat"));
  // Far fewer than the three starts heard by the listener: the analytics event is sent once. The
  // two checkpoints are the milestones A and B.
  EXPECT_EQ(Analytics->Named("TutorialStarted").size(), 1u);
  EXPECT_EQ(Analytics->Named("TutorialCheckpoint").size(), 2u);
  EXPECT_FALSE(Tutorials().IsCompleted("Repeat"));
}

TEST_F(TutorialsTest, BadSavedProgressIsReportedAndStartsAfresh) {
  // The first text is broken JSON; the second parses but holds a stage index below zero. Both have
  // to be dropped, so that A can start.
  for (const char* text : {"[{", R"([{"TutorialId": "First", "CurrentStage": -3}])"}) {
    Player().SetPlayerData(TutorialsManager::PROGRESS_KEY, std::string(text), MAIN);
    Reopen();
    ExpectError("");
    Begin("First", "A");
    EXPECT_EQ(ActiveChildren("Panels"), "A") << text;
  }
}

TEST_F(TutorialsTest, ASkipLeavesAnotherTutorialAloneAndHappensOnce) {
  Begin("First", "A");
  // Chat is neither running nor unlocked, and can be skipped all the same.
  Tutorials().SkipTutorial("Chat");
  Tutorials().SkipTutorial("Chat");
  Step(5);
  EXPECT_EQ(ActiveChildren("Panels"), "A");
  EXPECT_EQ(Tutorials().TutorialRunning(), "First");
  // Chat has one stage, yet the skip stores 2, one more than completing a first stage stores.
  EXPECT_THAT(Saved(), testing::HasSubstr(R"({"TutorialId":"Chat","CurrentStage":2})"));
  // One action for the start of A and one for the first skip; the second skip adds none.
  EXPECT_EQ(Analytics->Named("TutorialAction").size(), 2u);
}

TEST_F(TutorialsTest, APanelThatIsStillOpeningClosesAfterASkip) {
  for (const int frames : {0, 1}) {
    // Wipes the progress, because the skip of the first round would keep First from starting in
    // the second.
    Player().SetPlayerData(TutorialsManager::PROGRESS_KEY, std::string(), MAIN);
    Reopen();
    // Begin is not used because its five frames would let the panel finish opening. The skip has
    // to come after 0 or 1 frames, while the opening is under way.
    Tutorials().StartStage("First", "A", nullptr);
    Step(frames);
    Tutorials().SkipTutorial("First");
    Step(5);
    EXPECT_EQ(ActiveChildren("Panels"), "") << frames;
  }
}

TEST_F(TutorialsTest, ASkipPutsLiftedObjectsBackInOrderAndUnlocksItsKeys) {
  const Ref<Node> b = Root->Find("Row/b"), d = Root->Find("Row/d");
  // Kept to compare with after the lift: d changes parents but must stay where it is on the
  // screen.
  const Vec3 place = d->Position();
  Begin("Point", "Lift");
  const Ref<Image> veil = Root->Find("Other/Lift")->Get<Image>();
  EXPECT_FALSE(veil->IsEnabled());
  RunFor(0.5);
  EXPECT_TRUE(veil->IsEnabled());

  // Lifted in the order d, b, against their order in the row, so putting them back has to use each
  // one's own place and not the order of lifting.
  TutorialsEvents::HighlightItem(d, true);
  TutorialsEvents::HighlightItem(b, false);
  EXPECT_EQ(ActiveChildren("Other/Lift"), "db");
  EXPECT_LT(glm::distance(d->Position(), place), 0.01f);
  // b fills its parent, so under the larger panel it would grow unless the lift kept the 500 by
  // 100 of the row.
  EXPECT_EQ(b->Size(), Vec2(500, 100));

  Tutorials().SkipTutorial("Point");
  Step(5);
  EXPECT_EQ(ActiveChildren("Row"), "abcde");
  EXPECT_EQ(d->AnchoredPosition(), Vec2(40, 7));
  // A size delta of 0 shows that b fills the row again and has not kept the fixed size it had
  // while lifted.
  EXPECT_EQ(b->SizeDelta(), Vec2(0));
  EXPECT_EQ(ActiveChildren("Other"), "");
  // Skipping Point frees "Shop". "Bar" stays disabled because First, which is not finished, names
  // it too.
  EXPECT_THAT(UITotorialLoader::Instance->UIDisabledKeys, ElementsAre("Bar"));
}

TEST_F(TutorialsTest, TheGuideSpeaksInRealTimeAndLeavesBeforeTheStageCompletes) {
  // A skipped First satisfies the dependency of Chat.
  Tutorials().SkipTutorial("First");
  // Game time stands still from here on, so each delay below passes just if it is measured in real
  // time.
  Time::SetScale(0);
  Ref<TutorialDialog> shown;
  LaunchOwner().Listen(TutorialsEvents::OnDialogShown,
                       [&](const Ref<TutorialDialog>& dialog) { shown = dialog; });
  Begin("Chat", "Talk");
  RunFor(1.5);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->NodeName(), "GuideBubble");
  const Ref<Node> next = Root->Find("Cast/GuideBubble/Next");
  // The bubble is out, but NextButtonDelay asks for 2 seconds and only about 1.5 have passed.
  // Another 1.2 bring the button.
  EXPECT_FALSE(next->IsActiveSelf());
  RunFor(1.2);
  ASSERT_TRUE(next->IsActiveInHierarchy());

  Root->Find("Cast/GuideBubble")->Get<TutorialDialog>()->UpdateTip(-1);
  // The tip is turned by a negative scale on x alone.
  EXPECT_EQ(Root->Find("Cast/GuideBubble/Tip")->LocalScale(), Vec3(-1, 1, 1));

  next->Get<TutorialTrigger>()->OnPointerClick({});
  RunFor(0.3);
  // HideSequential sends the bubble off first and the guide after it. The stage counts as
  // completed only when both are gone, which takes the further 0.4 seconds.
  EXPECT_EQ(ActiveChildren("Cast"), "Guide");
  EXPECT_FALSE(Tutorials().IsCompleted("Chat"));
  RunFor(0.4);
  EXPECT_EQ(ActiveChildren("Cast"), "");
  EXPECT_EQ(Analytics->Named("TutorialEnded").size(), 1u);
}

TEST_F(TutorialsTest, TheGuideLeavesOnASkipAndIsNotWaitedForWhenSheNeverCame) {
  // Pass waits just a few frames, so completion cannot have waited for a character who was never
  // shown; the missing one is logged instead.
  Pass("Resumed", "Mute");
  EXPECT_TRUE(Tutorials().IsCompleted("Resumed"));
  EXPECT_TRUE(Logged.Contains("Character doesn't exists"));

  Tutorials().SkipTutorial("First");
  Begin("Chat", "Talk");
  // Long enough for the guide to be on stage when the skip comes, so there is somebody to send
  // away.
  RunFor(1);
  Tutorials().SkipTutorial("Chat");
  RunFor(1);
  EXPECT_EQ(ActiveChildren("Cast"), "");
}

TEST_F(TutorialsTest, TriggersChainStagesAndDropTheirDelaysWhenAStageStarts) {
  // The first trigger has both a time and a number of frames to wait. The second would start
  // another tutorial after 1 second, and the third asks for B before A has been completed.
  const Ref<Node> trigger = Build(R"({"TutorialTrigger": {"TriggerModels": [
    {"TutorialId": "First", "StageName": "A", "TriggerType": "OnEnable", "TriggerAfterSeconds": 0.5, "TriggerAfterFrames": 3},
    {"TutorialId": "Repeat", "StageName": "Again", "TriggerType": "OnEnable", "TriggerAfterSeconds": 1, "ListenForRetriggers": false},
    {"TutorialId": "First", "StageName": "B", "TriggerType": "OnEverythingLoaded"},
    {"TutorialId": "First", "StageName": "B", "TriggerType": "OnDisable", "Action": "SkipTutorial",
     "TriggerAfterSeconds": 9, "ListenForRetriggers": false}]}})");
  RunFor(0.4);
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
  // By 2.4 seconds the delay of Repeat would be over as well, yet A, started after 0.5, is the one
  // panel open.
  RunFor(2);
  EXPECT_EQ(ActiveChildren("Panels"), "A");
  // The request for B was of no use while A was open. It is taken up again on completion, as that
  // trigger does not turn retriggers off.
  Complete("First", "A");
  EXPECT_EQ(ActiveChildren("Panels"), "B");
  // The skip happens within this call: the 9 seconds of its trigger are not waited for when the
  // object is disabled.
  trigger->SetActive(false);
  EXPECT_TRUE(Tutorials().GetTutorial("First")->WasSkipped());
}

TEST_F(TutorialsTest, ATriggerHearsItsFirstFrameThePointerAndItsEnd) {
  // Built inactive, so nothing is triggered until the test activates it.
  const Ref<Node> trigger = Build(R"({"active": false, "TutorialTrigger": {"TriggerModels": [
    {"TutorialId": "First", "StageName": "A", "TriggerType": "OnStart", "ListenForRetriggers": false},
    {"TutorialId": "First", "StageName": "A", "TriggerType": "OnEnter", "Action": "CompleteStage", "ListenForRetriggers": false},
    {"TutorialId": "First", "StageName": "B", "TriggerType": "OnDestroy", "TriggerAfterSeconds": 9, "ListenForRetriggers": false}]}})");
  trigger->SetActive(true);
  // Activation alone does not start the stage; OnStart comes with the first frame after it.
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
  Step(5);
  EXPECT_EQ(ActiveChildren("Panels"), "A");

  trigger->Get<TutorialTrigger>()->OnPointerEnter({});
  EXPECT_TRUE(Tutorials().IsStageCompleted("First", 1));
  // Disabling must not set off the OnDestroy trigger, so B does not start yet.
  trigger->SetActive(false);
  Step(5);
  EXPECT_EQ(Tutorials().StageRunning(), "A");
  // An object that is already inactive is still heard when it is destroyed, and B starts within
  // five frames in spite of the 9 seconds.
  trigger->Destroy();
  Step(5);
  EXPECT_EQ(ActiveChildren("Panels"), "B");
}

TEST_F(TutorialsTest, ATriggerOnAPanelHearsItShownAndHidden) {
  Begin("Repeat", "Again");
  // The panel is kept by reference before its stage ends. The trigger added below works because
  // the pool hands out the same object when the stage starts again.
  const Ref<Node> panel = Root->Find("Panels/Again");
  Complete("Repeat", "Again");
  panel->Add<TutorialTrigger>()->TriggerModels = {
      {"Repeat", "Again", TutorialTriggerType::OnPanelShown, TutorialAction::CompleteStage, false},
      {"First", "A", TutorialTriggerType::OnPanelHidden, TutorialAction::StartStage, false}};
  // Showing the panel completes its own stage, which hides it, and hiding it starts A. The extra
  // frames leave room for this chain.
  Begin("Repeat", "Again");
  Step(5);
  EXPECT_EQ(ActiveChildren("Panels"), "A");
}

}  // namespace
}  // namespace KolbrinSdk

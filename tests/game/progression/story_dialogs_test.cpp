/*
 * Plays story segments on a small stage built for the tests and checks what is shown, when it ends
 * and what is left behind. The fixture writes the dialog and segment tables, boots, loads the
 * manager and builds the stage; a test then starts a segment, lets time run and presses the box's
 * buttons through its methods. The callback and the end event both write to one string, so a
 * single comparison proves their order and number. The last test taps through the shipped story
 * instead.
 */
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/progression/dialogs/dialog.h"
#include "game/progression/dialogs/dialog_character.h"
#include "game/progression/dialogs/dialog_segment.h"
#include "game/progression/dialogs/dialogs_manager.h"
#include "game/progression/dialogs/scene_dialog_manager.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/localization/localization.h"
#include "tests/support/backend_test.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

class StoryDialogsTest : public BackendTest {
 protected:
  StoryDialogsTest() {
    // Side is written both as a number and as a word: 1 is Right and -1 is Left. Dialogs 7 and 8
    // name a box and a character that the pool below lacks.
    SetTable("dialogs", R"([
      {"DialogId": 1, "Action": "Enter", "Side": 1, "Character": "Postmistress", "Pose": "talk"},
      {"DialogId": 2, "Action": "Enter", "Side": -1, "Character": "Cook", "Pose": "idle"},
      {"DialogId": 3, "Action": "Line", "Side": "Right", "DialogPrefab": "SpeechBox", "TextKey": "one", "ContinueDelay": 1},
      {"DialogId": 4, "Action": "Line", "Side": "Left", "DialogPrefab": "SpeechBox", "TextKey": "two"},
      {"DialogId": 5, "Action": "Exit", "Side": "Left"}, {"DialogId": 6, "Action": "Exit", "Side": "Right"},
      {"DialogId": 7, "Action": "Line", "Side": 1, "DialogPrefab": "NoBox"},
      {"DialogId": 8, "Action": "Enter", "Side": -1, "Character": "Nobody"},
      {"DialogId": 9, "Action": "Line", "Side": 1, "DialogPrefab": "SpeechBox", "TextKey": "one", "ContinueDelay": -1}])");
    SetTable("dialog_segments", R"([
      {"SegmentId": 1, "Dialogs": [1, 2, 3, 4, 5, 6], "Overlay": true},
      {"SegmentId": 2, "Dialogs": [5, 8, 99, 1, 1, 7, 6]},
      {"SegmentId": 3, "Dialogs": [1, 2, 4, 3, 5]}, {"SegmentId": 4, "Dialogs": []},
      {"SegmentId": 5, "Dialogs": [1, 9]}])");
    Boot();
    LoadTexts();
    Load<DialogsManager>();
    // Characters and boxes share Cast as their parent, so its child count covers both. The pool
    // stands 48 units off, which would show in the position of a box that kept its place on
    // leaving the pool.
    Root = Build(R"({"Canvas": {}, "children": [
      {"name": "UIPool", "at": [0, 48], "ObjectPool": {"ObjectPoolAssets": [{"AssetReference": "SpeechBox"},
        {"AssetReference": "Postmistress"}, {"AssetReference": "Cook"}]}},
      {"name": "Stage", "SceneDialogManager": {"Layer": "@Layer", "CharacterParent": "@Cast", "DialogParent": "@Cast", "Pool": "@UIPool"}},
      {"name": "Layer", "active": false, "Image": {}}, {"name": "Cast", "anchor": "fill"}]})");
    Step(3);
    // Ids are added without a separator, after what the callback wrote: segment 1 played to its
    // end leaves "callback1".
    LaunchOwner().Listen(DialogSegment::OnDialogEnded, [this](int id) { Ends += std::to_string(id); });
  }

  std::shared_ptr<DialogSegment> Play(int id) {
    return DialogSegment::Play(id, [this] { Ends += "callback"; });
  }
  Ref<Dialog> Box() { return Root->GetInChildren<Dialog>(); }
  std::string Shown(const std::string& label) {
    return Box()->GetNode()->FindDeep(label)->Get<Label>()->GetText();
  }
  bool StageIsEmpty() {
    return Root->Find("Cast")->ChildCount() == 0 && !Root->Find("Layer")->IsActiveSelf() &&
           !SceneDialogManager::Instance->IsPlaying();
  }

  Ref<Node> Root;
  std::string Ends;
};

TEST_F(StoryDialogsTest, PlaysItsStepsInRealTimeWithOnePressForEachLine) {
  Time::SetScale(0);
  Play(1);
  RunFor(1.5);
  EXPECT_EQ(Shown("Name") + Shown("Text"), "Hester Quillone");
  EXPECT_FALSE(Box()->GetNode()->FindDeep("Continue")->IsActiveSelf());
  const Ref<Node> cook = Root->Find("Cast/Cook");
  EXPECT_EQ(cook->AnchoredPosition().x, -Root->Find("Cast/Postmistress")->AnchoredPosition().x);
  EXPECT_EQ(cook->LocalScale().x, -1);
  RunFor(0.6);
  EXPECT_TRUE(Box()->GetNode()->FindDeep("Continue")->IsActiveSelf());

  Box()->DoContinue();
  EXPECT_EQ(Shown("Name") + Shown("Text"), "Osk Ladletwo");
  // The second press closes the last line. The third and the skip arrive while the characters
  // leave, and must neither cut that short nor end the segment twice: 0.4 s later nothing has been
  // reported yet.
  Box()->DoContinue();
  Box()->DoContinue();
  Box()->SkipAll();
  RunFor(0.4);
  EXPECT_EQ(Ends, "");
  RunFor(1);
  EXPECT_EQ(Ends, "callback1");
  EXPECT_TRUE(StageIsEmpty());
}

// The back key reads on as a press of Continue does, once the buttons are up, and not before.
TEST_F(StoryDialogsTest, TheBackKeyReadsOnOnceTheButtonsAreUp) {
  Time::SetScale(0);
  Play(1);
  RunFor(1.5);
  // Pressed before the line's ContinueDelay of 1 s has run out, so the key changes nothing.
  Input::FeedBack();
  Step();
  EXPECT_EQ(Shown("Name") + Shown("Text"), "Hester Quillone");
  RunFor(0.6);
  Input::FeedBack();
  Step();
  EXPECT_EQ(Shown("Name") + Shown("Text"), "Osk Ladletwo");
  EXPECT_EQ(Ends, "");
}

TEST_F(StoryDialogsTest, ASkipEndsItOnceAndTheNextSegmentGetsACleanStage) {
  // This callback starts segment 3 instead of writing to Ends, so only the id of segment 1 is
  // added. The new segment begins inside the ending of the old one, whose clearing must not take
  // the new figures or the layer with it.
  DialogSegment::Play(1, [this] { Play(3); });
  RunFor(2.5);
  Box()->SkipAll();
  EXPECT_EQ(Ends, "1");
  RunFor(2);
  EXPECT_TRUE(Root->Find("Layer")->IsActiveSelf());
  EXPECT_EQ(Shown("Text"), "two");
  EXPECT_EQ(Root->GetAllInChildren<DialogCharacter>().size(), 2u);
  EXPECT_EQ(Box()->GetNode()->AnchoredPosition(), Vec2(0)) << "Wherever the pool stands, as under a notch";

  // Its last line has the lower id and so keeps the box, and nobody sends the Postmistress off.
  Box()->DoContinue();
  RunFor(2);
  Box()->DoContinue();
  RunFor(2);
  EXPECT_EQ(Ends, "1callback3");
  EXPECT_TRUE(StageIsEmpty());
}

TEST_F(StoryDialogsTest, ASegmentThatIsPushedOffTheStageStillEndsOnce) {
  Play(1);
  RunFor(2.5);
  Play(3);
  EXPECT_EQ(Ends, "callback1");
  RunFor(2.5);
  EXPECT_EQ(Shown("Text"), "two");
  EXPECT_TRUE(SceneDialogManager::Instance->IsPlaying());
  Box()->SkipAll();
  RunFor(1);
  EXPECT_EQ(Ends, "callback1callback3");
  EXPECT_TRUE(StageIsEmpty());
}

TEST_F(StoryDialogsTest, GoesOnPastWhatCannotBePlayed) {
  // Each bad step has its warning below, in the order of the segment: nobody on the left to send
  // off, an unknown character, no record 99, the right side taken when dialog 1 enters again, and
  // no such box. All are passed over, so the segment still ends.
  Play(2);
  RunFor(2);
  // An id with no record still ends at once, with both its callback and its id, so a caller that
  // waits for the end is not left hanging.
  Play(77);
  EXPECT_EQ(Ends, "callback2callback77");
  for (const char* warning :
       {"Character not instantiated", "Character pooled is null", "Dialog 99 is missing",
        "from Right side, but this side is already used", "Dialog pooled is null"}) {
    EXPECT_TRUE(Logged.Contains(warning)) << warning;
  }
  Step(2);
  EXPECT_TRUE(StageIsEmpty());
}

TEST_F(StoryDialogsTest, AnEmptySegmentEndsAtOnceAndHoldsTheStageUntilTheNextFrame) {
  Play(4);
  EXPECT_EQ(Ends, "callback4");
  EXPECT_TRUE(DialogsManager::Instance->WasAlreadyTriggered(4));
  EXPECT_TRUE(SceneDialogManager::Instance->IsPlaying());
  EXPECT_TRUE(Root->Find("Layer")->IsActiveSelf());
  Step(1);
  EXPECT_TRUE(StageIsEmpty());

  SceneDialogManager::Instance->Skip();
  EXPECT_TRUE(Logged.Contains("Hiding dialog. Dialog not instantiated"));
  EXPECT_TRUE(StageIsEmpty());
}

TEST_F(StoryDialogsTest, ALineWithANegativeDelayNeverOffersItsButtons) {
  Play(5);
  RunFor(30);
  EXPECT_FALSE(Box()->GetNode()->FindDeep("Continue")->IsActiveSelf());
  EXPECT_FALSE(Box()->GetNode()->FindDeep("Skip")->IsActiveSelf());
  Box()->SkipAll();
  EXPECT_EQ(Ends, "callback5");
}

TEST_F(StoryDialogsTest, ACharacterWithoutAFigureIsPosedBySpritesAndNotWaitedFor) {
  Make<SpriteManager>();
  Make<ZundSpriteManager>();
  const Ref<Node> node = Build(R"({"Image": {}, "DialogCharacter": {"RTransform": "@", "CharacterImage": "@",
    "ShownAnchorPos": [0, 0], "HiddenAnchorPos": [900, 0]}})",
                               Root);
  node->Get<DialogCharacter>()->Repose("parrot", [this] { Ends += "posed"; });
  // The callback comes before Repose returns; only the picture may need more time, so the test
  // then waits for the node to get a size.
  EXPECT_EQ(Ends, "posed");
  RunUntil([&] { return node->Size() != Vec2(0); });
  EXPECT_EQ(node->Get<Image>()->GetSprite(), Assets::Get<Sprite>("DialogCharacters/parrot"));
}

TEST_F(StoryDialogsTest, AKillClearsTheStageSilently) {
  const auto segment = Play(1);
  RunFor(1);
  segment->Kill();
  EXPECT_TRUE(StageIsEmpty());
  RunFor(2);
  EXPECT_EQ(Ends, "");
}

TEST_F(StoryDialogsTest, RemembersStartedSegmentsAndSurvivesABadRecord) {
  // Each is killed before its end, so the record is made at the start. It keeps the order of the
  // first plays, and the second 3 adds nothing.
  for (const int id : {3, 1, 3}) Play(id)->Kill();
  EXPECT_EQ(Player().GetFromPlayerData("dialogs", MAIN), "[3,1]");
  Restart();
  EXPECT_TRUE(Load<DialogsManager>()->WasAlreadyTriggered(1));

  // The cloud's copy, read at the start, stands in for it.
  Player().SetPlayerData("dialogs", std::string("[3,"), MAIN);
  EXPECT_TRUE(Load<DialogsManager>()->WasAlreadyTriggered(3));
  ExpectError("");
}

// The shipped story, in its first dialog: the second tap of a double tap on a line's arrow, quick or as slow
// as a mouse's, and the back key pressed twice, read the line on screen and leave the next one up to be read.
class ShippedStoryTest : public GameTest {};

TEST_F(ShippedStoryTest, ADoubleTapReadsOneLine) {
  for (const char* twice :
       {"tap {0}\nwait 0.15\ntap {0}", "tap {0}\nwait 0.3\ntap {0}", "back\nwait 0.3\nback"}) {
    SCOPED_TRACE(twice);
    Play("until tappable SpeechBox/Continue 60");
    Play("expect text SpeechBox/Text " + Localization::Get("story_welcome_1"));
    const Tools::ScreenView view;
    const Vec2 centre = view.CentreOf(view.Find("SpeechBox/Continue"));
    // The centre of the arrow replaces {0}, with y turned over because tap counts it from the top
    // of the screen. The back pattern has no {0} and ignores the argument.
    Play(fmt::format(fmt::runtime(twice), fmt::format("{} {}", centre.x, Screen::Size().y - centre.y)));
    // The relaunch brings back the first line, which the next round expects.
    Play("wait 0.05\nexpect text SpeechBox/Text " + Localization::Get("story_welcome_2") + "\nrelaunch");
  }
}

}  // namespace
}  // namespace Zund

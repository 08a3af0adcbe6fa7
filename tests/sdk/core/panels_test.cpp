/*
 * Drives panels through PanelsEvents and the back key, then reads the outcome from the scene. The
 * fixture's Root holds a manager, its pool and the overlay, and InView turns the active children
 * into a string whose order is the drawing order. Requests start animations, so a test either
 * settles before it looks or deliberately acts while a panel is still moving. The later tests add
 * a second manager with ID 3, because the back key is shared between managers while ShowPanel and
 * Back address one by its ID.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/core/pools/object_pool.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {
namespace {

using enum PanelBehavior;

class PanelsTest : public EngineTest {
 protected:
  PanelsTest() {
    Make<ErrorReportManager>();
    for (const std::string name : {"A", "B", "C"}) {
      // The panels are 900 wide but limited to a MaxWidth of 500, so the sizing can be told from
      // the template's own. Their animations take 0.3 seconds each way.
      WriteContent(
          "templates/" + name + ".json",
          R"({"size": [900, 900], "PanelGameObject": {"InDuration": 0.3, "OutDuration": 0.3, "MaxWidth": 500}})");
    }
    // A differs from B and C on purpose: it has no overlay and declines the hardware back key.
    // Unpooled is known to the manager but has no entry in the pool, which makes showing it fail.
    Root = Build(
        R"({"PanelsManager": {"UIPool": "@Pool", "UseOverlay": true, "OverlayWithAnimation": true, "Panels": [
        {"PanelName": "A", "UseOverlay": false, "AcceptHardwareBack": false},
        {"PanelName": "B"}, {"PanelName": "C"}, {"PanelName": "Unpooled"}]},
      "children": [{"name": "Pool", "ObjectPool": {"ObjectPoolAssets": [
        {"AssetReference": "A"}, {"AssetReference": "B"}, {"AssetReference": "C"}]}}]})");
    Step(3);
  }

  // Well beyond the 0.6 seconds that one panel's way out and another's way in take together, which
  // leaves time for requests served in turn.
  void Settle() { RunFor(2.5); }
  void Open(const std::string& name, PanelBehavior behavior) {
    PanelsEvents::ShowPanel(name, behavior);
    Settle();
  }
  void Close() {
    PanelsEvents::Back(0);
    Settle();
  }
  // Back to front, with "~" for the overlay.
  std::string InView() const {
    std::string names;
    for (const Ref<Node>& child : Root->Children()) {
      // The pool is a child of Root too and stays active, so it has to be left out by name.
      if (child->IsActiveSelf() && child->Name() != "Pool")
        names += child->Name() == "OVERLAY" ? "~" : child->Name();
    }
    return names;
  }

  Ref<Node> Root;
};

TEST_F(PanelsTest, EachBehaviourTreatsThePreviousPanelItsOwnWay) {
  // Every case starts from A~B. KeepInStack takes B out of view but brings it back, KeepActive
  // leaves it visible beneath C, and RemoveFromStack drops it, so that a Back from C lands on A.
  // Queue acts like KeepActive here, since B was not itself queued.
  const struct {
    PanelBehavior Behavior;
    const char* Shown;
    const char* AfterBack;
  } cases[] = {{KeepInStack, "A~C", "A~B"},
               {KeepActive, "AB~C", "A~B"},
               {RemoveFromStack, "A~C", "A"},
               {ClearStack, "~C", ""},
               {Queue, "AB~C", "A~B"}};
  for (const auto& [behavior, shown, afterBack] : cases) {
    SCOPED_TRACE(EnumName(behavior));
    // ClearStack throws away what the case before left open, so the cases don't depend on their
    // order.
    Open("A", ClearStack);
    Open("B", KeepActive);
    Open("C", behavior);
    EXPECT_EQ(InView(), shown);
    Close();
    EXPECT_EQ(InView(), afterBack);
  }
}

TEST_F(PanelsTest, AQueuedPanelWaitsForTheStackToEmpty) {
  std::string heard;
  LaunchOwner().Listen(PanelsEvents::OnPanelStackIsEmpty, [&] { heard += "empty"; });
  PanelsEvents::ShowPanel("B", Queue);
  // C is requested while B, queued before it, is still to come, so it has to wait until B is
  // closed.
  PanelsEvents::ShowPanel("C", Queue, [&](auto) { heard += "pre "; }, [&](auto) { heard += "post "; });
  Settle();
  EXPECT_EQ(InView(), "~B");
  // The width is cut from 900 to the MaxWidth of 500, while the height stays as the template has
  // it.
  EXPECT_EQ(Root->Find("B")->Size(), Vec2(500, 900));
  Close();
  EXPECT_EQ(InView(), "~C");
  Close();
  // The listener appends, so the string also proves the order: going from B to C must not count as
  // an empty stack, or the word would stand before C's callbacks.
  EXPECT_EQ(heard, "pre post empty");
}

TEST_F(PanelsTest, OverlappingRequestsAreServedInTurn) {
  // No frame passes between the four requests, and B is asked for twice.
  for (const char* name : {"B", "B", "A", "C"}) PanelsEvents::ShowPanel(name, ClearStack);
  Settle();
  EXPECT_EQ(InView(), "~C");
  // Three instances, counting those out of view: the repeated B reused the one that was there.
  EXPECT_EQ(Root->GetAllInChildren<PanelGameObject>(Search::All).size(), 3u);
}

TEST_F(PanelsTest, APanelShownDuringAHideEndsUpInFront) {
  Open("A", ClearStack);
  Open("B", KeepActive);
  for (const std::string name : {"B", "C"}) {
    // Two calls within one frame count as one close, so A stays open. The next panel is then
    // requested while B is still on its way out, once as B itself and once as C.
    PanelsEvents::Back(0);
    PanelsEvents::Back(0);
    Open(name, KeepActive);
    EXPECT_EQ(InView(), "A~" + name);
  }
}

// While a panel closes, it and its veil let touches through to what they uncover, and a Back that a control
// uncovered so asks for closes the next panel once this one is gone. One asked for in the same frame is the
// same close twice.
TEST_F(PanelsTest, APanelOnItsWayOutLeavesTheNextTapToWhatItUncovers) {
  const auto blocks = [&](const char* name) {
    return Root->Find(name)->Get<CanvasGroup>()->BlocksTouches() &&
           Root->Find("OVERLAY")->Get<Image>()->IsTouchable();
  };
  // With 0 frames between them, both Backs mean C, and B remains. With 6 frames between, C is
  // already leaving, so the second Back is kept for B and A is left.
  for (const auto& [frames, left] : {std::pair{0, "A~B"}, std::pair{6, "A"}}) {
    SCOPED_TRACE(frames);
    Open("A", ClearStack);
    Open("B", KeepActive);
    Open("C", KeepActive);
    PanelsEvents::Back(0);
    Step(frames);
    PanelsEvents::Back(0);
    Settle();
    EXPECT_EQ(InView(), left);
  }
  Open("B", ClearStack);
  EXPECT_TRUE(blocks("B"));
  PanelsEvents::Back(0);
  Step();
  // The two are checked separately because the helper turns false as soon as one of them lets
  // touches through, and here both must.
  EXPECT_FALSE(Root->Find("B")->Get<CanvasGroup>()->BlocksTouches());
  EXPECT_FALSE(Root->Find("OVERLAY")->Get<Image>()->IsTouchable());
  Settle();
  // The closed panel must get its blocking back, or the same instance would let touches through
  // when it is shown again.
  EXPECT_TRUE(Root->Find("B")->Get<CanvasGroup>()->BlocksTouches());
  Open("C", ClearStack);
  EXPECT_TRUE(blocks("C"));
  PanelsEvents::ShowPanel("B", ClearStack);
  Step();
  EXPECT_TRUE(blocks("C")) << "A panel that gives way to another is no way to what lies beneath";
}

TEST_F(PanelsTest, ThePlayerCannotCloseAnythingWhileAPanelComesIn) {
  Open("A", ClearStack);
  Open("B", KeepActive);
  PanelsEvents::ShowPanel("C", KeepActive);
  // The key arrives before C has come in and must be dropped, not kept for later.
  Input::FeedBack();
  Step(3);
  EXPECT_FALSE(Root->Find("C")->Get<CanvasGroup>()->IsInteractable());
  Settle();
  EXPECT_TRUE(Root->Find("C")->Get<CanvasGroup>()->IsInteractable());

  // The first press here closes C; had the early one counted, B would be gone by now as well. The
  // last press changes nothing, because A has AcceptHardwareBack off.
  for (const char* left : {"A~B", "A", "A"}) {
    Input::FeedBack();
    Settle();
    EXPECT_EQ(InView(), left);
  }
}

TEST_F(PanelsTest, APanelThatCannotBeMadeLeavesThePreviousOne) {
  Open("A", ClearStack);
  // ClearStack would normally remove A, but a panel that can't be made must not cost the player
  // the one on screen, nor keep the manager from serving B afterwards.
  Open("Unpooled", ClearStack);
  ExpectError("(Unpooled) couldn't be instantiated");
  Open("B", KeepActive);
  EXPECT_EQ(InView(), "A~B");
}

TEST_F(PanelsTest, AManagerSwitchedOffMidShowServesAgainOnceOn) {
  PanelsEvents::ShowPanel("A", ClearStack);
  Step(3);
  PanelsEvents::HidePanelSystemManager(0);
  // Requested while the manager is off. Neither this panel nor the half-shown A may turn up once
  // it is on again, hence B alone below.
  Open("C", ClearStack);
  PanelsEvents::ShowPanelSystemManager(0);
  Open("B", KeepActive);
  EXPECT_EQ(InView(), "~B");

  int exits = 0;
  LaunchOwner().Listen(PanelsManager::OnAttemptToExit, [&] { ++exits; });
  Input::FeedBack();
  Settle();
  // B is the last panel, so the key counts as an attempt to exit. A count of 2 would mean that the
  // key was handled twice after the switch off and on.
  EXPECT_EQ(exits, 1);
}

TEST_F(PanelsTest, AFadeInStopsTheOverlaysFadeOut) {
  PanelsEvents::ShowOverlay(0, 0);
  PanelsEvents::HideOverlay(0, 1);
  Step();
  PanelsEvents::ShowOverlay(0, 0.1f);
  // Long enough for a fade out that was still running to take the overlay out of view after the
  // fade in.
  Settle();
  EXPECT_EQ(InView(), "~");
}

// A panel whose root takes the back key while its drawer is open.
class Drawer final : public Component, public BackKeyTaker {
 public:
  bool WantsBackKey() const override { return Open; }
  void TakeBackKey() override { Open = false; }
  bool Open = true;
};

// Lets the templates below name Drawer as a component.
REGISTER_TYPE(Drawer);

TEST_F(PanelsTest, TheBackKeyGoesToThePanelInFrontWhateverItsManager) {
  // Race lists two back buttons, the first of them inactive, so the key has to pass over Hidden
  // and click Quit.
  WriteContent("templates/Race.json",
               R"({"PanelGameObject": {"BackButtons": ["@Hidden", "@Quit"]}, "children": [
      {"name": "Hidden", "active": false, "Button": {}}, {"name": "Quit", "Button": {}}]})");
  WriteContent("templates/Map.json", R"({"PanelGameObject": {}, "Drawer": {}})");
  const Ref<Node> front = Build(R"({"PanelsManager": {"ID": 3, "UIPool": "@Pool", "Panels": [
      {"PanelName": "Race", "AcceptHardwareBack": false}, {"PanelName": "Map", "AcceptHardwareBack": false},
      {"PanelName": "C"}]},
      "children": [{"name": "Pool", "ObjectPool": {"ObjectPoolAssets": [
        {"AssetReference": "Race"}, {"AssetReference": "Map"}, {"AssetReference": "C"}]}}]})");
  Open("B", ClearStack);
  const auto answer = [] { return PanelsManager::RouteBackKey().Answer; };
  EXPECT_EQ(answer(), PanelsManager::BackKeyAnswer::Closes);

  PanelsEvents::ShowPanel("Race", ClearStack, {}, {}, 3);
  Settle();
  int quits = 0;
  LaunchOwner().Listen(front->FindDeep("Quit")->Get<Button>()->OnClick, [&] { ++quits; });
  Input::FeedBack();
  Settle();
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(InView(), "~B");
  // Nor does the key reach the panel beneath one that is on its way out.
  PanelsEvents::ShowPanel("C", KeepActive, {}, {}, 3);
  Settle();
  PanelsEvents::Back(3);
  // C is leaving but still in front. The key must not fall through to Race, whose Quit button
  // would raise the count to 2.
  Input::FeedBack();
  Settle();
  EXPECT_EQ(quits, 1);
  front->FindDeep("Quit")->Get<Button>()->SetInteractable(false);
  // With Quit not interactable, Race has no button left to click and declines to close. The key
  // still isn't passed down to B, which would answer Closes.
  EXPECT_EQ(answer(), PanelsManager::BackKeyAnswer::Nothing);

  PanelsEvents::ShowPanel("Map", ClearStack, {}, {}, 3);
  Settle();
  const Ref<Drawer> drawer = front->FindDeep("Map")->Get<Drawer>();
  // While the key is held back, even a component that wants it does not get it.
  PanelsManager::HoldBackKey(true);
  Input::FeedBack();
  Settle();
  EXPECT_TRUE(drawer->Open);
  PanelsManager::HoldBackKey(false);
  Input::FeedBack();
  Settle();
  EXPECT_FALSE(drawer->Open);
  // The closed drawer no longer wants the key, and Map has no back buttons and declines to close,
  // so nothing answers.
  EXPECT_EQ(answer(), PanelsManager::BackKeyAnswer::Nothing);
  EXPECT_EQ(InView(), "~B");

  // With nothing open in front, the key is manager 0's again.
  front->SetActive(false);
  Input::FeedBack();
  Settle();
  EXPECT_EQ(InView(), "");
}

TEST_F(PanelsTest, APanelThatLeavesTheScreenToThePlayerLeavesItTheBackKeyUnlessItAnswers) {
  WriteContent("templates/Wait.json", R"({"PanelGameObject": {"PassesBackKey": true}, "Drawer": {}})");
  const Ref<Node> front = Build(R"({"PanelsManager": {"ID": 3, "UIPool": "@Pool", "Panels": [
      {"PanelName": "Wait", "UseOverlay": false, "AcceptHardwareBack": false}]},
      "children": [{"name": "Pool", "ObjectPool": {"ObjectPoolAssets": [{"AssetReference": "Wait"}]}}]})");
  Open("B", ClearStack);
  PanelsEvents::ShowPanel("Wait", ClearStack, {}, {}, 3);
  Settle();
  const Ref<Drawer> drawer = front->FindDeep("Wait")->Get<Drawer>();
  // PassesBackKey gives way only when the panel has no use for the key. The open drawer wants it,
  // so Wait comes first and B stays open.
  EXPECT_EQ(PanelsManager::RouteBackKey().PanelName, "Wait");
  Input::FeedBack();
  Settle();
  EXPECT_FALSE(drawer->Open);
  EXPECT_EQ(InView(), "~B");

  // Now that the drawer is closed, the same panel lets the key through to manager 0, and Wait
  // itself stays on screen while B closes.
  EXPECT_EQ(PanelsManager::RouteBackKey().PanelName, "B");
  Input::FeedBack();
  Settle();
  EXPECT_EQ(InView(), "");
  EXPECT_TRUE(front->FindDeep("Wait")->IsActiveInHierarchy());
  EXPECT_EQ(PanelsManager::RouteBackKey().PanelName, "");
}

}  // namespace
}  // namespace KolbrinSdk

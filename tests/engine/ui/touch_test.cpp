#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/support/interface_test.h"

namespace Engine {
namespace {

class PointerLog final : public Component, public ClickHandler, public PressHandler, public HoverHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { Seen += "click "; }
  void OnPointerDown(const PointerEvent&) override { Seen += "down "; }
  void OnPointerUp(const PointerEvent&) override { Seen += "up "; }
  void OnPointerEnter(const PointerEvent&) override { Seen += "enter "; }
  void OnPointerExit(const PointerEvent&) override { Seen += "exit "; }

  std::string Seen;
};

class TouchTest : public InterfaceTest {
 protected:
  TouchTest() {
    LaunchOwner().Listen(Button::OnAnyClick, [this](Ref<Button> button) { Clicked += button->NodeName(); });
  }

  Ref<ScrollView> ShowList() {
    return Show(R"({"size": [600, 600], "Mask": {}, "ScrollView": {"content": "@Content"}, "children": [
        {"name": "Content", "anchor": "fill-top", "size": [0, 3000], "children": [
          {"name": "Row", "anchor": "fill", "Button": {}}]}]})")
        ->Get<ScrollView>();
  }

  Vec2 CentreOf(const Ref<Node>& node) const {
    return *ScreenToLocal(*CanvasNode, ScreenRectOf(*node).Center());
  }

  std::string Clicked;
};

TEST_F(TouchTest, ATapReachesEveryHandlerOfTheNearestNodeThatHasOne) {
  const Ref<Node> node = Show(R"json({"name": "A", "Button": {"onClick": "@:Node.SetActive(false)"},
      "children": [{"name": "Icon", "size": [100, 100], "Image": {}}]})json");
  const Ref<PointerLog> log = node->Add<PointerLog>();

  Press({0, 0});
  EXPECT_TRUE(node->Get<Button>()->IsHeld());
  Release({0, 0});

  EXPECT_EQ(Clicked, "A");
  EXPECT_EQ(log->Seen, "enter down up click ");
}

TEST_F(TouchTest, NoClickAfterSlidingOffADragOrACancel) {
  const Ref<PointerLog> log = Show(R"({"size": [100, 100], "Image": {}})")->Add<PointerLog>();
  Press({0, 0});
  MoveTo({200, 0});
  Release({200, 0});
  // With nothing there to take the drag, it still is one.
  Press({-40, 0});
  MoveTo({40, 0});
  Release({40, 0});
  Press({0, 0});
  MoveTo({200, 0});
  MoveTo({0, 0});
  Release({0, 0});
  Press({0, 0});
  Input::CancelTouches();
  Step();

  EXPECT_EQ(log->Seen,
            "enter down exit up enter down up exit enter down exit enter up exit enter down up exit ");
}

// A case lifts the fingers in that order, each finger's point standing for where it lands and stays; the
// second lands a frame after the first unless it is "at once".
TEST_F(TouchTest, NoTapWhileAnotherFingerIsDown) {
  const Ref<PointerLog> log =
      Show(R"({"name": "Stand", "size": [200, 200], "Button": {}})")->Add<PointerLog>();
  struct Case {
    const char* Name;
    Vec2 Second;
    bool AtOnce;
    bool SecondLiftsFirst;
  };
  const Case cases[] = {
      {"a spread from a thumb on it, the spreading finger lifting first", {300, 0}, false, true},
      {"a spread from a thumb on it, the thumb lifting first", {300, 0}, false, false},
      {"two fingers on it at once", {50, 50}, true, true},
      {"a second finger on it", {50, 50}, false, false},
  };
  for (const Case& each : cases) {
    Input::FeedTouchDown(0, OnScreen({0, 0}));
    if (!each.AtOnce) Step();
    Input::FeedTouchDown(1, OnScreen(each.Second));
    Step();
    for (float spread = 1; spread <= 3; ++spread) {
      Input::FeedTouchMove(1, OnScreen(each.Second * spread));
      Step();
    }
    const Vec2 last = each.Second * 3.0f;
    if (each.SecondLiftsFirst) {
      Input::FeedTouchUp(1, OnScreen(last));
      Step();
    }
    Input::FeedTouchUp(0, OnScreen({0, 0}));
    Step();
    if (!each.SecondLiftsFirst) Input::FeedTouchUp(1, OnScreen(last));
    Step(2);
    EXPECT_EQ(std::exchange(Clicked, ""), "") << each.Name;
    EXPECT_THAT(std::exchange(log->Seen, ""), testing::StartsWith("enter down up ")) << each.Name;
    EXPECT_FALSE(log->GetNode()->Get<Button>()->IsHeld()) << each.Name;
  }
  Tap({0, 0});
  EXPECT_EQ(Clicked, "Stand");
}

TEST_F(TouchTest, WhatLiesOnTopDecidesTheHit) {
  Show(R"({"name": "Under", "size": [400, 400], "Button": {}})");
  const std::pair<const char*, const char*> cases[] = {
      {R"("Button": {})", "Over"},
      {R"("Button": {"interactable": false})", ""},
      {R"("Image": {"color": "#00000000"})", ""},
      {R"("Image": {"touchable": false}, "Label": {"text": "x"}, "Slider": {})", "Under"},
      {R"("Button": {}, "CanvasGroup": {"blocksTouches": false})", "Under"},
      {R"("Button": {}, "CanvasGroup": {"interactable": false})", ""},
      {R"("Button": {}, "Canvas": {"enabled": false})", "Under"},
      {R"("Button": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1})", "Under"},
      {R"("Button": {}, "scale": 0)", "Under"},
      {R"("Button": {}, "rotation": 45)", "Under"},
      {R"("Mask": {"radius": 100}, "children": [{"name": "Cut", "anchor": "fill", "Button": {}}])", "Under"},
  };
  for (const auto& [fields, clicked] : cases) {
    const Ref<Node> over = Show(fmt::format(R"({{"name": "Over", "size": [200, 200], {}}})", fields));
    Tap({90, 90});
    EXPECT_EQ(std::exchange(Clicked, ""), clicked) << fields;
    over->SetActive(false);
    // Long enough that the next one does not come up where the tap has just landed.
    RunFor(1);
  }
}

// What comes up under a tap, or comes to take taps there, takes no press at that spot for a moment, so the
// second tap of a double tap, as quick as a finger's or as slow as a mouse's, counts as one tap. What stood
// there all along takes every tap, however quick, and a press half a finger or more away is a tap of its own.
// A button filled anew, which takes the name of what it now holds, or one that slides under the finger, as a
// list's card does when the list closes up, has come up there too, and so has a switch that the tap flipped,
// which would flip back, and a purchase's button that the tap bought with, which now offers the next one.
TEST_F(TouchTest, WhatComesUpUnderATapTakesNoTapThereForAMoment) {
  enum class First { Hides, Stays, Wakes, Refills, Slides, Flips, Renews };
  struct Case {
    const char* Name;
    First Tapped;
    double Pause;
    Vec2 Second;
    // What the second tap reaches.
    const char* Clicked;
  };
  const Case cases[] = {
      {"the button beneath the one tapped, at once", First::Hides, 0, {0, 0}, ""},
      {"the button beneath it, as a mouse's double click", First::Hides, 0.3, {0, 0}, ""},
      {"the button beneath it, a little off", First::Hides, 0.1, {25, 20}, ""},
      {"the button beneath it, a moment later", First::Hides, 0.45, {0, 0}, "Under"},
      {"a button that stood beside it", First::Hides, 0.1, {160, 0}, "Beside"},
      {"the same button", First::Stays, 0, {0, 0}, "First"},
      {"the same button, which comes to take taps once tapped", First::Wakes, 0.1, {0, 0}, ""},
      {"the same button, which came to take taps a moment ago", First::Wakes, 0.45, {0, 0}, "First"},
      {"the same button, filled anew", First::Refills, 0.1, {0, 0}, ""},
      {"the same button, filled anew a moment ago", First::Refills, 0.45, {0, 0}, "Refilled"},
      {"the same button, slid under the finger", First::Slides, 0.1, {0, 0}, ""},
      {"the same button, slid under the finger a moment ago", First::Slides, 0.45, {0, 0}, "First"},
      {"a switch, which the tap flipped", First::Flips, 0.1, {0, 0}, ""},
      {"a switch, which the tap flipped a moment ago", First::Flips, 0.45, {0, 0}, "First"},
      {"the same button, which offers the next purchase once tapped", First::Renews, 0.1, {0, 0}, ""},
      {"the same button, which came to offer the next purchase a moment ago",
       First::Renews,
       0.45,
       {0, 0},
       "First"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    const char* firstFields = each.Tapped == First::Hides ? R"json("onClick": "@:Node.SetActive(false)")json"
                              : each.Tapped == First::Wakes ? R"("interactable": false)"
                                                            : "";
    const Ref<Node> root = Show(fmt::format(R"({{"name": "Root", "anchor": "fill", "children": [
        {{"name": "Under", "size": [200, 200], "Button": {{}}}},
        {{"name": "Beside", "at": [190, 0], "size": [100, 200], "Button": {{}}}},
        {{"name": "First", "size": [200, 200], "{}": {{{}}}}}]}})",
                                            each.Tapped == First::Flips ? "Toggle" : "Button", firstFields));
    Tap({0, 0});
    const Ref<Node> first = root->Find("First");
    if (each.Tapped == First::Wakes) first->Get<Button>()->SetInteractable(true);
    if (each.Tapped == First::Refills) first->SetName("Refilled");
    if (each.Tapped == First::Slides) first->SetAnchoredX(40);
    if (each.Tapped == First::Renews) first->Get<Button>()->Renew();
    RunFor(each.Pause);
    Clicked.clear();
    Press(each.Second);
    // A press refused shows no button pressed.
    const bool held = std::ranges::any_of(root->GetAllInChildren<Button>(),
                                          [](const Ref<Button>& button) { return button->IsHeld(); });
    EXPECT_EQ(held, *each.Clicked != '\0');
    Release(each.Second);
    EXPECT_EQ(std::exchange(Clicked, ""), each.Clicked);
    root->Destroy();
    RunFor(1);
  }
}

TEST_F(TouchTest, AButtonDestroyedUnderTheFingerIsForgotten) {
  const Ref<Node> node = Show(R"({"size": [200, 200], "Button": {}})");
  Press({0, 0});
  node->Destroy();
  Step();
  MoveTo({50, 0});
  Release({50, 0});
  EXPECT_EQ(Clicked, "");
}

TEST_F(TouchTest, ADragFromAButtonScrollsItsListWhichGlidesOnAndStopsAtItsEnd) {
  const Ref<ScrollView> list = ShowList();
  Press({0, -200});
  MoveTo({0, -195});
  Release({0, -195});
  EXPECT_EQ(std::exchange(Clicked, ""), "Row");
  EXPECT_EQ(list->VerticalPosition(), 1);

  Press({0, -250});
  for (float y : {-100, 50, 200}) MoveTo({0, y});
  Release({0, 200});
  const float atRelease = list->GetContent()->AnchoredPosition().y;
  EXPECT_GE(atRelease, 450);
  RunFor(5);
  EXPECT_GT(list->GetContent()->AnchoredPosition().y, atRelease + 500);
  EXPECT_GE(list->VerticalPosition(), 0);
  EXPECT_EQ(Clicked, "");
}

TEST_F(TouchTest, AListPulledPastItsStartSpringsBack) {
  const Ref<ScrollView> list = ShowList();
  Press({0, 250});
  MoveTo({0, -250});
  EXPECT_THAT(list->GetContent()->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  Release({0, -250});
  RunFor(2);
  EXPECT_EQ(list->VerticalPosition(), 1);

  list->SetVerticalPosition(0.25f);
  EXPECT_FLOAT_EQ(list->GetContent()->AnchoredPosition().y, 1800);
}

TEST_F(TouchTest, AListRevealsARowByTheLeastScrollAndATallOneFromItsTop) {
  const Ref<ScrollView> list = ShowList();
  const Ref<Node> content = list->GetContent();
  for (const auto& [name, top, height] :
       {std::tuple{"Near", 100, 200}, {"Far", 2000, 200}, {"Tall", 1000, 900}}) {
    const Ref<Node> row = Node::Create(name, content);
    row->SetAnchors(Vec2(0, 1), Vec2(1, 1));
    row->SetPivot(Vec2(0.5f, 1));
    row->SetSizeDelta(Vec2(0, static_cast<float>(height)));
    row->SetAnchoredPosition(Vec2(0, static_cast<float>(-top)));
  }
  // How far down the list is scrolled after each.
  for (const auto& [name, scrolled] : {std::pair{"Near", 0}, {"Far", 1600}, {"Near", 100}, {"Tall", 1000}}) {
    SCOPED_TRACE(name);
    list->Reveal(*content->Find(name));
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, static_cast<float>(scrolled));
  }
}

TEST_F(TouchTest, NestedListsShareDragsByDirection) {
  const Ref<ScrollView> outer = ShowList();
  const Ref<ScrollView> inner =
      Build(R"({"anchor": "fill", "ScrollView": {"content": "@Strip", "horizontal": true, "vertical": false},
      "children": [{"name": "Strip", "anchor": "fill-left", "size": [2000, 0]}]})",
            outer->GetContent())
          ->Get<ScrollView>();
  Press({0, 0});
  MoveTo({-200, 30});
  Release({-200, 30});
  EXPECT_GT(inner->HorizontalPosition(), 0);
  EXPECT_EQ(outer->VerticalPosition(), 1);

  Press({0, 0});
  MoveTo({30, 200});
  EXPECT_LT(outer->VerticalPosition(), 1);
}

TEST_F(TouchTest, TheWheelScrollsAListAndElsewherePinchesWithoutPressing) {
  Show(R"({"name": "Ground", "anchor": "fill", "Button": {}})");
  const Ref<ScrollView> list = ShowList();
  Input::FeedWheel(OnScreen({0, 0}), -1);
  Step(2);
  EXPECT_LT(list->VerticalPosition(), 1);
  EXPECT_TRUE(Input::Touches().empty());

  Input::FeedWheel(OnScreen({0, 800}), 1);
  Step(2);
  ASSERT_EQ(Input::Touches().size(), 2u);
  const auto span = [] { return glm::distance(Input::Touches()[0].Position, Input::Touches()[1].Position); };
  const float before = span();
  Step();
  EXPECT_GT(span(), before);
  RunFor(1);
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Clicked, "");
}

// A click whose press and release come within one frame, as from a mouse on a slow machine, is still a click,
// also on a row of a list, which might yet have taken the touch as a drag.
TEST_F(TouchTest, APressAndReleaseWithinOneFrameClick) {
  const Ref<ScrollView> list = ShowList();
  for (const double frameSeconds : {1.0 / 60, 0.5}) {
    Input::FeedTouchDown(0, OnScreen({0, -200}));
    Input::FeedTouchUp(0, OnScreen({0, -200}));
    for (int frame = 0; frame < 2; ++frame) App().Step(frameSeconds);
    EXPECT_EQ(std::exchange(Clicked, ""), "Row") << frameSeconds;
  }
  EXPECT_EQ(list->VerticalPosition(), 1);
}

// A mouse pressed again at once: the flick's last move, its release and the press come in one frame, and the
// frames show the press two frames later. The list glides no further from the frame in which it arrived.
TEST_F(TouchTest, APressThatArrivesWithTheReleaseOfAFlickStopsTheGlideAtOnceAndClicks) {
  const Ref<ScrollView> list = ShowList();
  Press({0, -250});
  for (float y : {-100, 50}) MoveTo({0, y});
  Input::FeedTouchMove(0, OnScreen({0, 200}));
  Input::FeedTouchUp(0, OnScreen({0, 200}));
  Input::FeedTouchDown(0, OnScreen({0, 0}));
  Step();
  const float landed = list->GetContent()->AnchoredPosition().y;
  RunFor(0.5);
  EXPECT_EQ(list->GetContent()->AnchoredPosition().y, landed);
  Release({0, 0});
  EXPECT_EQ(Clicked, "Row");
}

TEST_F(TouchTest, CollidersTakeTheTouchesThatTheInterfaceLetsThrough) {
  const Ref<PointerLog> log = Build(R"({"at": [0, 0, 5], "Collider": {}})")->Add<PointerLog>();
  Tap({0, 0});
  Show(R"({"size": [100, 100], "Image": {}})");
  Tap({0, 0});
  EXPECT_EQ(log->Seen, "enter down up click exit ");
}

TEST_F(TouchTest, TheControlsOfTheSampleWork) {
  const Ref<Node> sample = Show(R"({"use": "InterfaceSample"})");
  Tap(CentreOf(sample->Find("Switch")));
  EXPECT_FALSE(sample->Find("Switch")->Get<Toggle>()->IsOn());
  EXPECT_FALSE(sample->Find("Switch/On")->IsActiveSelf());

  Tap(CentreOf(sample->Find("Bar")) - Vec2(147, 0));
  EXPECT_NEAR(sample->Find("Bar")->Get<Slider>()->GetValue(), 0.25f, 0.01f);
  EXPECT_NEAR(sample->FindDeep("Fill")->Size().x, 147, 1);

  const Ref<TextInput> field = sample->Find("Field")->Get<TextInput>();
  Tap(CentreOf(field->GetNode()));
  Input::FeedText("12é\b5");
  Step();
  Tap(CentreOf(sample->Find("Choice")));
  Input::FeedText("lost");
  Tap(CentreOf(CanvasNode->FindDeep("Option2")));
  EXPECT_EQ(field->GetText(), "125");
  EXPECT_EQ(sample->Find("Choice/Caption")->Get<Label>()->GetText(), "Tundra");
  EXPECT_FALSE(CanvasNode->FindDeep("Option2"));
}

TEST_F(TouchTest, TheCanvasFitsAnyScreenAndAgreesWithItsCamera) {
  const Ref<Node> corner = Show(R"({"anchor": "top-right", "at": [-100, -200]})");
  const Ref<Camera> camera = CanvasNode->Get<Canvas>()->GetCamera();
  camera->GetNode()->SetPosition({30, 20, -10});
  camera->GetNode()->SetEuler({50, 20, 0});
  for (const auto& [screen, canvas] :
       {std::pair(Vec2(540, 1260), Vec2(1080, 2520)), {Vec2(960, 960), Vec2(1920, 1920)}}) {
    Screen::Resize(screen);
    EXPECT_EQ(CanvasNode->Size(), canvas);
    EXPECT_EQ(LocalToScreen(*corner), screen - Vec2(50, 100));
    EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(corner->Position())), LocalToScreen(*corner)), 0.01f);
  }
}

}  // namespace
}  // namespace Engine

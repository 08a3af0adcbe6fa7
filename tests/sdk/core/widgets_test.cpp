/*
 * Exercises interface widgets by building small node trees from JSON, feeding them calls, pointer
 * events or time, and reading back texts, positions and sizes. Most tests stand alone on the
 * backend fixture, and those that need a booted backend call Boot first. The layout cases compare
 * placed children with insets worked out from the group's settings. The carousel tests at the end
 * use real presses and releases on a shown interface, where hit testing decides which node a
 * finger lands on.
 */
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/scroll/scrollable_area_handler.h"
#include "sdk/core/widgets/extensions.h"
#include "sdk/core/widgets/progress_bar.h"
#include "sdk/core/widgets/timer_label.h"
#include "sdk/core/widgets/ui_toggle_button.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"
#include "tests/support/backend_test.h"
#include "tests/support/interface_test.h"

namespace KolbrinSdk {
namespace {

using WidgetsTest = BackendTest;

TEST_F(WidgetsTest, ATimerRunsOneCountdownAndCanBeRestartedFromItsEnd) {
  Make<FormatHelper>();
  const auto timer =
      Build(R"({"Label": {}, "TimerLabel": {"TimeLabel": "@", "Prefix": "in ", "TextIfNotRunning": "Now"}})")
          ->Get<TimerLabel>();
  int ticks = 0;
  timer->StartTimer(90);
  // Replaces the countdown of 90. Its end callback starts the same timer again, so the timer must
  // be finished with the old run before it calls back, or it would wipe out the new one.
  timer->StartTimer(3, [&] { timer->StartTimer(61); }, 0, [&] { ++ticks; });
  RunFor(3.5);
  // One tick for each of the 3 seconds. The 61-second run was given no tick callback, and the
  // replaced run must not add to the count.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(timer->TimeLabel->GetText(), "in 1m 1s");
  timer->StopTimer();
  // Time passes so that a countdown still running would overwrite the text. The idle text appears
  // without the prefix.
  RunFor(2);
  EXPECT_EQ(timer->TimeLabel->GetText(), "Now");
}

TEST_F(WidgetsTest, ABarShowsItsLatestValue) {
  const auto bar =
      Build(R"({"Slider": {}, "ProgressBar": {"BarFill": "@", "AnimationSpeed": 1}})")->Get<ProgressBar>();
  // Both numbers are far beyond what a float can hold, so the ratio of 0.25 has to be taken in
  // double before it is narrowed.
  bar->UpdateValues(1e300, 4e300, true);
  RunFor(1.1);
  EXPECT_FLOAT_EQ(bar->BarFill->GetValue(), 0.25f);
  bar->UpdateValues(1, 1, true);
  // A maximum of 0 must give an empty bar instead of a division by zero. The animation towards 1/1
  // has just begun and must not carry on over this later value.
  bar->UpdateValues(5, 0);
  RunFor(1.1);
  EXPECT_EQ(bar->BarFill->GetValue(), 0);
}

TEST_F(WidgetsTest, AToggleFlipsOnceForADragAndNotWhileLocked) {
  const auto locks = Make<UITotorialLoader>();
  const auto toggle =
      Build(R"({"Button": {}, "UIToggleButton": {"Button": "@", "UIKey": "k", "StartingPosition": 40}})")
          ->Get<UIToggleButton>();
  std::vector<bool> reports;
  LaunchOwner().Listen(toggle->OnToggle, [&](bool on) { reports.push_back(on); });
  toggle->OnPointerDown({});
  // The first move flips the toggle; the second move and the click that ends the same gesture must
  // not flip it back.
  toggle->OnDrag({.Position = {10, 0}});
  toggle->OnDrag({.Position = {20, 0}});
  toggle->OnPointerClick({});
  locks->UIEnabled("k", false);
  toggle->OnPointerDown({});
  toggle->OnPointerClick({});
  toggle->Click(false);
  // The drag reports false and the locked press nothing. Click(false) comes from code and reports
  // true in spite of the lock.
  EXPECT_THAT(reports, testing::ElementsAre(false, true));
  EXPECT_EQ(toggle->GetNode()->LocalPosition().x, -40);
}

TEST_F(WidgetsTest, DelayedContentLocksLate) {
  Make<UITotorialLoader>()->UIEnabled("k", false);
  const auto lock = Build(R"({"UIContentDelayed": {"UIKey": "k", "LockImage": "@Lock", "FramesToWait": 2},
                              "children": [{"name": "Lock", "active": false}]})")
                        ->Find("Lock");
  // The key was locked before the widget existed, yet the lock image waits for the 2 frames of
  // FramesToWait.
  EXPECT_FALSE(lock->IsActiveSelf());
  Step(3);
  EXPECT_TRUE(lock->IsActiveSelf());
}

TEST_F(WidgetsTest, ACurrencyLabelFollowsItsBalance) {
  Boot();
  Make<FormatHelper>();
  const auto label = Build(R"({"Label": {}, "CurrencyLabel": {"CurrencyKey": "soft"}})")->Get<Label>();
  GiveCurrency("soft", 1200);
  GiveCurrency("soft", 34);
  GiveCurrency("hard", 5);
  // 1200 + 34 = 1234, shortened to 1.23k. The grant of hard currency must leave this label alone.
  EXPECT_EQ(label->GetText(), "1.23k");
}

TEST_F(WidgetsTest, AHeldButtonPushesItsLabelAndASmartOneReports) {
  Boot();
  const auto node = Build(R"({"Button": {"onClick": "SmartButton.OnClick"}, "children": [{"name": "Text"}],
      "SmartButton": {"UseAs": "SendAnalyticsCustomEvent", "Value": "Tapped"},
      "ButtonLabelHighlight": {"Target": "@Text", "ButtonScript": "@", "Offset": 8}})");
  // Takes the last component, which relies on ButtonLabelHighlight being the last entry in the
  // JSON; with another one there, the cast to a reference throws.
  auto& highlight = dynamic_cast<PressHandler&>(*node->RawComponents().back());
  highlight.OnPointerDown({});
  highlight.OnPointerDown({});
  // The offset is set, not added up: a second press without a release leaves the label at -8, not
  // -16.
  EXPECT_EQ(node->Find("Text")->LocalPosition().y, -8);
  highlight.OnPointerUp({});
  EXPECT_EQ(node->Find("Text")->LocalPosition().y, 0);
  node->Get<Button>()->Click();
  EXPECT_EQ(Analytics->Named("Tapped").size(), 1u);
}

TEST_F(WidgetsTest, ACarouselSwitchedOffMidScrollArrives) {
  const auto carousel =
      Build(R"({"ScrollableAreaHandler": {"PositionCurve": [[0, 0], [1, 1]], "AnimationSpeed": 2},
      "children": [{"name": "A", "ScrollableArea": {}, "LayoutElement": {"preferredWidth": 300}},
                   {"name": "B", "ScrollableArea": {}, "LayoutElement": {"preferredWidth": 500}},
                   {"name": "C", "ScrollableArea": {}, "LayoutElement": {"preferredWidth": 400}}]})")
          ->Get<ScrollableAreaHandler>();
  Step();
  // Pages count from 0, so there is no page 3. Page 2 is accepted, and the request for page 1 is
  // dropped because that scroll is under way.
  for (const int page : {3, 2, 1}) carousel->ScrollToArea(page);
  Step(2);
  carousel->SetActive(false);
  // Switching off ends the scroll at its target at once: page C starts after widths of 300 and
  // 500, hence -800. It must not stay between pages.
  EXPECT_EQ(carousel->GetNode()->AnchoredPosition().x, -800);
  carousel->SetActive(true);
  carousel->ScrollToArea(1);
  RunFor(1);
  EXPECT_EQ(carousel->GetNode()->AnchoredPosition().x, -300);
}

TEST_F(WidgetsTest, BordersGrowIntoTheUnsafeMargins) {
  const auto root = Build(R"({"SafeArea": {}, "children": [
      {"name": "All", "SafeAreaBorder": {"SafeAreaContent": "@In"}, "children": [{"name": "In"}]},
      {"name": "Top", "ZundSafeAreaBorder": {"SafeAreaContent": "@In", "NotchFiller": "@Notch", "Down": false},
       "children": [{"name": "In"}, {"name": "Notch"}]}]})");
  // Two canvas units to the pixel.
  Screen::SetSafeArea({{0, 20}, {540, 920}});
  Step();
  // The border grows by both margins, 40 below and 80 above, which makes 120. Its centre moves up
  // by half their difference, (80 - 40) / 2 = 20, and the content moves back by the same 20 to
  // stay where it was.
  EXPECT_EQ(root->Find("All")->SizeDelta(), Vec2(0, 120));
  EXPECT_EQ(root->Find("All")->AnchoredPosition(), Vec2(0, 20));
  EXPECT_EQ(root->Find("All/In")->AnchoredPosition(), Vec2(0, -20));
  // With Down off, just the upper margin of 80 counts.
  EXPECT_EQ(root->Find("Top")->AnchoredPosition(), Vec2(0, 80));
  EXPECT_EQ(root->Find("Top/Notch")->SizeDelta().y, -80);
}

TEST_F(WidgetsTest, ExtensionsPutUpWithWhatIsMissing) {
  const auto image = Make<Image>();
  // One of the two sprites is missing: the call reports that by its result and in the log instead
  // of throwing.
  EXPECT_FALSE(ImageExtension::SetSprite(image, Assets::Get<Sprite>("UI/default"), nullptr, true, true));
  EXPECT_TRUE(Logged.Contains("Unable to set image sprite. Null sprite on false condition instance"));
  RectTransformExtension::SetAnchor(*image->GetNode(), AnchorPresets::HorStretchBottom, 0, 10);
  // Stretched across the full width, with both anchors on the lower edge.
  EXPECT_EQ(image->GetNode()->AnchorMax(), Vec2(1, 0));
}

TEST_F(WidgetsTest, GroupsPlaceTheirChildren) {
  // The last child's inset from the upper left corner, and its size.
  const std::pair<const char*, Vec4> cases[] = {
      {R"("HorizontalLayoutGroup": {"spacing": 10, "padding": [20, 5, 20, 5]})", {320, 5, 140, 290}},
      {R"("HorizontalLayoutGroup": {"childControlWidth": false, "childControlHeight": false,
           "childForceExpandWidth": false, "childAlignment": "MiddleCenter"})",
       {260, 130, 40, 40}},
      {R"("VerticalLayoutGroup": {"childControlHeight": false, "childAlignment": "LowerLeft"})",
       {0, 260, 480, 40}},
      {R"("GridLayoutGroup": {"cellSize": [200, 50], "spacing": 10})", {0, 60, 200, 50}},
      {R"("GridLayoutGroup": {"constraint": "FixedRowCount", "startAxis": "Vertical", "startCorner": "LowerRight"})",
       {0, 100, 100, 100}},
  };
  // Three children count, since the inactive Off and the ignored Free take no room. In the first
  // case each is (480 - 40 - 20) / 3 = 140 wide, so C starts at 20 + 2 * 150 = 320. In the second,
  // three times 40 is centred in 480, which puts C at 180 + 80 = 260. The third gives each child a
  // 100-unit slot and sits C at the bottom of the last. The 200-wide cells fit twice, so C opens
  // row two at 50 + 10 = 60.
  for (const auto& [group, expected] : cases) {
    const auto root = Build(fmt::format(R"({{"size": [480, 300], {}, "children": [
        {{"name": "A", "size": [40, 40]}}, {{"name": "Off", "active": false}}, {{"name": "B", "size": [40, 40]}},
        {{"name": "Free", "LayoutElement": {{"ignore": true}}}}, {{"name": "C", "size": [40, 40]}}]}})",
                                        group));
    Step(3);
    const Node& last = *root->Find("C");
    // Offsets grow upwards, so the distance from the top edge is the upper offset with its sign
    // turned.
    EXPECT_EQ(Vec4(last.OffsetMin().x, -last.OffsetMax().y, last.Size()), expected) << group;

    // Changing the field alone must not move anything. If it did, C in the first case would go
    // from 320 to 110 + 2 * 120 = 350.
    root->Get<LayoutGroup>()->padding.left += 90;
    Step(3);
    EXPECT_EQ(last.OffsetMin().x, expected.x) << "It moved without a Rebuild";
  }
}

TEST_F(WidgetsTest, ACarouselMakesANamedPageFromItsTemplate) {
  WriteContent("templates/BlankPage.json", R"({"ScrollableArea": {}})");
  const auto carousel = Build(R"({"ScrollableAreaHandler": {"AnimationSpeed": 1,
      "ScrollableAreaPrefab": "BlankPage", "NewAreaHorizontalSize": 250}})")
                            ->Get<ScrollableAreaHandler>();
  // Without a name there is nothing to call the page, and no page is made.
  carousel->AddPanel();
  EXPECT_EQ(carousel->GetNode()->ChildCount(), 0);
  carousel->NewAreaName = "Gems";
  carousel->AddPanel();
  EXPECT_EQ(carousel->GetNode()->Find("ScrollableArea - Gems")->Get<ScrollableArea>()->GetAreaSize().x, 250);
}

// A carousel 300 wide that shows page A; each page has a card with 10 units clear at either side and a
// button on it, and a cover lies in front of the carousel's right end.
class CarouselTouchTest : public InterfaceTest {
 protected:
  CarouselTouchTest() {
    LaunchOwner().Listen(Button::OnAnyClick, [this](Ref<Button> button) {
      // The button lies on a card and the card on a page, so two steps up give the page's name.
      Clicked += button->GetNode()->Parent()->Parent()->Name();
    });
    // Begins with a comma because it continues an object whose name was written just before it;
    // pages A and B are otherwise identical.
    const std::string page =
        R"(, "size": [300, 100], "ScrollableArea": {}, "LayoutElement": {"preferredWidth": 300}, "children": [
        {"name": "Card", "size": [280, 100], "Image": {}, "children": [
          {"name": "Buy", "at": [80, 0], "size": [80, 40], "Image": {}, "Button": {}}]}]})";
    Carousel = Show(R"({"size": [300, 100], "Mask": {}, "children": [
        {"name": "Pages", "anchor": "left", "size": [300, 100],
         "HorizontalLayoutGroup": {"childControlWidth": false, "childForceExpandWidth": false},
         "ScrollableAreaHandler": {"PositionCurve": [[0, 0], [1, 1]], "AnimationSpeed": 2},
         "children": [{"name": "A")" +
                    page + R"(, {"name": "B")" + page + R"(]}]})")
                   ->Find("Pages")
                   ->Get<ScrollableAreaHandler>();
    // Spans 110 to 150 across, over the right end of the carousel, which itself reaches from -150
    // to 150.
    Show(R"({"name": "Cover", "at": [130, 40], "size": [40, 20], "Image": {}})");
    Step();
  }

  // 0 with page A in view and -300 with page B.
  float Offset() const { return Carousel->GetNode()->AnchoredPosition().x; }

  Ref<ScrollableAreaHandler> Carousel;
  std::string Clicked;
};

// Whatever the finger is on within it, the carousel does not move it away, not even mid-turn, and a tap buys
// from the page that it went down on. Points are from where page A meets page B.
TEST_F(CarouselTouchTest, HoldsStillWhileAFingerIsDownAnywhereOnIt) {
  struct Case {
    std::string_view Where;
    Vec2 Point;
    bool MidTurn;
    bool Holds;
    std::string_view Bought;
  };
  // With page A at rest the pages meet at x = 150. So -70 is x = 80, the middle of the Buy button;
  // -250 is x = -100, on the card but off the button; -5 is x = 145, in the gap beyond the card's
  // edge at 140.
  for (const Case& test : {Case{"a page's button", {-70, 0}, false, true, "A"},
                           Case{"a page's card", {-250, 0}, false, true, ""},
                           Case{"between two pages", {-5, 0}, false, true, ""},
                           Case{"the leaving page's button, mid-turn", {-70, 0}, true, true, "A"},
                           Case{"between two pages, mid-turn", {0, 0}, true, true, ""},
                           Case{"a cover in front of it", {-10, 40}, false, false, ""}}) {
    SCOPED_TRACE(test.Where);
    Carousel->FindAreas(0);
    Clicked.clear();
    if (test.MidTurn) {
      Carousel->ScrollToArea(1);
      RunFor(0.25);
    }
    const float pressed = Offset();
    // The pages may already have moved, so the point moves with them: the same case hits the same
    // spot on page A in mid-turn.
    const Vec2 point = test.Point + Vec2(150 + pressed, 0);
    Press(point);
    // Asks for the turn under the finger; two seconds are ample for it to finish if nothing holds
    // the carousel.
    Carousel->ScrollToArea(1);
    RunFor(2);
    // An exact comparison, since a held carousel must not drift at all. Under the cover the press
    // doesn't reach the carousel, so there it does move.
    EXPECT_EQ(Offset() == pressed, test.Holds) << Offset();
    Release(point);
    EXPECT_EQ(Clicked, test.Bought);
    RunFor(1);
    // A held turn is put off, not lost: it completes once the finger is up.
    EXPECT_EQ(Offset(), -300);
  }
}

}  // namespace
}  // namespace KolbrinSdk

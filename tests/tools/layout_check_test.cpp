#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "tools/driver/layout_check.h"
#include "tools/driver/session.h"
#include "tools/trials/played_folder.h"

namespace Tools {
namespace {

// Each case is the children of a screen canvas, of the reference size, and the fault that it shows.
struct Case {
  const char* Name;
  std::string Children;
  const char* Fault;  // Empty when the layout is tidy.
};

// A popup over its veil, its window `height` high with the round close button on its corner.
std::string PopupWithClose(int height) {
  return fmt::format(R"({{"anchor": "fill", "PanelGameObject": {{}}, "children": [
        {{"name": "Veil", "anchor": "fill", "margin": -200, "Image": {{"color": "veil"}}}},
        {{"name": "Window", "use": "kit/Card", "size": [800, {}], "children": [
          {{"use": "kit/CloseButton", "anchor": "top-right", "at": [0, 0]}}]}}]}})",
                     height);
}

// A panel of `children` beneath a tutorial's stage whose note lies across the middle of the screen.
std::string NoteOverPanel(const std::string& children) {
  return fmt::format(R"({{"anchor": "fill", "PanelGameObject": {{}}, "children": [{}]}},
      {{"name": "TutorialPanels", "anchor": "fill", "children": [
        {{"name": "Stage", "anchor": "fill", "PanelGameObject": {{}}, "children": [
          {{"name": "Note", "use": "kit/Card", "size": [900, 200], "at": [0, 0]}}]}}]}})",
                     children);
}

const Case CASES[] = {
    {"two buttons in one place",
     R"({"use": "kit/GreenButton", "at": [0, 0]}, {"use": "kit/BlueButton", "at": [60, 20]})",
     "is drawn over"},
    {"a gap between them",
     R"({"use": "kit/GreenButton", "at": [-250, 0]}, {"use": "kit/BlueButton", "at": [250, 0]})", ""},
    {"a button on a card that is a button",
     R"({"use": "kit/Card", "size": [600, 400], "Button": {}, "children": [{"use": "kit/GreenButton"}]})",
     ""},
    {"a drawer past the right edge",
     R"({"use": "kit/Card", "anchor": "right", "size": [600, 400], "at": [100, 0]})",
     "runs off the right edge"},
    {"a drawer parked off the screen",
     R"({"use": "kit/Card", "anchor": "right", "size": [600, 400], "at": [700, 0]})", ""},
    {"a bar that spans the screen past its top", R"({"anchor": "fill-top", "size": [400, 300], "at": [0, 150],
      "Image": {"sprite": "UI/header"}})",
     ""},
    {"a list cut by its mask", R"({"size": [400, 300], "Mask": {}, "children": [
      {"use": "kit/GreenButton", "at": [0, 0]}, {"use": "kit/BlueButton", "at": [500, 0]}]})",
     ""},
    {"a popup over the screen it was opened from", R"({"use": "kit/GreenButton", "at": [0, 700]},
      {"anchor": "fill", "PanelGameObject": {}, "children": [
        {"name": "Veil", "anchor": "fill", "margin": -200, "Image": {"color": "veil"}},
        {"name": "Window", "use": "kit/Card", "size": [800, 1400], "children": [
          {"use": "kit/CloseButton", "anchor": "top-right", "at": [0, 0]}]},
        {"use": "kit/GreenButton", "at": [0, 700]}]})",
     ""},
    {"a popup over a popup, their close buttons meeting", PopupWithClose(1200) + ", " + PopupWithClose(1080),
     "is drawn over"},
    {"a popup over one of its size, its close button on the other's",
     PopupWithClose(1200) + ", " + PopupWithClose(1200), ""},
    {"a dim that is no popup", R"({"use": "kit/GreenButton", "at": [0, 700]},
      {"anchor": "fill", "margin": -200, "Image": {"color": "veil"}}, {"use": "kit/GrayButton", "at": [40, 720]})",
     "is drawn over"},
    {"a badge lifted over a popup", R"({"name": "Screen", "anchor": "fill", "children": [
        {"name": "Badge", "size": [300, 100], "Canvas": {"overrideSorting": true, "sortingOrder": 2},
         "Image": {"sprite": "UI/rounded_small"}}]},
      {"anchor": "fill", "PanelGameObject": {}, "children": [
        {"name": "Veil", "anchor": "fill", "margin": -200, "Image": {"color": "veil"}},
        {"name": "Window", "use": "kit/Card", "size": [800, 1000]}]})",
     "Canvas/Screen/Badge (195,455 150x50) is drawn over the popup"},
    {"a badge lifted over the veil of a popup, beside its card",
     R"({"name": "Screen", "anchor": "fill", "children": [
        {"name": "Badge", "anchor": "top-left", "at": [180, -260], "size": [300, 100],
         "Canvas": {"overrideSorting": true, "sortingOrder": 2}, "Image": {"sprite": "UI/rounded_small"}}]},
      {"anchor": "fill", "PanelGameObject": {}, "children": [
        {"name": "Veil", "anchor": "fill", "margin": -200, "Image": {"color": "veil"}},
        {"name": "Window", "use": "kit/Card", "size": [800, 1000]}]})",
     "Canvas/Screen/Badge (90,130 150x50) is drawn over the veil of the popup"},
    {"a price beside the room of a hidden icon",
     R"({"use": "kit/PriceButton", "size": [500, 150], "children": [
      {"name": "Price", "margin": [228, 0, 20, 26], "Label": {"text": "Max level", "align": "left"}},
      {"name": "Icon", "active": false, "size": [56, 56], "at": [-60, -18], "Image": {"sprite": "UI/icon_gear"}}]})",
     "PriceButton/Price (258,479 101x23) sits 76 units right of the middle of"},
    {"a price that carries its icon, and a badge on the corner",
     R"({"use": "kit/PriceButton", "size": [500, 150],
      "children": [{"name": "Price", "Label": {"text": "<sprite name=\"icons_soft\"> 120"}},
        {"name": "Arrow", "size": [72, 72], "anchor": "top-right", "at": [12, 20], "Image": {"sprite": "UI/icon_gear"}}]})",
     ""},
    {"an icon with its caption beside it", R"({"use": "kit/TealButton", "size": [444, 124], "children": [
      {"name": "Caption", "margin": [110, 10, 24, 26], "Label": {"text": "Gear"}},
      {"name": "Icon", "size": [76, 76], "anchor": "left", "at": [56, 8], "Image": {"sprite": "UI/icon_gear"}}]})",
     ""},
    {"a title as wide as its card", R"({"use": "kit/Card", "size": [600, 200], "children": [
      {"size": [600, 80], "Label": {"text": "Right hand gear found and more", "style": "heading", "wrap": false}}]})",
     "runs onto the edge of Canvas/Card"},
    {"a title within its card's margins", R"({"use": "kit/Card", "size": [600, 200], "children": [
      {"size": [536, 80], "Label": {"text": "Right hand gear found and more", "style": "heading", "wrap": false}}]})",
     ""},
    {"a dot on a tab over the words of a line above it",
     R"({"at": [0, 70], "size": [700, 60], "Label": {"text": "Have 2 Heroic runners of tier", "style": "body"}},
      {"use": "kit/GreenButton", "at": [0, -20], "children": [
        {"name": "Dot", "use": "kit/Dot", "anchor": "top-right", "at": [0, 40]}]})",
     "is drawn over the words Canvas/"},
    {"a dot on the corner of its own button, over its caption",
     R"({"use": "kit/GreenButton", "at": [0, -20], "children": [
        {"name": "Caption", "Label": {"text": "Open now, please"}},
        {"name": "Dot", "use": "kit/Dot", "anchor": "top-right", "at": [0, 0]}]})",
     ""},
    {"an icon that takes taps over the words of a title beside it",
     R"({"name": "Title", "at": [-200, 300], "size": [400, 60], "Label": {"text": "The Clover Isles", "style": "heading"}},
      {"name": "Quest", "at": [-340, 300], "size": [160, 160], "Image": {"sprite": "UI/round_paper"}, "Toggle": {}})",
     "Canvas/Quest (60,290 80x80) is drawn over the words Canvas/Title"},
    {"an icon that takes taps beside the words of a title",
     R"({"name": "Title", "at": [-200, 100], "size": [400, 60], "Label": {"text": "The Clover Isles", "style": "heading"}},
      {"name": "Quest", "at": [-340, 300], "size": [160, 160], "Image": {"sprite": "UI/round_paper"}, "Toggle": {}})",
     ""},
    {"a popup's button over the words of the screen it was opened from",
     R"({"name": "Title", "at": [340, 560], "size": [240, 60], "Label": {"text": "Isles", "style": "heading"}},
      )" +
         PopupWithClose(1200),
     ""},
    {"a tutorial's note over a panel's words, with room elsewhere",
     NoteOverPanel(R"({"size": [600, 60], "at": [0, 20], "Label": {"text": "Each haul 8"}})"),
     "a word or control of the panel beneath it"},
    {"a tutorial's note over a panel's button, with room elsewhere",
     NoteOverPanel(R"({"use": "kit/GreenButton", "at": [300, -60]})"), "a word or control of the panel"},
    {"a tutorial's note beside a panel's words",
     NoteOverPanel(R"({"size": [600, 60], "at": [0, -500], "Label": {"text": "Each haul 8"}})"), ""},
    {"a tutorial's note over a panel that has no room for it",
     NoteOverPanel(R"({"size": [1000, 1700], "Image": {"sprite": "UI/rounded"}, "Button": {}})"), ""},
    {"two notes of a stage that read from the bottom up",
     R"({"name": "TutorialPanels", "anchor": "fill", "children": [
      {"name": "Stage", "anchor": "fill", "PanelGameObject": {}, "children": [
        {"name": "FirstNote", "use": "kit/Card", "size": [900, 200], "at": [0, -300]},
        {"name": "SecondNote", "use": "kit/Card", "size": [900, 200], "at": [0, 300]}]}]})",
     "Stage/FirstNote (45,580 450x100) is read before the note Canvas/TutorialPanels/Stage/SecondNote"},
    {"two notes of a stage that read from the top down",
     R"({"name": "TutorialPanels", "anchor": "fill", "children": [
      {"name": "Stage", "anchor": "fill", "PanelGameObject": {}, "children": [
        {"name": "FirstNote", "use": "kit/Card", "size": [900, 200], "at": [0, 300]},
        {"name": "SecondNote", "use": "kit/Card", "size": [900, 200], "at": [0, -300]}]}]})",
     ""},
    {"a name that wraps onto the picture of its card",
     R"({"use": "kit/Card", "size": [340, 400], "children": [
      {"name": "Name", "at": [0, 150], "size": [264, 64], "Label": {"text": "Tomas Pennant of the Far Hills +2", "style": "heading", "size": 30, "align": "Top"}},
      {"name": "Picture", "at": [0, 24], "size": [230, 230], "Image": {"sprite": "UI/icon_gear"}}]})",
     "run onto the picture Canvas/Card/Picture"},
    {"a name above the picture of its card, and a count written over it",
     R"({"use": "kit/Card", "size": [340, 400], "children": [
      {"name": "Name", "at": [0, 150], "size": [264, 64], "Label": {"text": "Tomas Pennant", "style": "heading", "size": 30, "align": "Top"}},
      {"name": "Picture", "at": [0, 24], "size": [230, 230], "Image": {"sprite": "UI/icon_gear"}},
      {"name": "Count", "at": [60, -60], "size": [120, 60], "Label": {"text": "x3", "style": "number"}}]})",
     ""},
    {"a name under its picture", R"({"size": [200, 200], "Image": {"sprite": "UI/rounded"}, "children": [
      {"at": [0, -140], "size": [500, 60], "Label": {"text": "Walking Stick", "style": "heading"}}]})",
     ""},
    {"sparkles over the whole of a card, and so over its reward",
     R"({"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Reward", "at": [80, 0], "size": [360, 80], "Label": {"text": "30 Scrolls", "style": "number"}},
      {"name": "Art", "at": [-200, 0], "size": [120, 120], "Image": {"sprite": "UI/icon_gear"}},
      {"name": "Shine", "use": "effects/Twinkle", "scale": 36}]})",
     "Canvas/Card/Shine/Sparkles (202,395 135x153) play over the words Canvas/Card/Reward"},
    {"a tilted badge on the corner of a card, over its words",
     R"({"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Words", "anchor": "fill-top", "at": [0, -10], "size": [-40, 120], "Label": {"text": "Put Odo Quill to work at the Wool Weavery", "style": "body", "wrap": false}},
      {"name": "Badge", "anchor": "top-right", "at": [8, -40], "size": [56, 56], "rotation": -12, "Image": {"sprite": "UI/icon_piece"}}]})",
     "lies over the words Canvas/Card/Words"},
    {"a tilted badge out of its card, over a picture beside it",
     R"({"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Badge", "anchor": "top-right", "at": [8, 30], "size": [56, 56], "rotation": -12, "Image": {"sprite": "UI/icon_piece"}}]},
      {"name": "Prize", "at": [290, 190], "size": [90, 90], "Image": {"sprite": "UI/icon_map"}})",
     "lies over the picture Canvas/Prize"},
    {"a tilted badge on the corner of a card over words that the card covers, under a backdrop with words",
     R"({"name": "Under", "at": [-250, 130], "size": [300, 60], "Label": {"text": "Oak Lookout", "style": "number"}},
      {"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Badge", "anchor": "top-left", "at": [12, -12], "size": [52, 52], "rotation": 12, "Image": {"sprite": "UI/icon_piece"}}]},
      {"name": "Backdrop", "anchor": "fill", "Image": {"sprite": "UI/rounded"}, "children": [
        {"name": "Over", "at": [-250, 130], "size": [300, 60], "Label": {"text": "Crafted!", "style": "number"}}]})",
     ""},
    {"a tilted badge out of its card, over words beside it that the card leaves in view",
     R"({"name": "Beside", "at": [-420, 130], "size": [300, 60], "Label": {"text": "Oak Lookout", "style": "number"}},
      {"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Badge", "anchor": "top-left", "at": [-20, -12], "size": [52, 52], "rotation": 12, "Image": {"sprite": "UI/icon_piece"}}]})",
     "lies over the words Canvas/Beside"},
    {"a tilted badge in a corner of its own, beside the words of its card",
     R"({"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Words", "anchor": "fill-top", "at": [-34, -10], "size": [-108, 120], "Label": {"text": "Put Odo Quill to work at the Wool Weavery", "style": "body"}},
      {"name": "Badge", "anchor": "top-right", "at": [-12, -12], "size": [52, 52], "rotation": -12, "Image": {"sprite": "UI/icon_piece"}}]},
      {"name": "Prize", "at": [290, 190], "size": [90, 90], "Image": {"sprite": "UI/icon_map"}})",
     ""},
    {"sparkles over a card's art, beside its reward",
     R"({"use": "kit/Card", "size": [600, 300], "children": [
      {"name": "Reward", "at": [80, 0], "size": [360, 80], "Label": {"text": "30 Scrolls", "style": "number"}},
      {"name": "Art", "at": [-200, 0], "size": [120, 120], "Image": {"sprite": "UI/icon_gear"}},
      {"name": "Shine", "use": "effects/Twinkle", "at": [-200, 0], "scale": 12}]})",
     ""},
    {"sparkles over a backdrop that spans the screen, and the words on it",
     R"({"anchor": "fill", "Image": {"sprite": "UI/rounded"}, "children": [
      {"size": [360, 80], "Label": {"text": "30 Scrolls", "style": "number"}},
      {"name": "Shine", "use": "effects/Twinkle", "scale": 36}]})",
     ""},
};

// The first scene, of a canvas that holds `children`.
void WriteCanvasScene(TemporaryFolder& folder, const std::string& children) {
  folder.Write(
      "scenes/Startup.json",
      fmt::format(R"({{"children": [{{"name": "Canvas", "Canvas": {{}}, "children": [{}]}}]}})", children));
}

// Plays `script` over a canvas of the case's children, and expects it to fail naming the case's fault, or,
// with none, to pass.
void ExpectTheCasesFault(const Case& each, const std::string& script) {
  TemporaryFolder folder;
  WriteCanvasScene(folder, each.Children);
  Session played({.ContentOverrides = folder.Path()});
  const auto check = [&] { played.Run(script); };
  if (*each.Fault == '\0') {
    EXPECT_NO_THROW(check()) << each.Name;
  } else {
    EXPECT_THAT(check, testing::ThrowsMessage<ScriptError>(testing::HasSubstr(each.Fault))) << each.Name;
  }
}

TEST(LayoutCheckTest, FindsWhatIsDrawnOverAnotherOffTheScreenOffTheMiddleOfItsButtonOrOverTheEdgeOfItsCard) {
  for (const Case& each : CASES) ExpectTheCasesFault(each, "wait 0.1\nexpect tidy");
}

// A list 600 units wide, that shows two rows of `height` and half of the third.
std::string ListRows(int height) {
  return fmt::format(R"({{"name": "List", "use": "kit/ScrollList", "anchor": "center", "size": [600, {}],
      "set": {{"Content": {{"VerticalLayoutGroup": {{"padding": [0, 0, 0, 0], "spacing": 0}}, "children": [
        {{"name": "Row0", "size": [600, {}], "Image": {{"sprite": "UI/button_blue"}}, "Button": {{}}}},
        {{"name": "Row1", "size": [600, {}], "Image": {{"sprite": "UI/button_blue"}}, "Button": {{}}}},
        {{"name": "Row2", "size": [600, {}], "Image": {{"sprite": "UI/button_blue"}}, "Button": {{}}}},
        {{"name": "Row3", "size": [600, {}], "Image": {{"sprite": "UI/button_blue"}}, "Button": {{}}}}]}}}}}})",
                     height * 5 / 2, height, height, height, height);
}

// A control that takes taps on less than a finger's size one way, as a switch drawn small with nothing clear
// around it to take them, or one cut by the screen's edge; and one drawn small in clear room that takes them.
TEST(LayoutCheckTest, FindsWhatTakesTapsOnLessThanAFingersSize) {
  const Case cases[] = {
      {"a switch drawn small on its own",
       R"({"name": "Switch", "size": [120, 104], "Image": {"sprite": "UI/button_blue"}, "Button": {}})",
       "Canvas/Switch (240,454 60x52) takes taps on 120x104 units"},
      {"a switch drawn small in clear room that takes its taps",
       R"({"size": [120, 104], "Image": {"sprite": "UI/button_blue"}, "Button": {},
        "children": [{"size": [200, 112], "Image": {"color": "clear"}}]})",
       ""},
      {"a button drawn small that takes taps around it", R"({"use": "kit/InfoButton"})", ""},
      {"a button half past the screen's edge",
       R"({"use": "kit/BlueButton", "anchor": "right", "size": [200, 130], "at": [100, 0]})",
       "takes taps on 100x130 units"},
      {"a row of a list half past the list's lower edge, which it scrolls into view", ListRows(130), ""},
      {"a row of a list drawn too low to be tapped however the list scrolls", ListRows(90),
       "List/Content/Row2 (120,514 300x22) takes taps on 600x90 units"},
      {"a badge drawn small on a card that takes the taps that miss it",
       R"({"name": "Card", "size": [200, 300], "Image": {"sprite": "UI/card"}, "Button": {}, "children": [
        {"name": "Badge", "anchor": "top-right", "size": [68, 68], "Image": {"sprite": "UI/button_blue"},
         "Button": {}}]})",
       ""},
      {"a badge drawn small on a card too small to take the taps that miss it",
       R"({"name": "Card", "size": [100, 300], "Image": {"sprite": "UI/card"}, "Button": {}, "children": [
        {"name": "Badge", "anchor": "top-right", "size": [68, 68], "Image": {"sprite": "UI/button_blue"},
         "Button": {}}]})",
       "Card/Badge"},
      {"a button beneath a popup's veil, which takes its taps",
       R"({"name": "Switch", "size": [120, 104], "Image": {"sprite": "UI/button_blue"}, "Button": {}},
        {"name": "Veil", "anchor": "fill", "Image": {"color": "veil"}})",
       ""},
  };
  for (const Case& each : cases) ExpectTheCasesFault(each, "wait 0.1\nexpect reachable\nexpect tidy");
}

// A list 600 units wide and 300 high that scrolls up and down, whose content is `height` high, with rows 200
// high `step` apart down from its top, each as wide as the list but the last, which is `lastWidth` wide.
std::string ListOf(int height, int rows, int lastWidth = 600, int step = 210) {
  std::string children;
  for (int row = 0; row < rows; ++row) {
    children += fmt::format(
        R"({}{{"name": "Row{}", "anchor": "top", "at": [0, {}], "size": [{}, 200], "Image": {{"sprite": "UI/card"}}}})",
        row == 0 ? "" : ", ", row, -step * row, row == rows - 1 ? lastWidth : 600);
  }
  return fmt::format(
      R"({{"name": "List", "size": [600, 300], "Mask": {{}}, "ScrollView": {{"content": "@Content"}},
      "children": [{{"name": "Content", "anchor": "fill-top", "size": [0, {}], "children": [{}]}}]}})",
      height, children);
}

// What a list holds out of its view is reached by scrolling: a row past the end of the content, or across the
// way that the list does not scroll, is not. A list that a tutorial's stage keeps from the player's touches
// may be long, but not cut by a sliver; one beneath a popup waits until the popup has gone.
TEST(LayoutCheckTest, FindsWhatAListHoldsOutOfReachOfItsScrolling) {
  const std::string stage = R"({"name": "TutorialPanels", "anchor": "fill", "children": [
      {"name": "Stage", "anchor": "fill", "PanelGameObject": {}, "children": [
        {"name": "Veil", "anchor": "fill", "Image": {"color": "veil"}}]}]})";
  const std::string popup = R"({"anchor": "fill", "PanelGameObject": {}, "children": [
      {"name": "Veil", "anchor": "fill", "margin": -200, "Image": {"color": "veil"}},
      {"name": "Window", "use": "kit/Card", "size": [800, 400], "at": [0, 600]}]})";
  const Case cases[] = {
      {"rows past the view, within the content", ListOf(630, 3), ""},
      {"a row past the end of the content", ListOf(420, 3),
       "List/Content/Row2 (120,615 300x100) lies out of the view Canvas/List (120,405 300x150) of its list, "
       "and "
       "it lies past the end of what the list scrolls"},
      {"a row wider than a list that scrolls only up and down", ListOf(300, 1, 700),
       "the list does not scroll that way"},
      {"a row cut by a sliver while a tutorial's stage takes the touches",
       ListOf(320, 2, 600, 120) + ", " + stage,
       "List/Content/Row1 (120,465 300x100) lies out of the view Canvas/List (120,405 300x150) of its list, "
       "and "
       "the tutorial's stage Stage keeps the list, which holds no more than that, from scrolling"},
      {"a long list while a tutorial's stage takes the touches", ListOf(630, 3) + ", " + stage, ""},
      {"a row out of view beneath a popup", ListOf(420, 3) + ", " + popup, ""},
      {"rows that fit, beneath a tutorial's stage", ListOf(300, 1) + ", " + stage, ""},
  };
  for (const Case& each : cases) ExpectTheCasesFault(each, "wait 0.1\nexpect tidy");
}

// The island's controls, the Max and x1 switch at either end of its track among them, take taps on a finger's
// size at both screen shapes.
TEST(LayoutCheckTest, TheIslandsControlsTakeTapsOnAFingersSize) {
  for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
    Session played({.ScreenSize = size});
    played.Run(R"(include common/midgame.play
wait 1
expect reachable
tap BuyMax/Toggle
wait 0.5
expect text BuyMax/Toggle/Amount x1
expect reachable)",
               JourneyFolder() / "(test)");
  }
}

// A picture named `name` of `sprite`, of `size` units at `at` from the middle of its parent.
std::string Picture(const char* name, Vec2 at, Vec2 size, const char* sprite) {
  return fmt::format(R"({{"name": "{}", "at": [{}, {}], "size": [{}, {}], "Image": {{"sprite": "{}"}}}})",
                     name, at.x, at.y, size.x, size.y, sprite);
}

// A tutorial's stage that lifts a button `width` units wide and 300 high, with a caption across its middle
// and `children`, and points at it with a hand whose fingertip lies on the button's middle, over `words`; the
// hand's `poses` are the pictures that its clip shows in turn.
std::string HandOverButton(int width, const char* caption, const std::string& children,
                           const std::string& words, const std::string& hand = "",
                           const std::string& poses = "") {
  return fmt::format(R"({{"name": "Words", "anchor": "fill", "children": [{}]}},
      {{"name": "TutorialPanels", "anchor": "fill", "children": [
        {{"name": "Stage", "anchor": "fill", "PanelGameObject": {{}}, "children": [
          {{"name": "Veil", "anchor": "fill", "children": [
            {{"name": "Target", "size": [{}, 300], "Image": {{"sprite": "UI/rounded"}}, "Button": {{}}, "children": [
              {{"name": "Caption", "size": [{}, 100], "Label": {{"text": "{}", "style": "heading", "size": 60}}}}{}]}}]}},
          {{"name": "Hands", "anchor": "fill", "children": [
            {{"name": "Hand"{}, "children": [{{"name": "Wrist", "children": [
              {{"name": "Raised", "at": [110, -130], "size": [220, 260],
                "Image": {{"sprite": "UI/hand", "touchable": false}}}}{}]}}]}}]}}]}}]}})",
                     words, width, width - 100, caption, children.empty() ? "" : ", " + children,
                     hand.empty() ? "" : ", " + hand, poses.empty() ? "" : ", " + poses);
}

// A clip that lifts the hand's wrist from down and to the right back to where it presses, and holds it there.
constexpr const char* LIFTING_HAND = R"({ "start": "tap", "states": { "tap": { "length": 0.1, "tracks": {
    "Wrist:offset": [[0, [300, -300]], [0.1, [0, 0]]] } } } })";

// A clip that shows the hand raised and then, for the rest of its tap, pressed.
constexpr const char* PRESSING_HAND = R"({ "start": "tap", "states": { "tap": { "length": 1, "loop": true,
    "tracks": { "Raised:active": [[0, true], [0.5, false]], "Pressed:active": [[0, false], [0.5, true]] } } } })";

// Lines of words 340 units above and below the middle of a button as wide as the screen but for 190 units: a
// hand of its full size that points at it within the screen reaches them or the button's caption, wherever
// its fingertip lies on the button, and one a little smaller does not.
constexpr const char* LINES_AROUND =
    R"({"at": [0, 340], "size": [1000, 60], "Label": {"text": "Words that run right across the screen above"}},
      {"at": [0, -340], "size": [1000, 60], "Label": {"text": "Words that run right across the screen below"}})";

// A hand over what reads as a word, such as a button's icon, where it could point at the button from
// another side, within its rim, or drawn smaller, clear of every word; and one that already is.
TEST(LayoutCheckTest, FindsATutorialsHandOverWordsOrIconsThatItCouldLeaveClear) {
  const struct {
    const char* Name;
    std::string Children;
    const char* Fault;
  } cases[] = {
      {"a hand over the icon of its button",
       HandOverButton(300, "", Picture("Icon", {90, -90}, {80, 80}, "UI/icon_plus"), ""), "Target/Icon"},
      {"a hand that leaves the words around its button clear only drawn smaller",
       HandOverButton(890, "Go on to the next step now", "", LINES_AROUND), "% of its size"},
      {"a hand clear of every word", HandOverButton(300, "", "", ""), ""},
      // Pictures that say something though no button holds them, as a portrait, the coin of a rate's pill or
      // a bar's fill beside the button.
      {"a hand over a portrait beside its button",
       HandOverButton(300, "", "", Picture("Portrait", {220, -220}, {120, 120}, "Runners/Wren_Tallow_icon")),
       "Words/Portrait"},
      {"a hand over a coin beside its button",
       HandOverButton(300, "", "", Picture("Coin", {200, -240}, {60, 60}, "UI/icon_points")), "Words/Coin"},
      {"a hand over a bar beside its button",
       HandOverButton(300, "", "", Picture("Bar", {200, -200}, {200, 30}, "UI/bar_red")), "Words/Bar"},
      // A card is opaque but for its rounded corners: what lies under its edge, away from them, is hidden, as
      // the island's task bar is just beneath a popup's top.
      {"a hand over a coin hidden beneath the top of a card",
       HandOverButton(300, "", "",
                      Picture("Coin", {200, -240}, {60, 60}, "UI/icon_points") + ", " +
                          Picture("Card", {100, -405}, {800, 400}, "UI/panel")),
       ""},
      // Seen pressing, the hand leaves the icon clear; on its way up it lies over it.
      {"a hand that lies over an icon as it lifts for its tap",
       HandOverButton(300, "", "", Picture("Cross", {450, -450}, {80, 80}, "UI/icon_close"),
                      R"("Animator": {"animation": "test/lift"})"),
       "Words/Cross"},
      // Seen raised, the hand leaves the icon beside the button clear; pressed, it lies over it.
      {"a hand that lies over an icon as it presses",
       HandOverButton(300, "", "", Picture("Cross", {-250, -100}, {80, 80}, "UI/icon_close"),
                      R"("Animator": {"animation": "test/press"})",
                      R"({"name": "Pressed", "active": false, "at": [-150, -130], "size": [220, 260],
                        "Image": {"sprite": "UI/hand_pressed", "touchable": false}})"),
       "Words/Cross"},
  };
  for (const auto& each : cases) {
    TemporaryFolder folder;
    WriteCanvasScene(folder, each.Children);
    folder.Write("animations/test/lift.json", LIFTING_HAND);
    folder.Write("animations/test/press.json", PRESSING_HAND);
    Session played({.ContentOverrides = folder.Path()});
    played.Run("wait 0.3");
    if (*each.Fault == '\0') {
      EXPECT_THAT(TutorialNoteFaults(), testing::IsEmpty()) << each.Name;
    } else {
      EXPECT_THAT(TutorialNoteFaults(),
                  testing::Contains(testing::AllOf(testing::HasSubstr("Stage/Hands/Hand"),
                                                   testing::HasSubstr("could point clear of every word"),
                                                   testing::HasSubstr(each.Fault))))
          << each.Name;
    }
  }
}

// Bars all around the edges of a button 300 units wide: wherever on the button a hand points, it lies over
// one of them or over the button's caption.
const std::string BARS_AROUND = Picture("Above", {0, 390}, {1080, 480}, "UI/bar_red") + ", " +
                                Picture("Below", {0, -390}, {1080, 480}, "UI/bar_red") + ", " +
                                Picture("Left", {-345, 0}, {390, 300}, "UI/bar_red") + ", " +
                                Picture("Right", {345, 0}, {390, 300}, "UI/bar_red");

// Bars that fill a button 300 units wide around its caption.
const std::string BARS_WITHIN = Picture("Top", {0, 100}, {300, 100}, "UI/bar_red") + ", " +
                                Picture("Bottom", {0, -100}, {300, 100}, "UI/bar_red") + ", " +
                                Picture("Start", {-125, 0}, {50, 100}, "UI/bar_red") + ", " +
                                Picture("End", {125, 0}, {50, 100}, "UI/bar_red");

// Where a hand cannot point clear of every word, it leaves the caption of what it points at readable wherever
// it can do so over no other words than it lies over now: from the button's lower right corner, it lies over
// the bars to the right and below, as it does from its middle, and not over the caption.
TEST(LayoutCheckTest, FindsATutorialsHandOverTheCaptionOfItsTargetWhereItCouldLeaveItClear) {
  const struct {
    const char* Name;
    std::string Hand;
    bool IsFault;
  } cases[] = {
      {"a hand on the middle of its button, over its caption", "", true},
      {"a hand on the corner of its button, clear of its caption", R"("at": [140, -140])", false},
  };
  for (const auto& each : cases) {
    TemporaryFolder folder;
    WriteCanvasScene(folder, HandOverButton(300, "Go on now", BARS_WITHIN, BARS_AROUND, each.Hand));
    Session played({.ContentOverrides = folder.Path()});
    played.Run("wait 0.3");
    const std::vector<std::string> faults = TutorialNoteFaults();
    EXPECT_THAT(faults,
                testing::Not(testing::Contains(testing::HasSubstr("could point clear of every word"))))
        << each.Name;
    const auto overCaption =
        testing::AllOf(testing::HasSubstr("Stage/Hands/Hand"), testing::HasSubstr("Target/Caption"),
                       testing::HasSubstr("of what it points at"));
    if (each.IsFault) {
      EXPECT_THAT(faults, testing::Contains(overCaption)) << each.Name;
    } else {
      EXPECT_THAT(faults, testing::Not(testing::Contains(overCaption))) << each.Name;
    }
  }
}

// The layout's faults of one kind, told by a piece of their words.
std::vector<std::string> LayoutFaultsSaying(std::string_view words) {
  std::vector<std::string> faults = LayoutFaults();
  std::erase_if(faults, [&](const std::string& fault) { return fault.find(words) == std::string::npos; });
  return faults;
}

std::vector<std::string> IslandFaults() { return LayoutFaultsSaying("of the island"); }

// A site's rank badge and the coins of its collection rise under the task strip, which covers them; laid over
// the strip, they are faults.
TEST(LayoutCheckTest, FindsThePiecesOfTheIslandDrawnOverTheBars) {
  Session played({.ScreenSize = {540, 1260}, .Notch = 48});
  played.Run(R"(tutorials done
until visible ExpeditionDialog/Site_1
until gone LoadingScreen/Background
island fill 9
island points 100000000
wait 2
drag 270 700 270 535 0.5
wait 1
tap Site_3/LevelUp
wait 0.4
expect visible Site_3/RankUp)");
  const Ref<Node> overlays = Zund::ExpeditionDialog::Instance->ExpeditionSiteGridItemsContainer->GetNode();
  const int place = overlays->SiblingIndex();
  const auto faultsOverTheStrip = [&](const char* piece) {
    EXPECT_THAT(IslandFaults(), testing::IsEmpty()) << piece;
    overlays->SetAsLastSibling();
    EXPECT_THAT(IslandFaults(),
                testing::Contains(testing::AllOf(testing::HasSubstr(piece),
                                                 testing::HasSubstr("of the island is drawn over"),
                                                 testing::HasSubstr("Tasks/TaskPanel"))));
    overlays->SetSiblingIndex(place);
  };
  faultsOverTheStrip("Site_3/RankUp/Burst");

  // The coins that a site throws up when it is collected.
  played.Run("until visible Site_3/Collect 10\ntap CollectAll\nwait 0.15");
  faultsOverTheStrip("Site_3/Owned/Production/Sign/CollectBurst");
}

// A shut place's tip at a race's set-up, opened from the challenges, lies where the challenges' daily reward
// waits beneath the set-up's backdrop, which hides it: only once the backdrop is gone and the reward's button
// shows through is the tip drawn over it.
TEST(LayoutCheckTest, FindsATooltipOverAControlOfAnotherPanelOnlyWhereThatIsInView) {
  Session played({});
  played.Run(R"(tutorials done
until visible ExpeditionDialog/Site_1
until gone LoadingScreen/Background
island go 12
island fill 1
island train 20
island go 2
tap BottomBar/Challenges
tap ChallengeLadderDialog/RunButton
until visible RunSetupDialog/Rivals
wait 1
tap Slots/LockedRunnerSlotGridItem[0]
until visible TooltipController/Text
wait 0.5)");
  const auto tipFaults = [] { return LayoutFaultsSaying("the tooltip"); };
  EXPECT_THAT(tipFaults(), testing::IsEmpty());
  const Ref<Node> backdrop = Zund::MainCanvas::Instance->GetNode()->FindDeep("RunSetupDialog/Backdrop");
  ASSERT_TRUE(backdrop);
  backdrop->SetActive(false);
  EXPECT_THAT(tipFaults(),
              testing::Contains(testing::AllOf(testing::HasSubstr("TooltipController/Tooltip"),
                                               testing::HasSubstr("is drawn over"),
                                               testing::HasSubstr("ChallengeLadderDialog/Body/Rewards"))));
}

// A tip of a few words as narrow as three lines, where on one line it would take less than half its panel;
// and one that hangs from a price over the words of a heading below, where slid along the price it would
// leave them clear, as it does when it is told to keep clear of them and of the title above.
TEST(LayoutCheckTest, FindsATooltipSqueezedOrOverWordsThatItCouldLeaveClear) {
  TemporaryFolder folder;
  WriteCanvasScene(folder, R"({"anchor": "fill", "PanelGameObject": {}, "children": [
      {"name": "Title", "at": [0, 190], "size": [1000, 60], "Label": {"text": "A word from our sponsor", "style": "heading"}},
      {"name": "Price", "use": "kit/GreenButton", "at": [0, 0]},
      {"name": "Heading", "at": [-250, -190], "size": [400, 60], "Label": {"text": "Weekly Bundles", "style": "heading"}}]},
    {"use": "shell/TooltipController"})");
  Session played({.ContentOverrides = folder.Path()});
  played.Run("wait 0.1");
  const Ref<Node> price = Scenes::FindFirst<Canvas>()->GetNode()->FindDeep("Price");
  const Ref<Node> heading = Scenes::FindFirst<Canvas>()->GetNode()->FindDeep("Heading");
  const Ref<Node> title = Scenes::FindFirst<Canvas>()->GetNode()->FindDeep("Title");
  const auto faultsOf = [&](const char* text, float width, const std::vector<Rect>& words = {}) {
    Zund::TooltipController::Instance->ShowTooltip(text, price, Vec2(0), false, width, 10, {.Words = words},
                                                   width);
    played.Run("wait 0.5");
    return LayoutFaultsSaying("the tooltip");
  };
  const std::vector<Rect> words = {ScreenRectOf(*heading), ScreenRectOf(*title)};
  EXPECT_THAT(faultsOf("You need more gems", 200, words),
              testing::ElementsAre(testing::HasSubstr("wraps its words onto 4 lines")));
  EXPECT_THAT(faultsOf("You need more gems", 640, words), testing::IsEmpty());
  EXPECT_THAT(faultsOf("Soon", 300),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("is drawn over the words"),
                                                  testing::HasSubstr("/Heading"))));
  EXPECT_THAT(faultsOf("Soon", 300, words), testing::IsEmpty());
}

// The first tutorial's note about collecting, laid over the income's pill above the bottom bar, though the
// island has room for it clear of the sites and the bars.
TEST(LayoutCheckTest, FindsATutorialsNoteOverTheBarsWhereItHasRoom) {
  Session played({});
  played.Run(R"(include common/first_collect.play
wait 0.5)",
             JourneyFolder() / "(test)");
  const auto barFaults = [] {
    return LayoutFaultsSaying("shown by a bar or a corner of the island's screen");
  };
  EXPECT_THAT(barFaults(), testing::IsEmpty());
  const Ref<Node> note = Zund::MainCanvas::Instance->GetNode()->FindDeep("FirstLevels/Note");
  const Ref<Node> rate = Zund::ExpeditionDialog::Instance->GetNode()->Find("Rate");
  ASSERT_TRUE(note && rate);
  // Half a unit of the reference canvas to a pixel.
  const float below = ScreenRectOf(*note).Center().y - ScreenRectOf(*rate).Center().y;
  note->SetAnchoredPosition(note->AnchoredPosition() - Vec2(0, below * 2));
  EXPECT_THAT(barFaults(),
              testing::Contains(testing::AllOf(testing::HasSubstr("FirstLevels/Note"),
                                               testing::HasSubstr("ExpeditionDialog/Rate (185,810"))));
}

// The first tutorial's note about the buy-amount switch, laid over the quarry's card at 9:16, where the
// island leaves it no place clear of the sites and the bars: the task strip leaves it one clear of the
// sites, which come first.
TEST(LayoutCheckTest, FindsATutorialsNoteOverASitesControlWhereTheBarsLeaveItRoom) {
  Session played({.ScreenSize = {540, 960}});
  played.Run(R"(include common/first_automation.play
tap AboutAutomation/Onward
until visible TrySwitch/Wrist
wait 0.5)",
             JourneyFolder() / "(test)");
  const auto siteFaults = [] {
    return LayoutFaultsSaying("a site's control that its stage does not point at");
  };
  EXPECT_THAT(siteFaults(), testing::IsEmpty());
  const Ref<Node> note = Zund::MainCanvas::Instance->GetNode()->FindDeep("TrySwitch/Note");
  const Ref<Node> levelUp =
      Zund::ExpeditionDialog::Instance->GetNode()->FindDeep("Site_1")->FindDeep("LevelUp");
  ASSERT_TRUE(note && levelUp);
  // Half a unit of the reference canvas to a pixel.
  const float above = ScreenRectOf(*note).Center().y - ScreenRectOf(*levelUp).Center().y;
  note->SetAnchoredPosition(note->AnchoredPosition() - Vec2(0, above * 2));
  EXPECT_THAT(siteFaults(), testing::Contains(testing::AllOf(testing::HasSubstr("TrySwitch/Note"),
                                                             testing::HasSubstr("Site_1"),
                                                             testing::HasSubstr("has room elsewhere"))));
}

// The note about the task that Pip's work at the orchard wins, once the island is dragged down under it so
// far that the sites' controls leave it no room between the bars in this view: the bars leave it room, as
// does the view that its step takes beneath the quarry, so a note over a site's control is a fault in this
// view too.
TEST(LayoutCheckTest, FindsATutorialsNoteOverASitesControlWhereAnotherViewLeavesItRoom) {
  Session played({});
  played.Run("include common/first_pip.play", JourneyFolder() / "(test)");
  const auto siteFaults = [] {
    return LayoutFaultsSaying("a site's control that its stage does not point at");
  };
  EXPECT_THAT(siteFaults(), testing::IsEmpty());
  const Ref<Node> levelUp =
      Zund::ExpeditionDialog::Instance->GetNode()->FindDeep("Site_1")->FindDeep("LevelUp");
  const Ref<Node> note = Zund::MainCanvas::Instance->GetNode()->FindDeep("ClaimPip/Note");
  ASSERT_TRUE(levelUp && note);
  // Dragged in steps, as a finger would, until the quarry's card reaches out below the note.
  const auto below = [&] { return ScreenRectOf(*levelUp).Min.y - ScreenRectOf(*note).Min.y; };
  for (int step = 0; step < 100 && below() > 0; ++step) {
    Zund::ExpeditionCameraController::Instance->Drag({0, 10});
    played.Run("wait 0.02");
  }
  played.Run("wait 0.5");
  ASSERT_LE(below(), 0);
  EXPECT_THAT(siteFaults(), testing::Contains(testing::AllOf(testing::HasSubstr("ClaimPip/Note"),
                                                             testing::HasSubstr("Site_1"),
                                                             testing::HasSubstr("though it has room"))));
}

}  // namespace
}  // namespace Tools

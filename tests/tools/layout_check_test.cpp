#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/driver/session.h"

namespace Tools {
namespace {

// Each case is the children of a screen canvas, of the reference size, and the fault that it shows.
struct Case {
  const char* Name;
  const char* Children;
  const char* Fault;  // Empty when the layout is tidy.
};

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
};

TEST(LayoutCheckTest, FindsWhatIsDrawnOverAnotherOrOffTheScreen) {
  for (const Case& each : CASES) {
    TemporaryFolder folder;
    folder.Write("scenes/Startup.json",
                 fmt::format(R"({{"children": [{{"name": "Canvas", "Canvas": {{}}, "children": [{}]}}]}})",
                             each.Children));
    Session played({.ContentOverrides = folder.Path()});
    const auto check = [&] { played.Run("wait 0.1\nexpect tidy"); };
    if (*each.Fault == '\0') {
      EXPECT_NO_THROW(check()) << each.Name;
    } else {
      EXPECT_THAT(check, testing::ThrowsMessage<ScriptError>(testing::HasSubstr(each.Fault))) << each.Name;
    }
  }
}

}  // namespace
}  // namespace Tools

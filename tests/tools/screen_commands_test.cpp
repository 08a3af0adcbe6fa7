/*
 * Drives a session with short scripts of screen commands, checking that a run of touches, waits
 * and expectations goes through and that failing commands throw a ScriptError naming the reason.
 * The fixture writes a startup scene of its own into a temporary folder, which serves the session
 * both as content override and as the place for screenshots. Tests begin once InterfaceSample is
 * visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/driver/session.h"

namespace Tools {
namespace {

// Plays the interface sample in place of the game.
class ScreenCommandsTest : public testing::Test {
 protected:
  ScreenCommandsTest() {
    Folder.Write(
        "scenes/Startup.json",
        R"({"children": [{"name": "Canvas", "Canvas": {}, "children": [{"use": "InterfaceSample"}]}]})");
    Played.Options.ContentOverrides = Folder.Path();
    Played.Options.ShotsFolder = Folder.Path();
    Played.Run("until visible InterfaceSample");
  }

  // Declared before the session, so it is made first and removed last, after the session that
  // reads from it.
  TemporaryFolder Folder;
  Session Played;
};

TEST_F(ScreenCommandsTest, PlayByTouch) {
  Played.Run(R"(
      expect text Go Hide the card
      until tappable Go
      expect disabled Locked
      tap Go/Caption
      expect gone Card/Tags
      tap Field
      type 42
      expect text Field 42
      tap Choice
      tap Rows/Option1
      until text Choice Canyon
      expect text List/Caption[1] Cut by the mask
      drag Last First
      until gone First
      shot sample.png)");
  EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "sample.png"));
}

TEST_F(ScreenCommandsTest, SayWhyTheyFail) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap Locked", "is disabled"},
      {"tap Nothing", "is not visible"},
      {"tap Caption", "is ambiguous"},
      {"expect text Go Stop", "shows \"Hide the card\""},
      {"until gone Card 1", "still visible"},
      {"until tappable Locked 0.2", "is disabled"},
      {"tap Choice\ntap Go", "is covered by"},
      // The open choice still covers it.
      {"until tappable Go 0.5", "is covered by"},
  };
  // One session plays the cases in order, so what one leaves open the next finds: the last needs
  // the choice that the case before it opened.
  for (const auto& [script, reason] : cases) {
    EXPECT_THAT([&] { Played.Run(script); }, testing::ThrowsMessage<ScriptError>(testing::HasSubstr(reason)))
        << script;
  }
}

}  // namespace
}  // namespace Tools

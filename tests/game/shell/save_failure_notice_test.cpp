/*
 * Makes the save fail during play and checks that a banner names the folder and the reason, leaves
 * the island usable, and goes away once saving works again.
 */
#include "platform/storage/save_file.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

namespace fs = std::filesystem;

class SaveFailureNoticeTest : public GameTest {};

TEST_F(SaveFailureNoticeTest, AFailingSaveIsShownOverPlayUntilASaveWorks) {
  Play("include common/arrive.play\nexpect gone SaveFailureNotice/Banner\nexcuse Cannot save the progress");
  // Where the next save would be written first.
  const fs::path blocked = Platform::DataPath("player.json.tmp");
  // A directory under the temporary file's name makes creating that file fail, whatever rights the
  // user running the test has.
  fs::create_directory(blocked);
  Play("away 1");
  Play(fmt::format("expect text SaveFailureNotice/Message Your progress is not being saved in {}.",
                   Platform::DataPath("").parent_path().string()));
  Play(fmt::format(
      "expect text SaveFailureNotice/Reason cannot create '{}': Is a directory. Zund keeps trying: "
      "free some space there, or allow writing.",
      blocked.string()));
  // It lets the island take touches.
  Play("expect working");

  fs::remove(blocked);
  // No save is asked for here; the wait leaves time for the game's own next try.
  Play("wait 11\nexpect gone SaveFailureNotice/Banner");
}

}  // namespace
}  // namespace Zund

#include <sys/inotify.h>
#include <unistd.h>

#include "tests/support/game_test.h"

namespace Zund {
namespace {

// The files that take their new content in a folder, in the order in which they take it: a durable write
// ends in a rename, and the databases are written in place. The name that a write leaves on the content that
// it replaces, just before its own rename, is no new content.
class WriteOrder {
 public:
  explicit WriteOrder(const std::filesystem::path& folder) : _descriptor(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(_descriptor, folder.c_str(), IN_MOVED_TO | IN_MODIFY);
  }
  WriteOrder(const WriteOrder&) = delete;
  WriteOrder& operator=(const WriteOrder&) = delete;
  ~WriteOrder() { close(_descriptor); }

  // Each file once for each write; a database once for a run of changes with nothing between.
  std::vector<std::string> Files() {
    alignas(inotify_event) char buffer[16384];
    for (ssize_t length; (length = read(_descriptor, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        const std::string name = event->len ? event->name : "";
        const bool isRename = (event->mask & IN_MOVED_TO) != 0;
        const bool isDatabase = !isRename && !name.ends_with(".tmp") && !name.ends_with(".log");
        const bool isNewContent = isRename && !name.ends_with(".previous");
        if (isNewContent || (isDatabase && (_files.empty() || _files.back() != name))) _files.push_back(name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return _files;
  }

 private:
  int _descriptor;
  std::vector<std::string> _files;
};

// On a slow disk a shutdown may end the game a few seconds after it was asked to quit: what is written
// first is what survives.
class QuitSavingTest : public GameTest {};

TEST_F(QuitSavingTest, TheProgressIsTheFirstFileWrittenAtQuitAndEachFileIsWrittenOnce) {
  Play("include common/arrive.play");
  // A camera that moved since the last save has a new position to keep.
  Play("drag 270 600 150 400");
  Game.Wait(2);
  WriteOrder order(Game.Options.DataFolder);
  Game.Quit();
  const std::vector<std::string> files = order.Files();
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.front(), "player.json");
  // The database's log is emptied at the end, which counts as a change of its own.
  for (const std::string& file : files) {
    if (!file.starts_with("cloud.db")) EXPECT_EQ(std::ranges::count(files, file), 1) << file;
  }
  EXPECT_THAT(files, testing::Contains("preferences.json"));
}

}  // namespace
}  // namespace Zund

#include "tools/trials/played_folder.h"

#include "app/launch.h"
#include "tools/driver/session.h"

namespace Tools {

// The build's content folder is a link into the source tree.
std::filesystem::path JourneyFolder() {
  return std::filesystem::canonical(Zund::ShippedOptions().ContentFolders.front()).parent_path() /
         "tests/journeys";
}

void PlayInto(const std::filesystem::path& dataFolder) {
  Session session({.DataFolder = dataFolder});
  session.RunFile(JourneyFolder() / "common/use_everything.play");
  session.Quit();
}

}  // namespace Tools

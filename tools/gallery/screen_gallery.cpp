/*
 * Plays scripts in the running game on two shapes of screen and tells whether all went well.
 * Drawing and checking share one path: for each shape the tours are played, then the tutorials'
 * journey, each script in a session of its own. An empty folder is passed down as the sign that no
 * pictures are wanted. A script that fails is reported and the rest still play.
 */
#include "tools/gallery/screen_gallery.h"

#include "tools/driver/screen_shapes.h"
#include "tools/gallery/pictures.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

using Shape = ScreenShape;
const fs::path SOURCES = ZUND_SOURCE_FOLDER;

SessionOptions OptionsFor(const Shape& shape, const fs::path& folder) {
  if (!folder.empty()) fmt::print("{}\n", folder.string());
  if (!folder.empty()) fs::create_directories(folder);
  return {.ShotsFolder = folder, .ScreenSize = shape.Size, .Notch = shape.Notch};
}

bool Play(Session& session, const fs::path& script) {
  bool succeeded = true;
  try {
    session.RunFile(script);
  } catch (const ScriptError& error) {
    fmt::print(stderr, "{}\n", error.what());
    succeeded = false;
  }
  // Layout faults are noted during the play and not thrown, so they are read even after a script
  // error, and they fail a script that reached its end.
  for (const std::string& fault : LayoutFaults(session)) {
    fmt::print(stderr, "{}: {}\n", script.stem().string(), fault);
    succeeded = false;
  }
  return succeeded;
}

bool AllArePictured(const std::set<std::string>& pictured, const Shape& shape) {
  Session session;
  session.Launch();
  std::vector<std::string> missing;
  // The algorithm needs both ranges sorted, which the sets ensure.
  std::ranges::set_difference(PanelTemplates(), pictured, std::back_inserter(missing));
  if (!missing.empty())
    fmt::print(stderr, "No tour pictured, at {}: {}\n", shape.Name, Text::Join(missing, ", "));
  return missing.empty();
}

// With no folder nothing is drawn, and only the layout of each picture is checked.
bool PlayTours(const Shape& shape, const fs::path& folder, const ScreenGallery::Choice& isChosen) {
  // A directory is listed in no fixed order; the set sorts the paths, so the tours play in the
  // same order each time.
  const std::set<fs::path> tours(fs::directory_iterator(SOURCES / "tools/gallery/tours"), {});
  std::set<std::string> pictured;
  bool succeeded = true;
  bool playedAll = true;
  for (const fs::path& tour : tours) {
    const fs::path name = fs::path("screens") / shape.Name / tour.stem();
    if (!isChosen(name)) {
      playedAll = false;
      continue;
    }
    Session session(OptionsFor(shape, folder.empty() ? folder : folder / name));
    // Unlike &&, this still plays the tour when an earlier one has failed.
    succeeded &= Play(session, tour);
    pictured.merge(PicturedPanels(session));
  }
  // A skipped tour would leave its panels out, so the search for unpictured ones needs all the
  // tours played. It comes before `succeeded`, and so runs even after a failure.
  return (!playedAll || AllArePictured(pictured, shape)) && succeeded;
}

bool PlayTutorials(const Shape& shape, const fs::path& folder, const ScreenGallery::Choice& isChosen) {
  const fs::path name = fs::path("screens") / shape.Name / "tutorials";
  if (!isChosen(name)) return true;
  // With no folder, the journey's own shots go to one that is thrown away.
  const TemporaryFolder scratch;
  SessionOptions options = OptionsFor(shape, folder.empty() ? folder : folder / name);
  // Set only now, so that OptionsFor neither prints nor creates a folder. The scratch folder is
  // declared before the session and so outlives it.
  if (folder.empty()) options.ShotsFolder = scratch.Path();
  Session session(options);
  // Has to come before the play, as it watches only the frames that follow.
  PictureTutorialStages(session, !folder.empty());
  return Play(session, SOURCES / "tests/journeys/first_play.play");
}

}  // namespace

bool ScreenGallery::Draw(const fs::path& folder, const Choice& isChosen) {
  bool succeeded = true;
  for (const Shape& shape : {USUAL_SCREEN, TALL_SCREEN}) {
    succeeded &= PlayTours(shape, folder, isChosen);
    succeeded &= PlayTutorials(shape, folder, isChosen);
  }
  return succeeded;
}

bool ScreenGallery::Check() {
  bool succeeded = true;
  for (const Shape& shape : {USUAL_SCREEN, TALL_SCREEN}) {
    succeeded &= PlayTours(shape, {}, [](const std::string&) { return true; });
    succeeded &= PlayTutorials(shape, {}, [](const std::string&) { return true; });
  }
  return succeeded;
}

}  // namespace Tools

#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Tools {

// Pictures of the running game. Each script of tools/gallery/tours/ plays from an empty data folder and names
// what it comes to with `picture PANEL`; together they must picture every panel that has a template.
class ScreenGallery {
 public:
  // Says whether to play a tour, given a name such as "screens/9x21/shop".
  using Choice = std::function<bool(const std::string& name)>;

  // Each prints what went wrong, and then gives false.
  // Saves the tours and the tutorials' stages in a folder for each shape of screen.
  static bool Draw(const std::filesystem::path& folder, const Choice& isChosen);
  // Plays the tours and the tutorials on both shapes and draws nothing, checking the layout of each picture.
  static bool Check();
};

}  // namespace Tools

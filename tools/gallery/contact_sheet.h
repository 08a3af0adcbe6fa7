#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace Tools {

// Captioned pictures in a grid, saved as one image.
class ContactSheet {
 public:
  // With no `columns` the sheet is about as wide as a screen.
  explicit ContactSheet(int cell, int columns = 0);

  void Add(std::string caption, Engine::Bitmap picture);
  bool IsEmpty() const { return _entries.empty(); }
  void Save(const std::filesystem::path& file) const;

 private:
  struct Entry {
    std::string Caption;
    Engine::Bitmap Picture;
  };

  int _cell;
  int _columns;
  std::vector<Entry> _entries;
};

}  // namespace Tools

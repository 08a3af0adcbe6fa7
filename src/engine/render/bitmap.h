#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// Eight bits a channel, with alpha that is not multiplied in.
struct Pixel {
  uint8_t R = 0, G = 0, B = 0, A = 0;
  bool operator==(const Pixel&) const = default;
};

// A picture in main memory. Row 0 is the top one.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // A picture file of any usual format, SVG included. Throws when it cannot be read.
  static Bitmap Load(const std::filesystem::path& file);

  Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  Pixel At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

  // Lays another picture over this one, its top left corner at (x, y).
  void Paste(const Bitmap& picture, int x, int y);
  // Creates the folder when it is missing. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;
};

}  // namespace Engine

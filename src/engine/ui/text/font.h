#pragma once

#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/ui/text/kerning.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

// The typeface of all text. Measures are fractions of the font size.
class Font {
 public:
  static constexpr float LINE_HEIGHT = 1.2f;
  // From the top of a line to its baseline; it puts capitals in the middle of the line.
  static constexpr float ASCENT = 0.95f;

  struct GlyphPicture {
    Bitmap Picture;
    int Left = 0;  // Of the picture from the pen, in pixels.
    int Top = 0;   // Of the picture above the baseline.
  };

  static Font& Get();

  Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Measuring.
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);

  // A white glyph with a clear border, grown on every side by `outlinePixels`.
  GlyphPicture Rasterise(char32_t character, int pixelSize, float outlinePixels);

 private:
  FT_LibraryRec_* _library = nullptr;
  FT_FaceRec_* _face = nullptr;
  KerningTable _kerning;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<uint64_t, float> _pairs;
};

}  // namespace Engine

/*
 * Measures and rasterises the characters of one font file with FreeType. Advance and Kerning read
 * unscaled font units, divide them by the em size and remember the results, so layout does not
 * depend on the pixel size that Rasterise last set on the shared face. Rasterise loads a glyph,
 * optionally thickens its outline, and returns it as a white bitmap with its offset from the pen.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/scene/launch_state.h"

namespace Engine {
namespace {

constexpr const char* FONT_FILE = "fonts/Quicksand-Bold.ttf";
constexpr float FIXED_POINT_ONE = 64;

std::vector<uint8_t> PositioningTable(FT_Face face) {
  FT_ULong length = 0;
  // With a null buffer FreeType only reports the table's length; the second call copies the bytes.
  // A font without the table yields an empty vector, which gives no kerning.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
  std::vector<uint8_t> table(length);
  FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length);
  return table;
}

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(library, &stroker);
  // The stroker takes its radius in 64ths of a pixel, so 1.5 pixels become 96.
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(pixels * FIXED_POINT_ONE), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // The outer border replaces the glyph, and the flag frees the one it was made from.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Font::GlyphPicture WithClearBorder(const FT_BitmapGlyphRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int height = static_cast<int>(glyph.bitmap.rows);
  Bitmap picture(width + 2, height + 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.At(x + 1, y + 1) = {255, 255, 255, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]};
    }
  }
  // The picture starts one pixel further left and higher than the glyph, so its offsets move by
  // the same amount.
  return {std::move(picture), glyph.left - 1, glyph.top + 1};
}

}  // namespace

Font& Font::Get() { return LaunchState<Font>(); }

Font::Font() {
  const std::string path = Content::Locate(FONT_FILE).value_or(FONT_FILE);
  if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, path.c_str(), 0, &_face) != 0) {
    // A constructor that throws never reaches its destructor, so the library has to be released
    // here.
    FT_Done_FreeType(_library);
    throw std::runtime_error("Cannot read the font " + path);
  }
  _kerning = KerningTable(PositioningTable(_face));
}

// Closing the library also frees the faces opened from it.
Font::~Font() { FT_Done_FreeType(_library); }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
  // A character that fails to load keeps the advance 0, and the entry stops it from being tried
  // again.
  if (isNew && FT_Load_Char(_face, character, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(_face->glyph->advance.x) / _face->units_per_EM;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
  const auto [entry, isNew] = _pairs.try_emplace(uint64_t{left} << 32 | right, 0.0f);
  if (isNew) {
    const int units = _kerning.Between(FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right));
    entry->second = static_cast<float>(units) / _face->units_per_EM;
  }
  return entry->second;
}

Font::GlyphPicture Font::Rasterise(char32_t character, int pixelSize, float outlinePixels) {
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(_face, 0, pixelSize) != 0 ||
      FT_Load_Char(_face, character, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(_face->glyph, &glyph) != 0) {
    return {};
  }
  if (outlinePixels > 0) Thicken(_library, glyph, outlinePixels);
  GlyphPicture result;
  // On success the bitmap replaces the outline glyph, which is freed; on failure the outline stays
  // in `glyph`. Either way exactly one glyph is left for FT_Done_Glyph.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    result = WithClearBorder(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace Engine

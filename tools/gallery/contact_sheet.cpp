/*
 * Lays captioned pictures out in a grid of square cells and writes them as one PNG. Adding only
 * collects entries; the drawing is all done on saving, when the number of entries is known and
 * gives the size of the sheet.
 */
#include "tools/gallery/contact_sheet.h"

#include "engine/ui/text/font.h"

namespace Tools {
namespace {

using Engine::Bitmap;

constexpr int SHEET_WIDTH = 1700;
constexpr int GAP = 8;
constexpr int CAPTION_SIZE = 13;
constexpr int CAPTION_HEIGHT = 20;
// Neither light nor dark, so that white shapes and ink lines both show.
constexpr Engine::Pixel CELL_COLOR{126, 163, 176, 255};
constexpr Engine::Pixel SHEET_COLOR{23, 59, 74, 255};

Bitmap DrawCaption(const std::string& text, int width) {
  Bitmap strip(width, CAPTION_HEIGHT, SHEET_COLOR);
  Engine::Font& font = Engine::Font::Get();
  float pen = 0;
  for (const char character : text) {
    const auto glyph = font.Rasterise(character, CAPTION_SIZE, 0);
    // The baseline lies 14 pixels below the top of the strip, and Top raises the glyph from there.
    strip.Paste(glyph.Picture, static_cast<int>(pen) + glyph.Left, CAPTION_SIZE + 1 - glyph.Top);
    pen += font.Advance(character) * CAPTION_SIZE;
  }
  return strip;
}

}  // namespace

// Cells of 200 give 1700 / 208 = 8 columns; a cell wider than the sheet still gets one.
ContactSheet::ContactSheet(int cell, int columns)
    : _cell(cell), _columns(columns > 0 ? columns : std::max(SHEET_WIDTH / (cell + GAP), 1)) {}

void ContactSheet::Add(std::string caption, Bitmap picture) {
  _entries.push_back({std::move(caption), std::move(picture)});
}

void ContactSheet::Save(const std::filesystem::path& file) const {
  const int count = static_cast<int>(_entries.size());
  // Rounds up: 9 entries in 4 columns take (9 + 3) / 4 = 3 rows.
  const int rows = (count + _columns - 1) / _columns;
  Bitmap sheet(std::min(count, _columns) * (_cell + GAP) + GAP, rows * (_cell + CAPTION_HEIGHT) + GAP,
               SHEET_COLOR);
  for (int i = 0; i < count; ++i) {
    const Entry& entry = _entries[i];
    const int x = GAP + i % _columns * (_cell + GAP);
    const int y = GAP + i / _columns * (_cell + CAPTION_HEIGHT);
    sheet.Paste(Bitmap(_cell, _cell, CELL_COLOR), x, y);
    // Centred but not scaled, so a larger picture starts outside its cell.
    sheet.Paste(entry.Picture, x + (_cell - entry.Picture.Width) / 2, y + (_cell - entry.Picture.Height) / 2);
    sheet.Paste(DrawCaption(entry.Caption, _cell), x, y + _cell);
  }
  sheet.SavePng(file);
}

}  // namespace Tools

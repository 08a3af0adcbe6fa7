/*
 * Rasterised pictures are packed into large shared textures and remembered by key, so that each is
 * made once and many can be drawn without changing texture. Find and Glyph look an entry up and,
 * on a miss, have the picture made and put away by Store, which gets room from ShelfFor or, for
 * large and repeating pictures, from AddTexture. Nothing is freed singly: Tidy drops all entries,
 * shelves and textures together and raises the generation, after which areas obtained earlier must
 * not be used.
 */
#include "engine/ui/draw/picture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu/graphics_context.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 4096;
constexpr int LARGEST_SHARED_SIDE = 1280;
// Three full pages, or 50,331,648 pixels; Tidy clears once more than this has been allocated.
constexpr size_t PIXEL_BUDGET = size_t{3} * PAGE_SIZE * PAGE_SIZE;
constexpr int SHELF_STEP = 16;
// Outline widths are rounded to half pixels, so nearly equal widths share one glyph: 1.3 pixels
// becomes 3 steps, drawn as 1.5.
constexpr float OUTLINE_STEPS_PER_PIXEL = 2;

// Filtering at a picture's edge then blends it with itself, not with its neighbour on the page.
Bitmap WithEdgesRepeated(const Bitmap& picture) {
  // One pixel is added on each side, so 10 by 10 becomes 12 by 12. Clamping the row repeats the
  // first and last rows, corners included. The picture must have at least one pixel each way.
  Bitmap padded(picture.Width + 2, picture.Height + 2);
  for (int y = 0; y < padded.Height; ++y) {
    const Pixel* row =
        &picture.Pixels[static_cast<size_t>(std::clamp(y - 1, 0, picture.Height - 1)) * picture.Width];
    std::copy_n(row, picture.Width, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(padded.Width - 1, y) = row[picture.Width - 1];
  }
  return padded;
}

}  // namespace

PictureCache& PictureCache::Get() { return LaunchState<PictureCache>(); }

// Defined here, where BitmapTexture is a complete type; the header only declares it, and the
// unique_ptr members need the whole type to destroy it.
PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

float PictureCache::StepAbove(float density) {
  // Density 1 becomes 1.25 with headroom and is rounded up to the next half power of two, about
  // 1.41. The result lies between 1.25 and about 1.77 times the density asked for, which must be
  // positive.
  constexpr float STEPS_PER_DOUBLING = 2;
  constexpr float HEADROOM = 1.25f;
  return std::exp2(std::ceil(std::log2(density * HEADROOM) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
}

// `make` runs only on a miss, so the key must name everything that affects the picture. Entries of
// a map stay in place as others are added, so the reference holds until Tidy clears them.
const CachedPicture& PictureCache::Find(const std::string& key, const std::function<CachedPicture()>& make) {
  const auto found = _entries.find(key);
  return found != _entries.end() ? found->second : _entries.emplace(key, make()).first->second;
}

const CachedPicture& PictureCache::Glyph(char32_t character, int pixelSize, float outlinePixels) {
  const int outlineSteps = static_cast<int>(std::lround(outlinePixels * OUTLINE_STEPS_PER_PIXEL));
  const auto [found, isNew] = _glyphs.try_emplace({character, pixelSize, outlineSteps});
  CachedPicture& entry = found->second;
  if (!isNew) return entry;

  const Font::GlyphPicture glyph =
      Font::Get().Rasterise(character, pixelSize, outlineSteps / OUTLINE_STEPS_PER_PIXEL);
  // A glyph without pixels, such as a space, keeps its blank entry with no Source, and later calls
  // return that without rasterising again.
  if (glyph.Picture.Pixels.empty()) return entry;
  entry.Area = Store(glyph.Picture);
  // Y points up from the pen: Left 2, Top 30 and a picture of 20 by 40 give (2, -10) to (22, 30).
  entry.Bounds = {Vec2(glyph.Left, glyph.Top - glyph.Picture.Height),
                  Vec2(glyph.Left + glyph.Picture.Width, glyph.Top)};
  return entry;
}

TextureArea PictureCache::White() {
  return Find("white", [this] { return CachedPicture{.Area = Store(Bitmap(1, 1, {255, 255, 255, 255}))}; })
      .Area;
}

TextureArea PictureCache::Store(const Bitmap& picture, bool repeats) {
  // Repeating wraps around a whole texture, so such a picture cannot share a page.
  if (repeats || std::max(picture.Width, picture.Height) > LARGEST_SHARED_SIDE) {
    BitmapTexture& texture = AddTexture(picture.Width, picture.Height, repeats);
    texture.Write(0, 0, picture);
    // V runs downwards from the first row, so the bottom left is (0, 1).
    return {&texture, {{0, 1}, {1, 0}}};
  }

  const Bitmap padded = WithEdgesRepeated(picture);
  Shelf& shelf = ShelfFor(padded.Width, padded.Height);
  shelf.Page->Write(shelf.Used, shelf.Top, padded);
  // The area leaves out the repeated border. A 30 by 20 picture stored at Used 100, Top 64 runs
  // from (101, 85) at the bottom left to (131, 65) at the top right, and Used moves on by 32.
  const Vec2 bottomLeft(shelf.Used + 1, shelf.Top + 1 + picture.Height);
  const Vec2 topRight(shelf.Used + 1 + picture.Width, shelf.Top + 1);
  shelf.Used += padded.Width;
  return {shelf.Page, {bottomLeft / float{PAGE_SIZE}, topRight / float{PAGE_SIZE}}};
}

void PictureCache::Tidy() {
  // Only the first call in a frame gets further, so painting a second canvas cannot destroy
  // textures that the first one's batch points to.
  if (std::exchange(_tidiedFrame, Time::Frame()) == Time::Frame()) return;
  if (_pixelCount <= PIXEL_BUDGET && _context == GraphicsContext::Generation()) return;
  // Entries and shelves point into the textures, so all of them have to go together.
  _entries.clear();
  _glyphs.clear();
  _shelves.clear();
  _textures.clear();
  _pixelCount = 0;
  _context = GraphicsContext::Generation();
  ++_generation;
}

BitmapTexture& PictureCache::AddTexture(int width, int height, bool repeats) {
  // A page counts in full as soon as it is made. The width is widened first so that the product is
  // not computed as an int.
  _pixelCount += static_cast<size_t>(width) * height;
  return *_textures.emplace_back(
      std::make_unique<BitmapTexture>(width, height, TextureOptions{.Repeat = repeats}));
}

PictureCache::Shelf& PictureCache::ShelfFor(int width, int height) {
  // Heights are rounded up to a multiple of 16, so 50 becomes 64. A shelf of 64 to 96 then suits;
  // a taller one would waste too much of its height.
  const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  for (Shelf& shelf : _shelves) {
    const bool suits = shelf.Height >= shelfHeight && shelf.Height <= shelfHeight * 3 / 2;
    if (suits && shelf.Used + width <= PAGE_SIZE) return shelf;
  }

  // Shelves are stacked down the newest page. With no shelves yet, PAGE_SIZE makes the test below
  // fail and a page is added. The reference returned holds only until another shelf is added.
  const int top = _shelves.empty() ? PAGE_SIZE : _shelves.back().Top + _shelves.back().Height;
  if (top + shelfHeight <= PAGE_SIZE) return _shelves.emplace_back(_shelves.back().Page, top, shelfHeight, 0);
  return _shelves.emplace_back(&AddTexture(PAGE_SIZE, PAGE_SIZE, false), 0, shelfHeight, 0);
}

}  // namespace Engine

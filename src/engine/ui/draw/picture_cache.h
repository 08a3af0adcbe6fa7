#pragma once

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/draw/ui_mesh.h"

namespace Engine {

class BitmapTexture;

struct CachedPicture {
  TextureArea Area;
  Rect Bounds;  // Glyphs only: around the pen, in pixels.
  // Sprites only: what the part inside the nine-slice borders (all, without borders) is like.
  bool CentreOpaque = false;
  bool CentreClear = false;
};

// The atlas pages that sprites and glyphs share, so that a whole screen is drawn from one texture.
// Pictures are added as they are first drawn, each at the resolution at which it is shown.
class PictureCache {
 public:
  static PictureCache& Get();

  PictureCache();
  ~PictureCache();

  // The density to rasterise at: one of a few steps, enough above the shown one to stay sharp between pixels.
  static float StepAbove(float density);

  // Finding pictures
  const CachedPicture& Find(const std::string& key, const std::function<CachedPicture()>& make);
  const CachedPicture& Glyph(char32_t character, int pixelSize, float outlinePixels);
  TextureArea White();

  // Storing them. A picture that repeats, or is too large for a page, gets a texture of its own.
  TextureArea Store(const Bitmap& picture, bool repeats = false);

  // Starts afresh when too much has piled up or the context is a new one. It acts at most once a frame.
  void Tidy();
  // Changes whenever the areas handed out so far are no longer good.
  int Generation() const { return _generation; }

 private:
  struct Shelf {
    BitmapTexture* Page;
    int Top, Height, Used;
  };

  BitmapTexture& AddTexture(int width, int height, bool repeats);
  Shelf& ShelfFor(int width, int height);

  std::vector<std::unique_ptr<BitmapTexture>> _textures;
  std::vector<Shelf> _shelves;
  std::map<std::string, CachedPicture> _entries;
  std::map<std::tuple<char32_t, int, int>, CachedPicture> _glyphs;
  size_t _pixelCount = 0;
  uint32_t _context = 0;
  int64_t _tidiedFrame = -1;
  int _generation = 1;
};

}  // namespace Engine

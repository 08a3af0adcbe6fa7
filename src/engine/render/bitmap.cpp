/*
 * Carries pictures between files and main memory by way of SDL surfaces, and blends one picture
 * over another on the processor. Loading and saving both wrap the pixel vector in a surface that
 * borrows its memory, so the bitmap must outlive that surface and keep its vector unresized
 * meanwhile.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The const_cast is there because SDL takes a plain pointer; saving only reads through it, and
// loading passes a bitmap that it may write. RGBA32 means the bytes R, G, B, A in memory on any
// processor, which is the layout of Pixel.
Surface SurfaceOver(const Bitmap& picture) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(
              const_cast<Pixel*>(picture.Pixels.data()), picture.Width, picture.Height, 32,
              picture.Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// What the top leaves uncovered goes to the pixel below, and the sum is divided by the joint alpha
// since colours are not multiplied by theirs. Red 200 at alpha 128 over an opaque 100 gives
// belowShare 127, alpha 255 and red 150.
Pixel Over(Pixel top, Pixel below) {
  const int belowShare = below.A * (255 - top.A) / 255;
  const int alpha = top.A + belowShare;
  // Two fully clear pixels would otherwise divide by zero.
  if (alpha == 0) return {};
  const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * top.A + b * belowShare) / alpha); };
  return {mix(top.R, below.R), mix(top.G, below.G), mix(top.B, below.B), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) throw std::runtime_error("Cannot read " + file.string() + ": " + SDL_GetError());
  Bitmap picture(loaded->w, loaded->h);
  // The blit must copy alpha as it is. Blending would mix translucent pixels into the empty
  // picture and darken them.
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(loaded.get(), nullptr, SurfaceOver(picture).get(), nullptr);
  return picture;
}

// The loop bounds clip the picture to this one, so it may hang over any edge. At x = -3 the
// columns start at 3, which lands on column 0.
void Bitmap::Paste(const Bitmap& picture, int x, int y) {
  for (int row = std::max(0, -y); row < std::min(picture.Height, Height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(picture.Width, Width - x); ++column) {
      Pixel& below = At(x + column, y + row);
      below = Over(picture.At(column, row), below);
    }
  }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Surface surface = SurfaceOver(*this);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/gpu_object.h"

namespace Engine {

// A picture that shaders can read. They get it with alpha multiplied in, and all blending is
// (ONE, ONE_MINUS_SRC_ALPHA): a colour with alpha 0 adds light.
class Texture {
 public:
  virtual ~Texture() = default;

  int Width() const { return _width; }
  int Height() const { return _height; }
  // True when v = 0 is the picture's bottom row instead of its top row.
  virtual bool IsBottomUp() const { return false; }

  // Needs a context. Leaves all other OpenGL state as it was, and `unit` as the active unit.
  virtual void Bind(int unit = 0) = 0;

 protected:
  Texture(int width, int height) : _width(width), _height(height) {}
  // Smooth sampling for the texture that is bound.
  static void SetSampling(bool repeat, bool mipmaps);

  int _width;
  int _height;
};

struct TextureOptions {
  bool SingleChannel = false;  // One byte a pixel, read as red: glyphs and masks.
  bool Repeat = false;
  bool Mipmaps = false;
};

// A texture filled from main memory, whole or piece by piece as an atlas is. It starts clear.
class BitmapTexture final : public Texture {
 public:
  BitmapTexture(int width, int height, TextureOptions options = {});
  explicit BitmapTexture(const Bitmap& picture, TextureOptions options = {});

  // (x, y) is the piece's top left corner. Pieces wait in memory until the next Bind and are then
  // let go, so the texture is good for one context.
  void Write(int x, int y, const Bitmap& piece);
  void WriteChannel(int x, int y, int width, int height, std::vector<uint8_t> bytes);

  void Bind(int unit = 0) override;

 private:
  struct Piece {
    int X, Y, Width, Height;
    std::vector<uint8_t> Bytes;
  };

  void Allocate();
  void Upload(const Piece& piece) const;

  TextureOptions _options;
  std::vector<Piece> _waiting;
  GpuObject _texture{GpuObject::Kind::Texture};
};

}  // namespace Engine

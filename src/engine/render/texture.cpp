/*
 * Holds pixels in memory until a texture is bound, then sends them to OpenGL. Write and
 * WriteChannel only queue pieces, so they and the constructors need no context. Bind creates the
 * storage the first time, uploads the queue in order, so that a later piece covers an earlier one,
 * and then empties it.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Engine {

// Acts on whatever texture is bound to the active unit, so the caller binds first.
void Texture::SetSampling(bool repeat, bool mipmaps) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

BitmapTexture::BitmapTexture(int width, int height, TextureOptions options)
    : Texture(width, height), _options(options) {}

BitmapTexture::BitmapTexture(const Bitmap& picture, TextureOptions options)
    : BitmapTexture(picture.Width, picture.Height, options) {
  Write(0, 0, picture);
}

void BitmapTexture::Write(int x, int y, const Bitmap& piece) {
  std::vector<uint8_t> bytes(piece.Pixels.size() * sizeof(Pixel));
  uint8_t* next = bytes.data();
  for (const Pixel pixel : piece.Pixels) {
    // Colour is stored premultiplied by alpha, and the 127 rounds to the nearest: 200 at alpha 128
    // gives (25600 + 127) / 255 = 100.
    for (const int channel : {pixel.R, pixel.G, pixel.B}) *next++ = (channel * pixel.A + 127) / 255;
    *next++ = pixel.A;
  }
  _waiting.push_back({x, y, piece.Width, piece.Height, std::move(bytes)});
}

void BitmapTexture::WriteChannel(int x, int y, int width, int height, std::vector<uint8_t> bytes) {
  _waiting.push_back({x, y, width, height, std::move(bytes)});
}

void BitmapTexture::Bind(int unit) {
  // Must be asked before Id(), which creates the object.
  const bool existed = _texture.Exists();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _texture.Id());
  if (!existed) Allocate();
  if (_waiting.empty()) return;
  for (const Piece& piece : _waiting) Upload(piece);
  _waiting.clear();
  // Once after all the pieces, since the smaller levels are made from the finished first one.
  if (_options.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void BitmapTexture::Allocate() {
  // One level for each halving down to 1: a longer side of 256 has a bit width of 9, for 256, 128
  // and so on to 1.
  const int levels = _options.Mipmaps ? std::bit_width(static_cast<unsigned>(std::max(_width, _height))) : 1;
  glTexStorage2D(GL_TEXTURE_2D, levels, _options.SingleChannel ? GL_R8 : GL_RGBA8, _width, _height);
  SetSampling(_options.Repeat, _options.Mipmaps);
  const size_t size = static_cast<size_t>(_width) * _height * (_options.SingleChannel ? 1 : sizeof(Pixel));
  // Fresh storage is undefined, so it is filled with zeros in case the pieces do not cover it all.
  Upload({0, 0, _width, _height, std::vector<uint8_t>(size)});
}

void BitmapTexture::Upload(const Piece& piece) const {
  // Rows are packed without gaps. The default alignment of 4 would misread a single-channel piece
  // 5 pixels wide, expecting 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, piece.X, piece.Y, piece.Width, piece.Height,
                  _options.SingleChannel ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, piece.Bytes.data());
}

}  // namespace Engine

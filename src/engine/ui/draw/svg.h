#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace Engine {

// What the svg element itself says of a drawing.
struct SvgHeader {
  Vec2 Size{0};
  Vec4 Borders{0};  // Its data-slice: left, top, right, bottom.
};

// Both throw with the reason when the text is no usable drawing.
SvgHeader ReadSvgHeader(const std::string& svg);
Bitmap RasteriseSvg(const std::string& svg, int width, int height);

}  // namespace Engine

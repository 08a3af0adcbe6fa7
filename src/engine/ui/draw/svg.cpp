#include "engine/ui/draw/svg.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#include "engine/data/value.h"

namespace Engine {
namespace {

// The attributes of the svg element, as a range of the text.
std::pair<size_t, size_t> AttributesOf(const std::string& svg) {
  constexpr std::string_view OPENING = "<svg";
  const size_t start = svg.find(OPENING);
  const size_t end = svg.find('>', start);
  if (end == std::string::npos) throw DataError("it has no svg element");
  return {start + OPENING.size(), end};
}

// The numbers that an attribute of the svg element lists; none when it is absent.
std::vector<float> NumbersOf(const std::string& svg, const std::string& attribute) {
  const auto [start, end] = AttributesOf(svg);
  std::string attributes = svg.substr(start, end - start);
  std::ranges::replace_if(attributes, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
  const std::string opening = " " + attribute + "=";
  const size_t at = attributes.find(opening);
  if (at == std::string::npos || at + opening.size() == attributes.size()) return {};

  std::istringstream stream(attributes.substr(at + opening.size() + 1));
  std::vector<float> numbers;
  for (std::string word; std::getline(stream >> std::ws, word, ' ');) {
    numbers.push_back(std::strtof(word.c_str(), nullptr));
    if (word.find_first_of("\"'") != std::string::npos) break;
  }
  return numbers;
}

// The rasteriser only scales evenly, which would leave a clear sliver along one edge of a picture whose
// sides were rounded to whole pixels. So the drawing itself is restated at the size wanted.
std::string Resized(const std::string& svg, int width, int height) {
  std::vector<float> view = NumbersOf(svg, "viewBox");
  const Vec2 size = ReadSvgHeader(svg).Size;
  if (view.size() != 4) view = {0, 0, size.x, size.y};
  const size_t end = AttributesOf(svg).second;
  // Of two attributes with one name, the later counts.
  return fmt::format(R"({} width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})",
                     svg.substr(0, end), width, height, fmt::join(view, " "), svg.substr(end));
}

}  // namespace

SvgHeader ReadSvgHeader(const std::string& svg) {
  SvgHeader header;
  const std::vector<float> width = NumbersOf(svg, "width");
  const std::vector<float> height = NumbersOf(svg, "height");
  const std::vector<float> view = NumbersOf(svg, "viewBox");
  if (view.size() == 4) header.Size = {view[2], view[3]};
  if (!width.empty() && !height.empty()) header.Size = {width[0], height[0]};
  if (!(header.Size.x > 0 && header.Size.y > 0)) throw DataError("it needs a width and height or a viewBox");

  const std::vector<float> slice = NumbersOf(svg, "data-slice");
  if (slice.empty()) return header;
  if (slice.size() != 4 || slice[0] + slice[2] > header.Size.x || slice[1] + slice[3] > header.Size.y) {
    throw DataError("data-slice must be \"left top right bottom\", within the drawing's size");
  }
  header.Borders = {slice[0], slice[1], slice[2], slice[3]};
  return header;
}

Bitmap RasteriseSvg(const std::string& svg, int width, int height) {
  const std::string resized = Resized(svg, width, height);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size())), &SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                         &SDL_FreeSurface);
  if (!surface) throw DataError(IMG_GetError());

  Bitmap picture(width, height);
  for (int y = 0; y < std::min(height, surface->h); ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    std::memcpy(&picture.At(0, y), row, sizeof(Pixel) * std::min(width, surface->w));
  }
  return picture;
}

}  // namespace Engine

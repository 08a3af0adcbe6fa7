/*
 * Turns a picture into quads for a canvas. BuildShape takes the texture first, then the override
 * or the plain sprite, then a white area, lays it over PictureRect, and has CutToFill trim the
 * result to the filled part. The picture's setters store a value and mark the shape stale, so the
 * work waits until Shape is next called; a sprite of another size also asks for a new layout.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/draw/picture_cache.h"

namespace Engine {
namespace {

constexpr Rect WHOLE_PICTURE{{0, 0}, {1, 1}};

// A whole that runs from v = 1 down to 0 turns the picture over, and fractions above 1 reach past
// its edge, as tiles need.
Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {PointIn(whole, fractions.Min), PointIn(whole, fractions.Max)};
}

// Borders that do not fit shrink together, so that round corners stay round.
void AddSlices(UiMesh& mesh, const Rect& rect, const Sprite& sprite, const CachedPicture& picture,
               float scale) {
  // Borders are left, top, right, bottom while y points up, so the low corner takes x and w and
  // the high one z and y.
  const Vec2 low(sprite.Borders().x, sprite.Borders().w);
  const Vec2 high(sprite.Borders().z, sprite.Borders().y);
  for (int axis : {0, 1}) {
    // One scale serves both axes, and the tighter axis sets it: borders of 20 and 20 in a width of
    // 30 bring a scale of 1 down to 0.75, so each takes 15 and the middle column has no width
    // left.
    if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 stops[] = {rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
  // The cuts in the picture stay at its full borders, whatever their scale in the rect.
  const Vec2 fractions[] = {Vec2(0), low / sprite.Size(), Vec2(1) - high / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice{{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}};
      const bool isCentre = x == 1 && y == 1;
      if (slice.Width() <= 0 || slice.Height() <= 0 || (isCentre && picture.CentreClear)) continue;
      const Rect part{{fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y}};
      mesh.Add(slice, {picture.Area.Source, PartOf(picture.Area.Uv, part)}).Opaque =
          isCentre && picture.CentreOpaque;
    }
  }
}

// From the middle of a rect towards the side where a fill starts.
Vec2 DirectionOf(FillOrigin origin, FillMethod method) {
  switch (origin) {
    case FillOrigin::Left:
      return {-1, 0};
    case FillOrigin::Right:
      return {1, 0};
    case FillOrigin::Bottom:
      return {0, -1};
    case FillOrigin::Top:
      return {0, 1};
    case FillOrigin::Auto:
      break;
  }
  if (method == FillMethod::Radial) return {0, 1};
  return method == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
}

// Keeps the sector between two angles, of at most half a turn, anticlockwise from +x.
void KeepSector(UiMesh& mesh, Vec2 centre, float angle, float otherAngle) {
  const auto [from, to] = std::minmax(angle, otherAngle);
  // Each edge passes through the centre with its normal pointing into the sector. Two such half
  // planes share no more than half a turn, which is why CutToFill splits a larger fill.
  const ClipEdge edges[] = {{centre, {-std::sin(from), std::cos(from)}},
                            {centre, {std::sin(to), -std::cos(to)}}};
  mesh.Clip(edges);
}

}  // namespace

REGISTER_TYPE(Image);

void Image::Describe(Fields<Image>& fields) {
  fields.Base<Graphic>()
      .Property(
          "sprite", [](const Image& image) { return AssetOf(image._sprite); },
          [](Image& image, const Asset<Sprite>& sprite) { image.SetSprite(sprite.Get()); })
      .Optional("type", &Image::_type)
      .Optional("preserveAspect", &Image::_preserveAspect)
      .Optional("sliceScale", &Image::_sliceScale)
      .Optional("fillMethod", &Image::_fillMethod)
      .Optional("fillOrigin", &Image::_fillOrigin)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Optional("clockwise", &Image::_clockwise);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == _sprite) return;
  // Taken before the swap, so that a sprite of equal size costs a new shape but no new layout.
  const Vec2 sizeBefore = NativeSize();
  _sprite = std::move(sprite);
  MarkShapeStale();
  if (NativeSize() != sizeBefore) MarkContentChanged();
}

// NativeSize does not look at the override, so preserveAspect goes on fitting by the proportions
// of the sprite beneath.
void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  _overrideSprite = std::move(sprite);
  MarkShapeStale();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  MarkShapeStale();
}

void Image::SetUvRect(Rect rect) {
  _uvRect = rect;
  MarkShapeStale();
}

void Image::SetType(ImageType type) {
  _type = type;
  MarkShapeStale();
}

void Image::SetPreserveAspect(bool preserve) {
  _preserveAspect = preserve;
  MarkShapeStale();
}

void Image::SetFillAmount(float amount) {
  // NaN becomes 0, since a stored NaN would differ even from itself and mark the shape stale at
  // every call.
  amount = std::isnan(amount) ? 0 : Clamp01(amount);
  if (std::exchange(_fillAmount, amount) != amount) MarkShapeStale();
}

void Image::SetNativeSize() {
  if (NativeSize() == Vec2(0)) return;
  const Ref<Node> node = GetNode();
  // With both anchors at one point the size delta is the whole size, not an addition to a
  // stretched span.
  node->SetAnchors(node->AnchorMin(), node->AnchorMin());
  node->SetSizeDelta(NativeSize());
}

LayoutSizes Image::GetLayoutSizes(int axis) {
  if (!_sprite || !IsSliced()) return {.Min = 0, .Preferred = NativeSize()[axis]};
  // A sliced image prefers the room of its borders alone: 12 left and 8 right at a slice scale of
  // 0.5 ask for 10. Index axis + 2 is the opposite side.
  return {.Min = 0, .Preferred = (_sprite->Borders()[axis] + _sprite->Borders()[axis + 2]) * _sliceScale};
}

bool Image::IsSliced() const {
  // Auto and Filled slice as well as Sliced, provided that the sprite shown has borders; a texture
  // never does.
  const bool maySlice = _type != ImageType::Simple && _type != ImageType::Tiled;
  return maySlice && !_texture && ShownSprite() && ShownSprite()->HasBorders();
}

Vec2 Image::NativeSize() const {
  if (_texture) return {_texture->Width(), _texture->Height()};
  return _sprite ? _sprite->Size() : Vec2(0);
}

Rect Image::PictureRect() const {
  const Rect rect = GetNode()->LocalRect();
  const Vec2 native = NativeSize();
  if (!_preserveAspect || IsSliced() || native.x <= 0 || native.y <= 0) return rect;
  // The tighter axis sets the scale: a 200 by 100 picture in a 100 by 100 rect is scaled by 0.5
  // and stands centred at 100 by 50.
  const Vec2 half = native * std::min(rect.Width() / native.x, rect.Height() / native.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::BuildShape(UiMesh& mesh, float pixelsPerUnit) {
  const Rect rect = PictureRect();
  if (rect.Width() <= 0 || rect.Height() <= 0 || _fillAmount <= 0) return;
  if (_texture) {
    // A texture stored from the top down has v = 0 at its top edge, so v must fall from 1 to 0 up
    // the rect.
    const Rect upright = _texture->IsBottomUp() ? WHOLE_PICTURE : Rect{{0, 1}, {1, 0}};
    mesh.Add(rect, {_texture.get(), PartOf(upright, _uvRect)});
  } else if (ShownSprite()) {
    BuildSprite(mesh, *ShownSprite(), pixelsPerUnit);
  } else {
    mesh.Add(rect, PictureCache::Get().White()).Opaque = true;
  }
  if (_fillAmount < 1) CutToFill(mesh);
}

void Image::BuildSprite(UiMesh& mesh, const Sprite& sprite, float pixelsPerUnit) const {
  const Rect rect = PictureRect();
  if (IsSliced())
    return AddSlices(mesh, rect, sprite, sprite.Picture(pixelsPerUnit * _sliceScale), _sliceScale);

  const bool tilesItself = _type == ImageType::Tiled && _uvRect == WHOLE_PICTURE;
  // Counts the tiles that fit: a 300 by 100 rect and a 100 by 50 sprite at scale 1 show (3, 2). A
  // UV rect set by hand is used as it is.
  const Rect shown = tilesItself ? Rect{Vec2(0), rect.Size() / (sprite.Size() * _sliceScale)} : _uvRect;
  // How far each unit of the sprite is stretched. A 40 by 30 sprite over 400 by 30 gives (10, 1),
  // and the limit below asks for twice the density instead of ten times. The floor of 1 keeps an
  // empty UV rect from dividing by zero.
  const Vec2 stretch = rect.Size() / glm::max(glm::abs(shown.Size()) * sprite.Size(), Vec2(1));
  // A sprite pulled far along one axis is a plain band, which gains nothing from more pixels.
  const float magnified = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
  const CachedPicture& picture = sprite.Picture(pixelsPerUnit * magnified, shown != WHOLE_PICTURE);
  // CentreOpaque says nothing of the borders, so a sprite that has them is not marked opaque as a
  // whole.
  mesh.Add(rect, {picture.Area.Source, PartOf(picture.Area.Uv, shown)}).Opaque =
      picture.CentreOpaque && !sprite.HasBorders();
}

void Image::CutToFill(UiMesh& mesh) const {
  const Rect rect = PictureRect();
  const Vec2 origin = DirectionOf(_fillOrigin, _fillMethod);
  if (_fillMethod != FillMethod::Radial) {
    // The edge lies at the filled share from the origin's side and keeps that side: from the left,
    // 0.25 puts it a quarter of the width left of the centre.
    const ClipEdge front[] = {{rect.Center() + origin * rect.Size() * (0.5f - _fillAmount), origin}};
    return mesh.Clip(front);
  }

  const float start = std::atan2(origin.y, origin.x);
  const float turn = _clockwise ? -2 * PI : 2 * PI;
  // Copied before the first cut, as KeepSector alters the mesh in place and the second sector
  // needs the quads whole.
  UiMesh secondHalf = mesh;
  // Clockwise from the top at 0.75, this keeps 90 to -90 degrees, the right half, and the second
  // sector adds -90 to -180, the lower left quarter.
  KeepSector(mesh, rect.Center(), start, start + turn * std::min(_fillAmount, 0.5f));
  if (_fillAmount <= 0.5f) return;
  KeepSector(secondHalf, rect.Center(), start + turn / 2, start + turn * _fillAmount);
  mesh.Quads.insert(mesh.Quads.end(), secondHalf.Quads.begin(), secondHalf.Quads.end());
}

}  // namespace Engine

#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

// Setters that put up with a missing target or sprite: they then give false and, with `debugWarning`, say
// why.
namespace KolbrinSdk {

namespace ImageExtension {
bool SetSprite(const Ref<Image>& image, std::shared_ptr<Sprite> sprite, bool debugWarning = false);
bool SetSprite(const Ref<Image>& image, std::shared_ptr<Sprite> spriteOnTrue,
               std::shared_ptr<Sprite> spriteOnFalse, bool condition, bool debugWarning = false);
bool SetColor(const Ref<Image>& image, Color color, bool debugWarning = false);
bool SetColor(const Ref<Image>& image, Color colorOnTrue, Color colorOnFalse, bool condition,
              bool debugWarning = false);
}  // namespace ImageExtension

namespace SpriteRendererExtension {
bool SetSprite(const Ref<SpriteRenderer>& renderer, std::shared_ptr<Sprite> sprite,
               bool debugWarning = false);
bool SetSprite(const Ref<SpriteRenderer>& renderer, std::shared_ptr<Sprite> spriteOnTrue,
               std::shared_ptr<Sprite> spriteOnFalse, bool condition, bool debugWarning = false);
}  // namespace SpriteRendererExtension

namespace TransformExtension {
bool SetScaleToZero(const Ref<Node>& node, bool debugWarning = false);
}  // namespace TransformExtension

// clang-format off
enum class AnchorPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
  VerticalStretchLeft, VerticalStretchRight, VerticalStretchCenter,
  HorStretchTop, HorStretchMiddle, HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

namespace RectTransformExtension {
// The offsets become its anchored position.
void SetAnchor(Node& rect, AnchorPresets align, int offsetX = 0, int offsetY = 0);
void SetPivot(Node& rect, PivotPresets preset);
}  // namespace RectTransformExtension

}  // namespace KolbrinSdk

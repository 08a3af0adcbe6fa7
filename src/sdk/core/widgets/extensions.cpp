/*
 * Sets sprites, colours, scale, anchors and pivots from plain arguments or presets. The sprite
 * setters share two templates, ShowSprite for one sprite and ShowEither for a choice of two, and a
 * missing argument ends in Refuse. The layout functions use a preset's number as an index into the
 * tables, so the enum order and the table order must change together.
 */
#include "sdk/core/widgets/extensions.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

using SpritePtr = std::shared_ptr<Sprite>;

// In the order of both kinds of preset.
constexpr std::array<Vec2, 9> POINTS{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
// Follows on from the nine points in AnchorPresets, each entry holding the lower and upper anchor.
// HorStretchTop is 12, so it takes entry 12 - 9 = 3, from (0, 1) to (1, 1): the full width along
// the top edge.
constexpr std::array<Rect, 7> STRETCHES{{
    {{0, 0}, {0, 1}},
    {{1, 0}, {1, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

// Gives false with or without the warning, so that a caller can report and return in one
// statement.
bool Refuse(bool debugWarning, std::string_view what, std::string_view missing) {
  if (debugWarning) LogHelper::LogWarning(fmt::format("Unable to set {}. Null {} instance", what, missing));
  return false;
}

template <class Target>
bool ShowSprite(const Ref<Target>& target, std::string_view what, SpritePtr sprite, bool debugWarning) {
  if (!target) return Refuse(debugWarning, what, "image");
  if (!sprite) return Refuse(debugWarning, what, "sprite");
  target->SetSprite(std::move(sprite));
  return true;
}

template <class Target>
bool ShowEither(const Ref<Target>& target, std::string_view what, const SpritePtr& onTrue,
                const SpritePtr& onFalse, bool condition, bool debugWarning) {
  // Both sprites are required although one is shown, so a missing alternative is noticed whichever
  // way the condition goes. Without a target these checks are passed over, and ShowSprite reports
  // the image instead.
  if (target && !onTrue) return Refuse(debugWarning, what, "sprite on true parameter");
  if (target && !onFalse) return Refuse(debugWarning, what, "sprite on false condition");
  return ShowSprite(target, what, condition ? onTrue : onFalse, debugWarning);
}

}  // namespace

bool ImageExtension::SetSprite(const Ref<Image>& image, SpritePtr sprite, bool debugWarning) {
  return ShowSprite(image, "image sprite", std::move(sprite), debugWarning);
}

bool ImageExtension::SetSprite(const Ref<Image>& image, SpritePtr spriteOnTrue, SpritePtr spriteOnFalse,
                               bool condition, bool debugWarning) {
  return ShowEither(image, "image sprite", spriteOnTrue, spriteOnFalse, condition, debugWarning);
}

bool ImageExtension::SetColor(const Ref<Image>& image, Color color, bool debugWarning) {
  if (!image) return Refuse(debugWarning, "color to an image", "image");
  image->SetColor(color);
  return true;
}

bool ImageExtension::SetColor(const Ref<Image>& image, Color colorOnTrue, Color colorOnFalse, bool condition,
                              bool debugWarning) {
  return SetColor(image, condition ? colorOnTrue : colorOnFalse, debugWarning);
}

bool SpriteRendererExtension::SetSprite(const Ref<SpriteRenderer>& renderer, SpritePtr sprite,
                                        bool debugWarning) {
  return ShowSprite(renderer, "SpriteRenderer sprite", std::move(sprite), debugWarning);
}

bool SpriteRendererExtension::SetSprite(const Ref<SpriteRenderer>& renderer, SpritePtr spriteOnTrue,
                                        SpritePtr spriteOnFalse, bool condition, bool debugWarning) {
  return ShowEither(renderer, "SpriteRenderer sprite", spriteOnTrue, spriteOnFalse, condition, debugWarning);
}

bool TransformExtension::SetScaleToZero(const Ref<Node>& node, bool debugWarning) {
  if (!node) return Refuse(debugWarning, "image sprite", "image");
  node->SetLocalScale(0);
  return true;
}

void RectTransformExtension::SetAnchor(Node& rect, AnchorPresets align, int offsetX, int offsetY) {
  rect.SetAnchoredPosition(Vec2(offsetX, offsetY));
  const auto index = static_cast<size_t>(align);
  // A point preset puts both anchors on the same spot, while a stretch preset sets them apart.
  if (index < POINTS.size()) return rect.SetAnchors(POINTS[index], POINTS[index]);
  const size_t stretch = index - POINTS.size();
  // A value beyond both tables leaves the anchors alone, though the position above has been set by
  // then.
  if (stretch < STRETCHES.size()) rect.SetAnchors(STRETCHES[stretch].Min, STRETCHES[stretch].Max);
}

void RectTransformExtension::SetPivot(Node& rect, PivotPresets preset) {
  const auto index = static_cast<size_t>(preset);
  // PivotPresets has just the nine points, so there is no stretch case.
  if (index < POINTS.size()) rect.SetPivot(POINTS[index]);
}

}  // namespace KolbrinSdk

/*
 * Drives the materials of interface images in two ways. The shine gives its image a separate
 * material on enabling, then repeats a pause and a sweep, each finished sweep starting the next.
 * The group collects the images under its node once and sets one material, or null, on all of
 * them.
 */
#include "game/expeditions/decor/interface_effects.h"

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace Zund {

REGISTER_TYPE(ShineEffect);
REGISTER_TYPE(ImageMaterialGroup);

void ShineEffect::Describe(Fields<ShineEffect>& fields) {
  fields.Optional("RightDirection", &ShineEffect::RightDirection)
      .Optional("Frecuency", &ShineEffect::Frecuency)
      .Optional("Speed", &ShineEffect::Speed)
      .Optional("HorizontalScale", &ShineEffect::HorizontalScale)
      .Optional("VerticalScale", &ShineEffect::VerticalScale)
      .Optional("ShineOffset", &ShineEffect::ShineOffset);
}

void ShineEffect::OnCreate() { _image = Get<Image>(); }

void ShineEffect::OnEnable() {
  // A material of its own, so that its band moves no other image's.
  const std::shared_ptr<Material>& shared = _image->GetMaterial();
  _image->SetMaterial(shared ? shared->Copy() : std::make_shared<Material>());
  ApplyShape();
  DoAnimation();
}

void ShineEffect::ApplyShape() {
  // Does nothing before the image is known, so the call may come early.
  if (!_image || !_image->GetMaterial()) return;
  Material& material = *_image->GetMaterial();
  material.SetFloat("_ShineHorizontalScale", HorizontalScale);
  material.SetFloat("_ShineVerticalScale", VerticalScale);
  material.SetVector("_ShineOffset", Vec4(ShineOffset, 0, 0));
}

void ShineEffect::DoAnimation() {
  // The cycle ends here when the node is off; OnEnable starts it again.
  if (!IsActiveAndEnabled()) return;
  // A call in the middle of a sweep replaces it, so two cycles never drive the same band.
  _tween.Kill();
  const float start = RightDirection ? 0 : 1;
  SetPosition(start);
  // The time grows with the width to keep the speed even: 600 units at 300 a second take 2
  // seconds, after the pause.
  _tween = AnimateValue(start, 1 - start, GetNode()->Size().x / Speed, [this](float at) { SetPosition(at); })
               .Eased(Ease::Linear)
               .Delay(Frecuency)
               .Unscaled()
               .OnComplete([this] { DoAnimation(); });
}

void ShineEffect::SetPosition(float position) {
  if (const auto& material = _image->GetMaterial()) material->SetFloat("_NormalizedShinePosition", position);
}

void ImageMaterialGroup::Describe(Fields<ImageMaterialGroup>& fields) {
  fields.Optional("ImageMaterial", &ImageMaterialGroup::_authoredMaterial);
}

void ImageMaterialGroup::OnCreate() { ImageMaterial = _authoredMaterial.Get(); }

void ImageMaterialGroup::Initialize() {
  _images = GetNode()->GetAllInChildren<Image>();
  _initialized = true;
}

void ImageMaterialGroup::SetImageMaterial(std::shared_ptr<Material> material) {
  ImageMaterial = std::move(material);
  UpdateMaterial();
}

void ImageMaterialGroup::UpdateMaterial() { Apply(ImageMaterial); }

// ImageMaterial is left alone, so UpdateMaterial can put it back.
void ImageMaterialGroup::SetImageMaterialToNull() { Apply(nullptr); }

// Images added since the last collection are reached only after a new one, hence the order.
void ImageMaterialGroup::UpdateMaterialFromInspector() {
  Initialize();
  UpdateMaterial();
}

void ImageMaterialGroup::Apply(const std::shared_ptr<Material>& material) {
  if (!_initialized) Initialize();
  for (const Ref<Image>& image : _images) {
    // The list may outlive an image, so empty references are skipped.
    if (image) image->SetMaterial(material);
  }
}

}  // namespace Zund

/*
 * Converts points between world, viewport and screen, and draws a scene with its overlays. The
 * conversions all pass through viewport space and size the view with ViewHeightAt and Aspect, so
 * they agree with each other for both kinds of lens. A camera with a texture renews its request
 * for a picture after each late update, and the target calls back into Draw. Draw collects the
 * visible renderers in a list for the painter, then runs the overlays from the lowest order up.
 */
#include "engine/render/camera.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/enabled_list.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/painting/scene_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"

namespace Engine {

namespace {

constexpr float REFERENCE_SCREEN_WIDTH = 1080;
constexpr float LARGEST_TEXTURE_SCALE = 1.5f;
// Shaders get the time in single precision, which must not grow coarse in a long session.
constexpr double SHADER_CLOCK_PERIOD = 7200;

// Called anew before each overlay, so that state left behind by one does not reach the next. The
// blend function expects colours already multiplied by their alpha.
void BeginOverlay(RenderTexture& target) {
  target.BeginDrawing();
  for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(test);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

REGISTER_TYPE(Camera);

void Camera::Describe(Fields<Camera>& fields) {
  fields.Optional("fieldOfView", &Camera::FieldOfView)
      .Optional("orthographic", &Camera::Orthographic)
      .Optional("orthographicSize", &Camera::OrthographicSize)
      .Optional("near", &Camera::Near)
      .Optional("far", &Camera::Far)
      .Optional("layers", &Camera::Layers)
      .Optional("background", &Camera::BackgroundColor)
      .Optional("order", &Camera::Order)
      .Optional("textureSize", &Camera::TextureSize);
}

// The 1 leaves z alone, which stays a distance in world units.
Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

// The conjugate undoes a unit rotation, and the node's scale plays no part. With a field of view
// of 60 degrees, the view is 11.55 high at distance 10, so a point 5.77 above the axis gets y = 1.
// Behind a perspective camera the height is negative and the point comes out mirrored, so look at
// z first.
Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (point - GetNode()->Position());
  const float height = ViewHeightAt(local.z);
  // At the eye of a perspective camera the view has no height to divide by.
  if (height == 0) return {0, 0, local.z};
  return {Vec2(local) / Vec2(height * Aspect(), height) + 0.5f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(PixelSize(), 1)); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const float height = ViewHeightAt(point.z);
  const Vec3 local((Vec2(point) - 0.5f) * Vec2(height * Aspect(), height), point.z);
  return GetNode()->Position() + GetNode()->Rotation() * local;
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

// Going from the near to the far plane serves both lenses: rays spread in perspective and run
// parallel in orthographic. Distances along the ray therefore count from the near plane, not from
// the camera.
Ray Camera::ViewportRay(Vec2 point) const {
  const Vec3 origin = ViewportToWorld({point, Near});
  return {origin, Normalized(ViewportToWorld({point, Far}) - origin)};
}

// At least one pixel each way, which keeps Aspect from dividing by zero. A texture of 400 by 300
// becomes 533 by 400 on a screen 1440 wide; from 1620 upwards the scale stays at 1.5.
Vec2 Camera::PixelSize() const {
  if (TextureSize.x <= 0) return glm::max(Screen::Size(), 1.0f);
  const float scale = std::min(Screen::Size().x / REFERENCE_SCREEN_WIDTH, LARGEST_TEXTURE_SCALE);
  return glm::max(glm::round(TextureSize * scale), 1.0f);
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

float Camera::ViewHeightAt(float distance) const {
  return 2 * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

Mat4 Camera::WorldToClip() const { return GetViewpoint().WorldToClip; }

Viewpoint Camera::GetViewpoint() const {
  const Vec2 reach(OrthographicSize * Aspect(), OrthographicSize);
  // Left-handed because the camera looks along +z, with clip depth from -1 to 1 as OpenGL has it.
  const Mat4 lens = Orthographic ? glm::orthoLH_NO(-reach.x, reach.x, -reach.y, reach.y, Near, Far)
                                 : glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), Near, Far);
  return Viewpoint::From(GetNode()->Position(), GetNode()->Rotation(), lens);
}

bool Camera::Sees(int layer) const {
  return Layers.empty() || std::ranges::find(Layers, layer) != Layers.end();
}

// Made when first asked for. OnEnable may have run before that, when RequestPicture had no target
// to ask, so an enabled camera asks here.
const std::shared_ptr<RenderTexture>& Camera::TargetTexture() {
  if (_target || TextureSize.x <= 0) return _target;
  _target = std::make_shared<RenderTexture>(PixelSize().x, PixelSize().y);
  if (IsActiveAndEnabled()) RequestPicture();
  return _target;
}

void Camera::AddOverlay(CameraOverlay* overlay) {
  // Keeps an overlay from being listed twice; adding it again moves it to the end.
  RemoveOverlay(overlay);
  _overlays.push_back(overlay);
}

void Camera::RemoveOverlay(CameraOverlay* overlay) { std::erase(_overlays, overlay); }

void Camera::Draw(RenderTexture& target, bool clear) {
  // Sorting a copy keeps the order of adding, which decides between equal orders, and lets an
  // overlay add or remove itself while it draws.
  std::vector<CameraOverlay*> overlays = _overlays;
  std::ranges::stable_sort(overlays, {}, &CameraOverlay::OverlayOrder);
  if (std::ranges::any_of(overlays, &CameraOverlay::HidesScene)) {
    BeginOverlay(target);
    // The colours need no clearing, as an overlay covers them, but overlays count on a clear
    // stencil buffer.
    glClear(GL_STENCIL_BUFFER_BIT);
  } else {
    DrawScene(target, clear);
  }
  for (CameraOverlay* overlay : overlays) {
    BeginOverlay(target);
    overlay->DrawOverlay(*this);
  }
}

void Camera::DrawScene(RenderTexture& target, bool clear) {
  DrawList list;
  list.View = GetViewpoint();
  list.Rows = ShownRows;
  for (const Ref<Renderer>& renderer : EnabledList<Renderer>::All()) {
    if (Sees(renderer->GetNode()->Layer())) renderer->Submit(list);
  }
  if (!_painter) _painter = std::make_shared<ScenePainter>();
  // No background tells the painter to keep what the target holds.
  const std::optional<Vec4> background = clear ? std::optional(ToVector(BackgroundColor)) : std::nullopt;
  // The remainder is taken in double precision before narrowing: 7205 seconds become 5.
  const auto time = static_cast<float>(std::fmod(Time::Unscaled(), SHADER_CLOCK_PERIOD));
  _painter->Paint(list, Lighting::For(*this), background, time, target);
}

void Camera::OnEnable() {
  EnabledList<Camera>::Join(this);
  RequestPicture();
}

// The target itself stays, and with it the last picture. The painter is given up and made again by
// the next DrawScene.
void Camera::OnDisable() {
  EnabledList<Camera>::Leave(this);
  if (_target) _target->PaintWhenShown(nullptr);
  _painter.reset();
}

void Camera::OnLateUpdate() { RequestPicture(); }

// Resizing each time lets the texture follow a change of the screen or of TextureSize.
void Camera::RequestPicture() {
  if (!_target) return;
  _target->Resize(PixelSize().x, PixelSize().y);
  _target->PaintWhenShown(Guard([this](RenderTexture& target) { Draw(target); }));
}

}  // namespace Engine

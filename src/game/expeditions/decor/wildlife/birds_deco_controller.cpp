/*
 * Fills the area round its node with pooled birds and gives each a reference to itself, through
 * which the bird later asks for new places to land. While enabled it also listens for taps on the
 * scene. A tap becomes a ray from the camera, and each bird near enough to that ray is told to
 * escape from it, whether resting or in flight.
 */
#include "game/expeditions/decor/wildlife/birds_deco_controller.h"

#include "engine/render/camera.h"
#include "engine/render/navigation_surface.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/decor/wildlife/bird_deco.h"
#include "game/shell/general_zund_helper.h"
#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

constexpr float GROUND_SEARCH_DISTANCE = 100;

}  // namespace

REGISTER_TYPE(BirdsDecoController);

void BirdsDecoController::Describe(Fields<BirdsDecoController>& fields) {
  fields.Optional("TapScareRadius", &BirdsDecoController::TapScareRadius)
      .Optional("BirdsAmount", &BirdsDecoController::BirdsAmount)
      .Required("SpawnBounds", &BirdsDecoController::SpawnBounds)
      .Optional("birdNames", &BirdsDecoController::birdNames);
}

void BirdsDecoController::OnEnable() {
  ListenWhileEnabled(ExpeditionCameraController::OnExpeditionSceneClicked,
                     &BirdsDecoController::SceneClicked);
}

void BirdsDecoController::OnStart() {
  for (int i = 0; i < BirdsAmount; ++i) {
    const std::string name = GeneralZundHelper::GetRandomElement(birdNames);
    const Ref<BirdDeco> bird = MainCanvas::Instance->Pool3D->Take<BirdDeco>(name, GetNode());
    bird->GetNode()->SetEuler({0, Random::Float(0, 360), 0});
    bird->GetNode()->SetPosition(GetRandomPointInsideSpawnArea() + BirdDeco::ABOVE_GROUND);
    bird->Initialize(this);
    _birds.push_back(bird);
  }
}

Vec3 BirdsDecoController::GetRandomPointInsideSpawnArea() const {
  // Shares of half either way make SpawnBounds a full size: 40 along x reaches 20 to each side of
  // the node.
  const Vec3 share{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)};
  const Vec3 point = GetNode()->Position() + SpawnBounds * share;
  // With no surface within reach the raw point is used, so a caller always gets a place.
  return NavigationSurface::NearestPoint(point, GROUND_SEARCH_DISTANCE).value_or(point);
}

void BirdsDecoController::SceneClicked(Vec2 screenPosition) {
  const Ref<Camera>& camera = MainCanvas::Instance->UICamera;
  const Ray ray = camera->ScreenRay(screenPosition);
  for (const Ref<BirdDeco>& bird : _birds) {
    const Vec3 position = bird->GetNode()->Position();
    // The bird's distance at a right angle to the ray, which holds for a direction of length 1.
    const float fromRay = glm::length(glm::cross(ray.Direction, position - ray.Origin));
    if (fromRay >= TapScareRadius) continue;
    const float fromCamera = glm::distance(camera->GetNode()->Position(), position);
    // By Pythagoras, the point on the ray nearest the bird: 2.5 from the camera and 1.5 from the
    // ray give 2 along it. Rounding could make the difference slightly negative, hence the floor
    // of 0.
    bird->Escape(ray.At(std::sqrt(std::max(fromCamera * fromCamera - fromRay * fromRay, 0.0f))));
  }
}

}  // namespace Zund

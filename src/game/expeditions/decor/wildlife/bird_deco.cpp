/*
 * Runs one bird through rest, take-off, flight and landing. When its rest is over it asks its
 * controller for a new spot, while Escape picks a refuge itself; both go through FlyTo, which
 * draws new flight values and restarts the path. Fly then advances a share of the path from 0 to
 * 1, adds sway to the arc, levels the bird over the last metre and lands it, which starts the next
 * rest.
 */
#include "game/expeditions/decor/wildlife/bird_deco.h"

#include "engine/animation/animator.h"
#include "engine/render/navigation_surface.h"
#include "game/expeditions/decor/ranges.h"
#include "game/expeditions/decor/wildlife/birds_deco_controller.h"
#include "game/shell/general_zund_helper.h"

namespace Zund {
namespace {

constexpr float TAKE_OFF_SECONDS = 0.1f;
constexpr float LANDING_FADE = 0.25f;
constexpr float LOOK_AHEAD = 3;
constexpr float BANK_PER_SWAY = -6;
constexpr float MOST_BANKED_SWAY = 10;
constexpr float SHORTEST_ESCAPE = 5;
constexpr float GROUND_SEARCH_DISTANCE = 1000;

const char* AnyGroundState() { return Random::Float() > 0.5f ? "idle" : "eating"; }

}  // namespace

REGISTER_TYPE(BirdDeco);

void BirdDeco::Describe(Fields<BirdDeco>& fields) {
  fields.Optional("FlyingDistanceRange", &BirdDeco::FlyingDistanceRange)
      .Optional("FlyingMaxHeightRange", &BirdDeco::FlyingMaxHeightRange)
      .Optional("FlyingSpeedRange", &BirdDeco::FlyingSpeedRange)
      .Optional("FlyingNoiseIntensityRange", &BirdDeco::FlyingNoiseIntensityRange)
      .Optional("FlyingNoiseFrecuencyRange", &BirdDeco::FlyingNoiseFrecuencyRange)
      .Optional("IdleTimeRange", &BirdDeco::IdleTimeRange)
      .Required("Animator", &BirdDeco::Animator);
}

void BirdDeco::Initialize(Ref<BirdsDecoController> controller) {
  _controller = std::move(controller);
  const char* state = AnyGroundState();
  // A random point in the animation keeps the flock from moving in step.
  Animator->Play(state, Random::Float());
  _idleStartTime = Time::Game();
  RandomizeValues();
}

void BirdDeco::RandomizeValues() {
  _flyingMaxHeight = DrawFrom(FlyingMaxHeightRange);
  _flyingSpeed = DrawFrom(FlyingSpeedRange);
  _flyingNoiseIntensity = DrawFrom(FlyingNoiseIntensityRange);
  _flyingNoiseFrecuency = DrawFrom(FlyingNoiseFrecuencyRange);
  _flyingDistance = DrawFrom(FlyingDistanceRange);
  _idleDuration = DrawFrom(IdleTimeRange);
}

void BirdDeco::FlyTo(Vec3 targetPoint) {
  RandomizeValues();
  _startPoint = GetNode()->Position();
  _targetPoint = targetPoint;
  _startDistance = glm::distance(_startPoint, _targetPoint);
  _normalizedPathPosition = 0;
  // Left over from an earlier flight, this would make the bird level out from the wrong rotation.
  _rotationAtLastMeterOfPath.reset();
  Animator->Play("rising");
  // The bird stays put for a moment while the rising animation starts. One already flying or
  // taking off only has its path replaced.
  if (!_flying && !_takeOff) _takeOff = AfterReal(TAKE_OFF_SECONDS, [this] { _flying = true; });
}

void BirdDeco::Escape(Vec3 scarePoint) {
  const Vec3 position = GetNode()->Position();
  // Height is dropped, so the bird flees along the ground plane.
  const Vec3 away = Normalized((position - scarePoint) * Vec3(1, 0, 1));
  const Vec3 aside = glm::cross(away, Axis::UP);
  Vec3 refuge = position;
  for (const Vec3 direction : {away, -away, aside, -aside}) {
    // Uses the distance from the last draw; FlyTo draws the next one only after the refuge is
    // chosen.
    refuge = position + direction * _flyingDistance;
    if (const auto ground = NavigationSurface::NearestPoint(refuge, GROUND_SEARCH_DISTANCE)) {
      refuge = *ground + ABOVE_GROUND;
    }
    // Nearest ground may lie close to the bird, as at the edge of an island, so a short result
    // moves on to the next direction. If all four are short, the last one stands.
    if (glm::distance(refuge, position) > SHORTEST_ESCAPE) break;
  }
  FlyTo(refuge);
}

void BirdDeco::OnUpdate() {
  if (_flying) return Fly();
  if (!_controller || _takeOff || Time::Game() <= _idleStartTime + _idleDuration) return;
  FlyTo(_controller->GetRandomPointInsideSpawnArea() + ABOVE_GROUND);
}

Vec3 BirdDeco::ArcPoint(float t) const {
  return GeneralZundHelper::Parabola(_startPoint, _targetPoint, _flyingMaxHeight, t);
}

void BirdDeco::Fly() {
  // A speed of 8 over a distance of 16 adds 0.05 in a tenth of a second. A flight of no length is
  // done in one step, without dividing by zero.
  const float step = _startDistance > 0 ? _flyingSpeed / _startDistance * Time::Delta() : 1;
  const float p = _normalizedPathPosition = Clamp01(_normalizedPathPosition + step);
  const Vec3 onArc = ArcPoint(p);
  const Vec3 sample = onArc * _flyingNoiseFrecuency;
  const Vec3 sway =
      Vec3(Noise(sample.x, 0) - 0.5f, Noise(sample.y, sample.z) - 0.5f, 0) * _flyingNoiseIntensity;
  const Ref<Node> self = GetNode();
  // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so the sway never shifts the start or
  // the landing spot.
  self->SetPosition(onArc + LookRotation(_targetPoint - _startPoint) * (sway * 4.0f * p * (1 - p)));

  // Taken from the straight distance: over 20 metres it reaches 0 at p = 0.95 and 0.6 at p = 0.98.
  const float intoLastMeter = 1 - (1 - p) * _startDistance;
  if (intoLastMeter > 0) {
    LevelOut(intoLastMeter);
  } else {
    // A sway of 2 banks the bird by -12 degrees, and the clamp holds the bank within 60 either
    // way.
    const float bank = BANK_PER_SWAY * std::clamp(sway.x, -MOST_BANKED_SWAY, MOST_BANKED_SWAY);
    self->LookAt(ArcPoint(p + LOOK_AHEAD / _flyingDistance));
    self->SetRotation(self->Rotation() * AroundAxis(bank, Axis::FORWARD));
  }
  if (p >= 1) Land();
}

void BirdDeco::LevelOut(float progress) {
  if (!_rotationAtLastMeterOfPath) _rotationAtLastMeterOfPath = GetNode()->Rotation();
  // Only the heading is kept, so the bird touches down without pitch or bank.
  const Quat level = FromEuler({0, ToEuler(*_rotationAtLastMeterOfPath).y, 0});
  GetNode()->SetRotation(Slerp(*_rotationAtLastMeterOfPath, level, Clamp01(progress)));
}

void BirdDeco::Land() {
  _flying = false;
  _idleStartTime = Time::Game();
  Animator->CrossFade(AnyGroundState(), LANDING_FADE);
}

}  // namespace Zund

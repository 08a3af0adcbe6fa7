/*
 * Makes one pooled fish leap out of the water again and again, in a new direction and with a new
 * reach and height each time. Jump fixes the path and animates it, and also sets the timer for the
 * next Jump. Each animation step places the fish on the arc, turns it along its path and checks
 * whether it has crossed the surface, which is at the height of this node.
 */
#include "game/expeditions/decor/wildlife/fish_deco.h"

#include "game/expeditions/decor/ranges.h"
#include "game/shell/general_zund_helper.h"
#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

constexpr Vec3 UNDER_WATER{0, -1, 0};
constexpr float LOOK_AHEAD = 0.01f;

}  // namespace

REGISTER_TYPE(FishDeco);

void FishDeco::Describe(Fields<FishDeco>& fields) {
  fields.Optional("LoopTimeRange", &FishDeco::LoopTimeRange)
      .Optional("MinMaxContactZone", &FishDeco::MinMaxContactZone)
      .Optional("HeightRange", &FishDeco::HeightRange)
      .Optional("JumpDuration", &FishDeco::JumpDuration)
      .Optional("JumpShakeStrength", &FishDeco::JumpShakeStrength)
      .Optional("JumpShakeVibrato", &FishDeco::JumpShakeVibrato)
      .Optional("JumpEasingCurve", &FishDeco::JumpEasingCurve)
      .Optional("LaunchVfx", &FishDeco::LaunchVfx)
      .Optional("LandVfx", &FishDeco::LandVfx);
}

void FishDeco::OnStart() {
  _fish = MainCanvas::Instance->Pool3D->Take(Random::Float() > 0.5f ? "OrangeFish" : "PurpleFish", GetNode());
  _fish->SetLocalPosition(UNDER_WATER);
  Jump();
}

void FishDeco::Jump() {
  _fish->SetActive(true);
  _launchVfxPlayed = _landVfxPlayed = false;
  const Vec2 heading = Normalized(Random::InsideUnitCircle());
  const Vec3 across{heading.x, 0, heading.y};
  const Vec3 center = GetNode()->Position() + UNDER_WATER;
  // The two ends lie on opposite sides of the node, each with its own distance. The height makes
  // up for the start below the surface: a draw of 2 becomes 2 - (-1) = 3.
  const Leap leap{center + across * DrawFrom(MinMaxContactZone),
                  center - across * DrawFrom(MinMaxContactZone), DrawFrom(HeightRange) - UNDER_WATER.y};

  // The next leap may fall due before this one ends, and two animations would pull at the same
  // fish.
  _leap.Kill();
  _leap = AnimateValue(0.0f, 1, JumpDuration, [this, leap](float elapsed) { PlaceFish(leap, elapsed); })
              .Eased(Ease::Linear)
              .OnComplete([this] { _fish->SetActive(false); });
  _nextLeap.Stop();
  // Counted from the start of this leap, not from its landing.
  _nextLeap = AfterReal(DrawFrom(LoopTimeRange), [this] { Jump(); });
}

// `elapsed` is the share of the leap's time that has passed.
void FishDeco::PlaceFish(const Leap& leap, float elapsed) {
  const float along = JumpEasingCurve.Evaluate(elapsed);
  // Follows the plain time rather than the eased one, so the curve does not change the rhythm of
  // the wriggle.
  const float wriggle = JumpShakeStrength * PunchFactor(elapsed, JumpDuration, JumpShakeVibrato, 1);
  _fish->SetPosition(GeneralZundHelper::Parabola(leap.From, leap.To, leap.Height, along));
  _fish->LookAt(GeneralZundHelper::Parabola(leap.From, leap.To, leap.Height, along + LOOK_AHEAD));
  // Comes after LookAt, which sets the rotation anew, so the wriggle neither gets lost nor adds up
  // from step to step.
  _fish->SetLocalRotation(AroundAxis(wriggle, Axis::UP) * _fish->LocalRotation());
  SplashAtSurface();
}

void FishDeco::SplashAtSurface() {
  const float aboveWater = _fish->Position().y - GetNode()->Position().y;
  if (!LaunchVfx.empty() && !_launchVfxPlayed && aboveWater > 0) {
    _launchVfxPlayed = true;
    Splash(LaunchVfx);
  }
  // The fish also begins below the surface, so the landing waits for the launch; otherwise it
  // would splash at the first step.
  if (!LandVfx.empty() && _launchVfxPlayed && !_landVfxPlayed && aboveWater < 0) {
    _landVfxPlayed = true;
    Splash(LandVfx);
  }
}

void FishDeco::Splash(const std::string& effect) {
  const Vec3 fish = _fish->Position();
  const Ref<Node> splash = MainCanvas::Instance->Pool3D->Take(effect, GetNode());
  // Placed at the surface, since the fish may already be some way above or below it when the
  // crossing is noticed.
  splash->SetPosition({fish.x, GetNode()->Position().y, fish.z});
}

}  // namespace Zund

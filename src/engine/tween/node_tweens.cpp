/*
 * Builds the tweens that move, turn, scale, resize, punch and shake a node. Each one joins a
 * channel, a getter and setter pair, to the node in two closures: the runner calls Read to fetch
 * the start value and Write to show each step. Whole and OneAxis let the runner blend the value
 * itself, while Along lets it count from 0 to 1 and has a path function work out the value from
 * the start. The closures hold the node by reference, so they rely on the runner ending a tween
 * whose target is gone before it steps it.
 */
#include "engine/base/random.h"
#include "engine/scene/owner.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

// One of a node's vector properties.
struct Channel {
  // Plain function pointers, so the lambdas below capture nothing and a Channel can be copied into
  // closures that outlive the call.
  Vec3 (*Get)(const Node&);
  void (*Set)(Node&, Vec3);
};

constexpr Channel POSITION{[](const Node& node) { return node.Position(); },
                           [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Channel LOCAL_POSITION{[](const Node& node) { return node.LocalPosition(); },
                                 [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr Channel EULER{[](const Node& node) { return node.Euler(); },
                        [](Node& node, Vec3 value) { node.SetEuler(value); }};
constexpr Channel LOCAL_EULER{[](const Node& node) { return node.LocalEuler(); },
                              [](Node& node, Vec3 value) { node.SetLocalEuler(value); }};
constexpr Channel SCALE{[](const Node& node) { return node.LocalScale(); },
                        [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
// Two-component properties are padded with z = 0 so that they fit the Vec3 helpers; the setter
// drops z again.
constexpr Channel ANCHORED{[](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
                           [](Node& node, Vec3 value) { node.SetAnchoredPosition(Vec2(value)); }};
constexpr Channel SIZE_DELTA{[](const Node& node) { return Vec3(node.SizeDelta(), 0); },
                             [](Node& node, Vec3 value) { node.SetSizeDelta(Vec2(value)); }};

// Returns the state rather than a handle, so that Angles can still set a flag on it.
std::shared_ptr<Detail::TweenState> StartWhole(Owner& owner, Node& node, const Channel& channel, Vec3 to,
                                               float seconds) {
  const auto tween = TweenRunner::Current().Start(owner, node);
  tween->To = Detail::Pack(to);
  // A negative length becomes 0, which shows the end value in its first step.
  tween->Seconds = std::max(0.0f, seconds);
  tween->Read = [&node, get = channel.Get] { return Detail::Pack(get(node)); };
  tween->Write = [&node, set = channel.Set](const TweenValue& value) { set(node, Vec3(value)); };
  return tween;
}

Tween Whole(Owner& owner, Node& node, const Channel& channel, Vec3 to, float seconds) {
  return Tween(StartWhole(owner, node, channel, to, seconds));
}

Tween Angles(Owner& owner, Node& node, const Channel& channel, Vec3 to, float seconds, Turn turn) {
  const auto tween = StartWhole(owner, node, channel, to, seconds);
  // Prepare reads this flag once, when it fetches the start value, and ignores it if the tween is
  // Relative.
  tween->ShortestTurn = turn == Turn::Shortest;
  return Tween(tween);
}

Tween OneAxis(Owner& owner, Node& node, const Channel& channel, int axis, float to, float seconds) {
  return Detail::StartTween(
      owner, node, Detail::Pack(to), seconds,
      [&node, channel, axis] { return Detail::Pack(channel.Get(node)[axis]); },
      [&node, channel, axis](const TweenValue& value) {
        // Reads the whole vector afresh at each step and replaces one component, so MoveX and
        // MoveY can run together without undoing each other.
        Vec3 whole = channel.Get(node);
        whole[axis] = static_cast<float>(value.x);
        channel.Set(node, whole);
      });
}

// Sets the channel to `path(its value at the start, 0..1)`.
Tween Along(Owner& owner, Node& node, const Channel& channel, float seconds,
            std::function<Vec3(Vec3, float)> path) {
  // Shared by both closures: `begin` fills it when the tween starts and `show` reads it at each
  // step. A plain captured copy would leave `show` with its own unset value.
  const auto start = std::make_shared<Vec3>();
  const auto begin = [&node, channel, start] {
    *start = channel.Get(node);
    return Detail::Pack(0.0);
  };
  const auto show = [&node, channel, start, path = std::move(path)](const TweenValue& t) {
    channel.Set(node, path(*start, static_cast<float>(t.x)));
  };
  // Linear, because the paths shape their own timing. A later Eased call still replaces it.
  return Detail::StartTween(owner, node, Detail::Pack(1.0), seconds, begin, show).Eased(Ease::Linear);
}

// At least 2, since Swing divides by `count - 1`. 0.5 s at vibrato 10 gives 5 swings; 0.1 s would
// give 1 and is raised to 2.
int SwingCount(float seconds, int vibrato) {
  return std::max(2, TruncateToInt(seconds * static_cast<float>(vibrato)));
}

// Goes from rest through `count - 1` peaks and back to rest.
template <class Peak>
auto Swing(float t, int count, const Peak& peak) {
  // With count 5 the peaks are weighted 0, 1, 0.75, 0.5, 0.25, 0. At t = 0.5 the position is 2.5,
  // halfway in time from peak 2 to peak 3. The clamp matters because an overshooting ease or
  // Incremental loops can pass a `t` outside 0..1.
  const float position = Clamp01(t) * static_cast<float>(count);
  // At t = 1 the position equals `count`; staying on the last swing keeps `from + 1` within the
  // `count + 1` peaks.
  const int from = std::min(static_cast<int>(position), count - 1);
  const auto at = [&](int index) {
    const float left = index == 0 ? 0 : static_cast<float>(count - index) / static_cast<float>(count - 1);
    return peak(index) * left;
  };
  return Lerp(at(from), at(from + 1), Evaluate(Ease::OutQuad, position - static_cast<float>(from)));
}

Tween Punch(Owner& owner, Node& node, const Channel& channel, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
  // Captures by value, as the path runs long after this call has returned.
  return Along(owner, node, channel, seconds, [=](Vec3 start, float t) {
    return start + punch * PunchFactor(t, seconds, vibrato, elasticity);
  });
}

// Each swing heads back the way the last one came, turned by up to `randomness` degrees.
std::vector<Vec3> ShakeDirections(int count, float randomness) {
  std::vector<Vec3> directions{Normalized(Random::InsideUnitSphere())};
  // Makes `count + 1` directions, because Swing asks for the indices 0 to `count`.
  while (Count(directions) <= count) {
    const Vec3 back = -directions.back();
    // The cross product is perpendicular to `back`, so turning about it tilts `back` by exactly
    // `degrees`. If the two vectors are parallel it is zero and gives no axis, and the swing goes
    // straight back.
    const Vec3 side = glm::cross(back, Random::InsideUnitSphere());
    const float degrees = Random::Float(-randomness, randomness);
    directions.push_back(glm::length(side) > 0 ? AroundAxis(degrees, Normalized(side)) * back : back);
  }
  return directions;
}

Tween Shake(Owner& owner, Node& node, const Channel& channel, Vec3 strength, float seconds, int vibrato,
            float randomness) {
  // Count and peaks are fixed here, once, so each loop of the tween repeats the same shake.
  const int count = SwingCount(seconds, vibrato);
  std::vector<Vec3> peaks = ShakeDirections(count, randomness);
  // Scales each axis by itself: a strength of 0 on one axis keeps the node still along it.
  for (Vec3& peak : peaks) peak *= strength;
  return Along(owner, node, channel, seconds, [=](Vec3 start, float t) {
    return start + Swing(t, count, [&](int index) { return peaks[index]; });
  });
}

}  // namespace

// Odd peaks go the full way out and even ones to the other side by `elasticity`. With 5 swings and
// elasticity 1 the factor runs 0, 1, -0.75, 0.5, -0.25, 0; with elasticity 0 it never crosses
// rest.
float PunchFactor(float t, float seconds, int vibrato, float elasticity) {
  return Swing(t, SwingCount(seconds, vibrato),
               [=](int index) { return index % 2 ? 1 : -Clamp01(elasticity); });
}

Tween NodeTweens::Move(Vec3 to, float seconds) { return Whole(_owner, _node, POSITION, to, seconds); }

Tween NodeTweens::MoveX(float to, float seconds) { return OneAxis(_owner, _node, POSITION, 0, to, seconds); }

Tween NodeTweens::MoveY(float to, float seconds) { return OneAxis(_owner, _node, POSITION, 1, to, seconds); }

Tween NodeTweens::MoveZ(float to, float seconds) { return OneAxis(_owner, _node, POSITION, 2, to, seconds); }

Tween NodeTweens::Rotate(Vec3 degrees, float seconds, Turn turn) {
  return Angles(_owner, _node, EULER, degrees, seconds, turn);
}

Tween NodeTweens::LookAt(Vec3 point, float seconds) {
  return Along(_owner, _node, EULER, seconds,
               [&node = _node, point](Vec3 start, float t) {
                 // The starting angles stay fixed, but the direction is measured again from the
                 // node's present position, so it still ends up facing the point if the node moves
                 // meanwhile.
                 return ToEuler(Slerp(FromEuler(start), LookRotation(point - node.Position()), t));
               })
      .Eased(Ease::OutQuad);
}

Tween NodeTweens::Jump(Vec3 to, float height, int jumps, float seconds) {
  return Along(_owner, _node, POSITION, seconds, [=](Vec3 start, float t) {
    // Progress within the current jump. With 2 jumps, t = 0.25 gives 0.5, the top of the first
    // arc. Fewer than one jump counts as one.
    const float arc = Wrap(t * static_cast<float>(std::max(jumps, 1)), 1);
    // `4 * arc * (1 - arc)` is 1 at the middle of a jump and 0 at both ends, so `height` is the
    // true peak above the straight line.
    return Lerp(start, to, t) + Axis::UP * (4 * height * arc * (1 - arc));
  });
}

Tween NodeTweens::LocalMove(Vec3 to, float seconds) {
  return Whole(_owner, _node, LOCAL_POSITION, to, seconds);
}

Tween NodeTweens::LocalMoveX(float to, float seconds) {
  return OneAxis(_owner, _node, LOCAL_POSITION, 0, to, seconds);
}

Tween NodeTweens::LocalMoveY(float to, float seconds) {
  return OneAxis(_owner, _node, LOCAL_POSITION, 1, to, seconds);
}

Tween NodeTweens::LocalMoveZ(float to, float seconds) {
  return OneAxis(_owner, _node, LOCAL_POSITION, 2, to, seconds);
}

Tween NodeTweens::LocalRotate(Vec3 degrees, float seconds, Turn turn) {
  return Angles(_owner, _node, LOCAL_EULER, degrees, seconds, turn);
}

Tween NodeTweens::Scale(Vec3 to, float seconds) { return Whole(_owner, _node, SCALE, to, seconds); }

Tween NodeTweens::ScaleX(float to, float seconds) { return OneAxis(_owner, _node, SCALE, 0, to, seconds); }

Tween NodeTweens::ScaleY(float to, float seconds) { return OneAxis(_owner, _node, SCALE, 1, to, seconds); }

Tween NodeTweens::AnchoredMove(Vec2 to, float seconds) {
  return Whole(_owner, _node, ANCHORED, {to, 0}, seconds);
}

Tween NodeTweens::AnchoredMoveX(float to, float seconds) {
  return OneAxis(_owner, _node, ANCHORED, 0, to, seconds);
}

Tween NodeTweens::AnchoredMoveY(float to, float seconds) {
  return OneAxis(_owner, _node, ANCHORED, 1, to, seconds);
}

Tween NodeTweens::SizeDelta(Vec2 to, float seconds) {
  return Whole(_owner, _node, SIZE_DELTA, {to, 0}, seconds);
}

// Each step writes the start value plus an offset, so another tween on the local position is
// overwritten meanwhile. Being local, the punch goes along with a moving parent.
Tween NodeTweens::PunchPosition(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(_owner, _node, LOCAL_POSITION, punch, seconds, vibrato, elasticity);
}

Tween NodeTweens::PunchRotation(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(_owner, _node, LOCAL_EULER, punch, seconds, vibrato, elasticity);
}

Tween NodeTweens::PunchScale(Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(_owner, _node, SCALE, punch, seconds, vibrato, elasticity);
}

Tween NodeTweens::ShakePosition(Vec3 strength, float seconds, int vibrato, float randomness) {
  return Shake(_owner, _node, LOCAL_POSITION, strength, seconds, vibrato, randomness);
}

Tween NodeTweens::ShakeRotation(Vec3 strength, float seconds, int vibrato, float randomness) {
  return Shake(_owner, _node, LOCAL_EULER, strength, seconds, vibrato, randomness);
}

// The peaks differ from axis to axis, so the node's proportions change while it shakes.
Tween NodeTweens::ShakeScale(Vec3 strength, float seconds, int vibrato, float randomness) {
  return Shake(_owner, _node, SCALE, strength, seconds, vibrato, randomness);
}

}  // namespace Engine

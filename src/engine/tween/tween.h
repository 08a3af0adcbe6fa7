#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

class Owner;
using TweenValue = glm::dvec4;

enum class LoopMode { Restart, Yoyo, Incremental };
inline constexpr int FOREVER = -1;

namespace Detail {
struct TweenState;
}

// A running animation of one value, made by Owner::Animate. It takes its first step in the next tween
// pass, reading its start value when its delay is over. It goes on when its node is deactivated, and ends
// silently with its owner or its target.
//
// The handle is true while the tween lives and may be dropped or awaited; all calls on an ended or empty
// one do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

  // Settings, given right after it is made. The default ease is OutQuad.
  Tween& Eased(Ease ease, float overshoot = DEFAULT_OVERSHOOT);
  Tween& Eased(const Curve& curve);
  Tween& Delay(float seconds);
  // The end value is an offset from the start value.
  Tween& Relative();
  // Jumps to the end value now and runs back to the present one.
  Tween& Reversed();
  // `count` plays in all, or FOREVER.
  Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
  // Ignores the time scale.
  Tween& Unscaled(bool unscaled = true);
  Tween& Id(std::string_view id);
  // Ends silently when that node is inactive.
  Tween& WhileActive(Ref<Node> node);

  // Callbacks; a second call replaces the first.
  Tween& OnStart(Action action);
  Tween& OnUpdate(Action action);
  Tween& OnLoopComplete(Action action);
  Tween& OnComplete(Action action);

  // Ends it where it stands, with no callback.
  void Kill();
  // Jumps to the end and calls back. An endless tween is left alone.
  void Complete();
  void Pause();
  void Resume();
  void SetSpeed(float factor);

  explicit operator bool() const;
  // Of all its loops, without the delay.
  float Duration() const;
  float Elapsed() const;
  // Waits until it has completed or was killed.
  Wait operator co_await() const;

 protected:
  friend class Sequence;
  std::weak_ptr<Detail::TweenState> _state;
};

// Tweens, pauses and calls on one timeline, made by Owner::AnimateSequence. It takes over the tweens it
// is given, which then follow its clock. Its own ease is Linear.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence& Append(const Tween& tween);
  // Starts together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
  Sequence& InsertCallback(float atSeconds, Action action);
};

// Acting on tweens without their handles.
namespace Tweens {

// Those of one node or component: `Animate(image).Fade` belongs to the image, `.Scale` to its node.
void Kill(const Entity* target);
void Complete(const Entity* target);
bool IsAnimating(const Entity* target);
template <class T>
void Kill(const Ref<T>& target) {
  Kill(target.Get());
}
template <class T>
void Complete(const Ref<T>& target) {
  Complete(target.Get());
}

void KillById(std::string_view id);
void CompleteById(std::string_view id);
int RunningCount();

}  // namespace Tweens

namespace Detail {

Tween StartTween(Owner& owner, const Entity& target, const TweenValue& to, float seconds,
                 std::function<TweenValue()> read, std::function<void(const TweenValue&)> write);

inline TweenValue Pack(double value) { return {value, 0, 0, 0}; }
inline TweenValue Pack(Vec2 value) { return {value.x, value.y, 0, 0}; }
inline TweenValue Pack(Vec3 value) { return {value.x, value.y, value.z, 0}; }
inline TweenValue Pack(Vec4 value) { return {value.x, value.y, value.z, value.w}; }
inline TweenValue Pack(Color value) { return {value.R, value.G, value.B, value.A}; }

template <class T>
T Unpack(const TweenValue& value) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::llround(value.x));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(value.x);
  } else if constexpr (std::is_same_v<T, Color>) {
    const Vec4 channels(value);
    return Color{channels.x, channels.y, channels.z, channels.w};
  } else {
    return T(value);
  }
}

}  // namespace Detail

// How a rotation reaches its angles: each by the shorter way, or through all the degrees given.
enum class Turn { Shortest, Full };

// The shorthands that move a node.
class NodeTweens {
 public:
  NodeTweens(Owner& owner, Node& node) : _owner(owner), _node(node) {}

  // In the world
  Tween Move(Vec3 to, float seconds);
  Tween MoveX(float to, float seconds);
  Tween MoveY(float to, float seconds);
  Tween MoveZ(float to, float seconds);
  Tween Rotate(Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
  Tween LookAt(Vec3 point, float seconds);
  // Travels to `to` in `jumps` arcs of that height.
  Tween Jump(Vec3 to, float height, int jumps, float seconds);

  // Relative to the parent
  Tween LocalMove(Vec3 to, float seconds);
  Tween LocalMoveX(float to, float seconds);
  Tween LocalMoveY(float to, float seconds);
  Tween LocalMoveZ(float to, float seconds);
  Tween LocalRotate(Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
  Tween Scale(Vec3 to, float seconds);
  Tween Scale(float to, float seconds) { return Scale(Vec3(to), seconds); }
  Tween ScaleX(float to, float seconds);
  Tween ScaleY(float to, float seconds);

  // The rect
  Tween AnchoredMove(Vec2 to, float seconds);
  Tween AnchoredMoveX(float to, float seconds);
  Tween AnchoredMoveY(float to, float seconds);
  Tween SizeDelta(Vec2 to, float seconds);

  // Swings out by `punch` and dies down to where it began. `vibrato` is swings a second; `elasticity`
  // (0..1) is how far the swings reach to the other side.
  Tween PunchPosition(Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchScale(Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
  // Jitters by up to `strength` and dies down to where it began. Each swing heads back the way the last one
  // came, turned by up to `randomness` degrees.
  Tween ShakePosition(Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
  Tween ShakeRotation(Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
  Tween ShakeScale(Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

 protected:
  Owner& _owner;

 private:
  Node& _node;
};

// How far out a punch is at `t` (0..1), as a factor of its strength: for punching other values.
float PunchFactor(float t, float seconds, int vibrato = 10, float elasticity = 1);

// The shorthands for a node or component: those of its node, and those that its own properties allow.
template <class T>
class TweenTarget : public NodeTweens {
 public:
  TweenTarget(Owner& owner, T& target) : NodeTweens(owner, NodeOf(target)), _target(target) {}

  Tween Fade(float to, float seconds) { return Property(&T::Alpha, &T::SetAlpha, to, seconds); }
  Tween Tint(Color to, float seconds) { return Property(&T::GetColor, &T::SetColor, to, seconds); }
  Tween Fill(float to, float seconds) { return Property(&T::FillAmount, &T::SetFillAmount, to, seconds); }

  // Any property: `Animate(camera).Property(&Camera::FieldOfView, &Camera::SetFieldOfView, 40.0f, 1)`.
  template <class Getter, class Setter, class V>
  Tween Property(Getter get, Setter set, V to, float seconds) {
    T* target = &_target;
    return Detail::StartTween(
        _owner, _target, Detail::Pack(to), seconds, [=] { return Detail::Pack((target->*get)()); },
        [=](const TweenValue& value) { (target->*set)(Detail::Unpack<V>(value)); });
  }

 private:
  static Node& NodeOf(T& target) {
    if constexpr (std::is_same_v<T, Node>) {
      return target;
    } else {
      return *target.GetNode();
    }
  }

  T& _target;
};

}  // namespace Engine

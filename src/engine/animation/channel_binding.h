#pragma once

#include "engine/animation/animation.h"

namespace Engine {

// A channel of an animation, tied to the node or component that it changes in one tree.
class ChannelBinding {
 public:
  // Throws DataError when the tree has no such node, component or field.
  ChannelBinding(const Animation::Channel& channel, Node& root);

  // From Take to Release the channel belongs to the animation; Release puts back what Take found.
  bool IsTaken() const { return _taken; }
  void Take();
  void Release();
  const Animation::Sample& Rest() const { return _rest; }

  // Makes what it shows now the value that Show fades from.
  void BeginFade() { _fadeFrom = _shown; }
  void Show(const Animation::Sample& target, float weight);

 private:
  Animation::Sample Read() const;
  void Write(const Animation::Sample& sample);

  const Animation::Channel* _channel;
  Ref<Node> _node;
  Ref<Component> _component;
  const TypeDescription* _description = nullptr;
  bool _taken = false;
  Vec3 _restPosition{0};
  Quat _restRotation = NO_ROTATION;
  Animation::Sample _rest;
  Animation::Sample _shown;
  Animation::Sample _fadeFrom;
};

}  // namespace Engine

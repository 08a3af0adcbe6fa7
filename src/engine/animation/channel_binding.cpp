/*
 * Reads and writes one animated property of a node or component, and remembers the value to return
 * to. Take stores that rest value, Show writes a target or a blend towards it, and Release writes
 * the rest value back. Fades run from _fadeFrom, which BeginFade copies from what was shown last.
 */
#include "engine/animation/channel_binding.h"

namespace Engine {
namespace {

using Kind = Animation::Channel::Kind;

Animation::Sample SampleOf(Vec3 numbers) { return {Vec4(numbers, 0), 3, {}}; }

// Measured from the anchors, so that it holds while the parent changes size.
Vec3 PlaceOf(const Node& node) { return {node.AnchoredPosition(), node.LocalPosition().z}; }

void SetPlace(Node& node, Vec3 place) {
  node.SetLocalPosition(node.LocalPosition() + Vec3(0, 0, place.z - node.LocalPosition().z));
  node.SetAnchoredPosition(Vec2(place));
}

}  // namespace

ChannelBinding::ChannelBinding(const Animation::Channel& channel, Node& root)
    : _channel(&channel),
      _node(channel.NodePath.empty() ? Ref<Node>(&root) : root.FindDeep(channel.NodePath)) {
  if (!_node)
    throw DataError(fmt::format("track '{}': there is no such node below {}", channel.Name, root.Path()));
  if (channel.What != Kind::Field) return;

  for (const auto& held : _node->RawComponents()) {
    Component& component = *held;
    const RegisteredType* type = TypeRegistry::Find(typeid(component));
    if (!type || type->Name != channel.ComponentName) continue;
    // The search goes on after a match, so among several components of this type the last is used.
    _component = &component;
    _description = &type->Description();
  }
  // The cast to void gives the address of the complete object, not that of its Component base. A
  // field that reads as null is refused like a missing one.
  if (!_component || _description->GetField(channel.FieldName, dynamic_cast<void*>(&*_component)).IsNull()) {
    throw DataError(
        fmt::format("track '{}': {} has no such component or field", channel.Name, _node->Path()));
  }
}

void ChannelBinding::Take() {
  // A channel that passes from one state to the next keeps its first rest value, not a pose from
  // the middle of a clip.
  if (_taken || !_node) return;
  _taken = true;
  _restPosition = PlaceOf(*_node);
  _restRotation = _node->LocalRotation();
  // Comes after the position is stored, because Read returns it for At.
  _rest = _shown = _fadeFrom = Read();
}

void ChannelBinding::Release() {
  // Does nothing unless taken, so a caller may release all its bindings alike.
  if (!std::exchange(_taken, false)) return;
  Write(_rest);
}

void ChannelBinding::Show(const Animation::Sample& target, float weight) {
  if (_channel->What == Kind::Turn && weight < 1) {
    // Fades go the short way round, even out of a clip that has spun.
    _fadeFrom.Numbers -= glm::round((_fadeFrom.Numbers - target.Numbers) / 360.0f) * 360.0f;
  }
  // A target without numbers shows at once, whatever the weight.
  _shown = weight >= 1 || target.Count == 0 ? target : _fadeFrom.BlendedTo(target, weight);
  Write(_shown);
}

Animation::Sample ChannelBinding::Read() const {
  switch (_channel->What) {
    case Kind::At:
      return SampleOf(_restPosition);
    case Kind::Offset:
    case Kind::Turn:
      // Offset and Turn are relative to the stored place and rotation, so their rest is zero. With
      // a rest x of 10, an offset of 5 writes 15, and releasing writes 10 again.
      return SampleOf(Vec3(0));
    case Kind::Scale:
      return SampleOf(_node->LocalScale());
    case Kind::Size:
      return SampleOf({_node->SizeDelta(), 0});
    case Kind::Active:
      return Animation::Sample::Of(_node->IsActiveSelf());
    case Kind::Field:
      if (!_component) return {};
      return Animation::Sample::Of(
          _description->GetField(_channel->FieldName, dynamic_cast<void*>(&*_component)));
  }
  return {};
}

void ChannelBinding::Write(const Animation::Sample& sample) {
  if (!_node) return;
  const Vec3 numbers(sample.Numbers);
  switch (_channel->What) {
    case Kind::At:
      return SetPlace(*_node, numbers);
    case Kind::Offset:
      return SetPlace(*_node, _restPosition + numbers);
    case Kind::Turn:
      return _node->SetLocalRotation(_restRotation * FromEuler(numbers));
    case Kind::Scale:
      return _node->SetLocalScale(numbers);
    case Kind::Size:
      return _node->SetSizeDelta(Vec2(numbers));
    case Kind::Active:
      // Active samples are made from a bool, so the value is in Other, not in Numbers.
      return _node->SetActive(sample.Other.AsBool());
    case Kind::Field:
      if (!_component) return;
      Reader reader(Reader::Mode::Authored);
      _description->SetField(_channel->FieldName, sample.ToValue(), dynamic_cast<void*>(&*_component),
                             reader);
  }
}

}  // namespace Engine

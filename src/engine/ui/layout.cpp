/*
 * Keeps automatic layouts up to date: a change queues the outermost group it belongs to, and Flush
 * later measures and applies each queued tree, first across and then up. Measuring runs from the
 * children upwards, so a group can reckon with what they ask for; applying runs downwards, so a
 * child works within the rect it was given. The queue, the roots now running and the count sit in
 * one Rebuilds object that the Layout functions share. LayoutElement and SizeFitter call
 * MarkForRebuild whenever they change.
 */
#include "engine/ui/layout.h"

#include "engine/scene/application.h"

namespace Engine {
namespace {

class Rebuilds final : public Owner {
 public:
  Rebuilds() { Listen(Application::Current().On(FramePhase::Layout), &Layout::Flush); }

  std::vector<Ref<Node>> Waiting;
  // The roots being rebuilt now. A resize that a rebuild causes within its own tree finds its root
  // here and is not queued again.
  std::vector<Ref<Node>> Running;
  int Count = 0;
};

template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit visit) {
  // The cast starts from the component because T may be an interface, such as LayoutSource, that
  // does not derive from Component.
  for (const std::unique_ptr<Component>& component : node.RawComponents()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
  }
}

// With groupsOnly, fitters do not count: they size their own node and so do not tie its children
// into a layout.
bool HasController(const Node& node, bool groupsOnly) {
  bool found = false;
  ForEachEnabled<LayoutController>(
      node, [&](LayoutController& controller) { found |= !groupsOnly || !controller.SizesOwnNode(); });
  return found;
}

// A node without a controller is still measured itself, but nothing below it is.
void Measure(const Node& node, int axis) {
  if (HasController(node, false)) {
    for (const std::unique_ptr<Node>& child : node.RawChildren()) Measure(*child, axis);
  }
  ForEachEnabled<LayoutSource>(node, [axis](LayoutSource& source) { source.MeasureLayout(axis); });
}

void Apply(const Node& node, int axis) {
  // A layout below a plain node is not reached from here; it is a root of its own.
  if (!HasController(node, false)) return;
  // Fitters come first, so that the node's groups share out the size it ends up with.
  for (bool fitters : {true, false}) {
    ForEachEnabled<LayoutController>(node, [&](LayoutController& controller) {
      if (controller.SizesOwnNode() == fitters) controller.ApplyLayout(axis);
    });
  }
  for (const Ref<Node>& child : node.Children()) Apply(*child, axis);
}

// The outermost node of the unbroken line of groups above this one.
Node& LayoutRootOf(Node& node) {
  Node* root = &node;
  while (root->RawParent() && HasController(*root->RawParent(), true)) root = root->RawParent();
  return *root;
}

// Keeps the largest opinion of the highest priority.
struct Opinion {
  // Offers of 50 at priority 0, then 30 and 40 at priority 1, leave 40; a later 90 at priority 0
  // changes nothing.
  void Offer(float size, int priority) {
    if (size < 0 || priority < Priority) return;
    Size = priority > Priority ? size : std::max(Size, size);
    Priority = priority;
  }

  float Size = 0;
  int Priority = std::numeric_limits<int>::min();
};

}  // namespace

// The three sizes are settled separately, so an element that sets only a preferred width leaves
// the minimum to the label beside it. If that minimum is 80 and the element prefers 50, Preferred
// comes out as 80.
LayoutSizes Layout::SizesOf(const Node& node, int axis) {
  Opinion min, preferred, flexible;
  ForEachEnabled<LayoutSource>(node, [&](LayoutSource& source) {
    const LayoutSizes sizes = source.GetLayoutSizes(axis);
    min.Offer(sizes.Min, source.LayoutPriority());
    preferred.Offer(sizes.Preferred, source.LayoutPriority());
    flexible.Offer(sizes.Flexible, source.LayoutPriority());
  });
  return {min.Size, std::max(min.Size, preferred.Size), flexible.Size};
}

bool Layout::IsIgnored(const Node& node) {
  std::optional<bool> ignored;
  ForEachEnabled<LayoutElement>(
      node, [&](LayoutElement& element) { ignored = ignored.value_or(true) && element.IgnoresLayout(); });
  return ignored.value_or(false);
}

void Layout::PlaceFromEdge(Node& node, int axis, float inset, float size) {
  Vec2 min = node.AnchorMin(), max = node.AnchorMax(), sizeDelta = node.SizeDelta(),
       position = node.AnchoredPosition();
  // The axis number doubles as the anchor: 0 is the left edge and 1 the top. As both anchors meet
  // there, the size delta is the whole size.
  min[axis] = max[axis] = static_cast<float>(axis);
  sizeDelta[axis] = size;
  // This places the pivot. An inset of 10 and a size of 100 with a central pivot give 60 across,
  // and -60 on the other axis, where down is negative.
  position[axis] = axis == 0 ? inset + size * node.Pivot().x : -inset - size * (1 - node.Pivot().y);
  node.SetAnchors(min, max);
  node.SetSizeDelta(sizeDelta);
  node.SetAnchoredPosition(position);
}

void Layout::RebuildNow(Node& root) {
  Rebuilds& rebuilds = LaunchState<Rebuilds>();
  ++rebuilds.Count;
  RemoveFirst(rebuilds.Waiting, &root);
  rebuilds.Running.emplace_back(&root);
  // Catching errors here lets the root leave Running even after a failure; otherwise it could
  // never be queued again.
  Log::Catching([&] {
    // Widths are applied before heights are measured, because the height of a wrapped text depends
    // on its width.
    for (int axis : {0, 1}) {
      Measure(root, axis);
      Apply(root, axis);
    }
  });
  rebuilds.Running.pop_back();
}

void Layout::MarkForRebuild(Node& node) {
  Node& root = LayoutRootOf(node);
  if (!HasController(root, false)) return;
  Rebuilds& rebuilds = LaunchState<Rebuilds>();
  if (!Contains(rebuilds.Running, &root) && !Contains(rebuilds.Waiting, &root))
    rebuilds.Waiting.emplace_back(&root);
}

void Layout::Flush() {
  // A rebuild may resize a layout nested below a plain node; the bound keeps two that disagree from looping.
  constexpr int MOST_ROUNDS = 8;
  Rebuilds& rebuilds = LaunchState<Rebuilds>();
  for (int round = 0; round < MOST_ROUNDS && !rebuilds.Waiting.empty(); ++round) {
    // The queue is emptied before the loop, so roots marked meanwhile wait for the next round and
    // the list being walked does not change. A root may have gone since it was queued, hence the
    // test.
    for (const Ref<Node>& root : std::exchange(rebuilds.Waiting, {})) {
      if (root) RebuildNow(*root);
    }
  }
}

int Layout::RebuildCount() { return LaunchState<Rebuilds>().Count; }

REGISTER_TYPE(LayoutElement);

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Optional("ignore", &LayoutElement::_ignore)
      .Optional("minWidth", &LayoutElement::_minWidth)
      .Optional("preferredWidth", &LayoutElement::_preferredWidth)
      .Optional("flexibleWidth", &LayoutElement::_flexibleWidth)
      .Optional("minHeight", &LayoutElement::_minHeight)
      .Optional("preferredHeight", &LayoutElement::_preferredHeight)
      .Optional("flexibleHeight", &LayoutElement::_flexibleHeight);
}

void LayoutElement::SetPreferredWidth(float width) {
  // Only a real change costs a rebuild. A negative width withdraws the element's opinion.
  if (std::exchange(_preferredWidth, width) != width) Layout::MarkForRebuild(*GetNode());
}

void LayoutElement::SetPreferredHeight(float height) {
  if (std::exchange(_preferredHeight, height) != height) Layout::MarkForRebuild(*GetNode());
}

void LayoutElement::SetIgnoresLayout(bool ignore) {
  if (std::exchange(_ignore, ignore) != ignore) Layout::MarkForRebuild(*GetNode());
}

LayoutSizes LayoutElement::GetLayoutSizes(int axis) {
  if (axis == 0) return {_minWidth, _preferredWidth, _flexibleWidth};
  return {_minHeight, _preferredHeight, _flexibleHeight};
}

void LayoutElement::OnEnable() { Layout::MarkForRebuild(*GetNode()); }
void LayoutElement::OnDisable() { Layout::MarkForRebuild(*GetNode()); }

REGISTER_TYPE(SizeFitter);

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
  fields.Optional("horizontal", &SizeFitter::_horizontal).Optional("vertical", &SizeFitter::_vertical);
}

void SizeFitter::SetHorizontalFit(FitMode mode) {
  _horizontal = mode;
  Layout::MarkForRebuild(*GetNode());
}

void SizeFitter::SetVerticalFit(FitMode mode) {
  _vertical = mode;
  Layout::MarkForRebuild(*GetNode());
}

void SizeFitter::ApplyLayout(int axis) {
  const FitMode mode = axis == 0 ? _horizontal : _vertical;
  if (mode == FitMode::None) return;
  const LayoutSizes sizes = Layout::SizesOf(*GetNode(), axis);
  Vec2 size = GetNode()->Size();
  // Only this axis is replaced; the other keeps the size it has.
  size[axis] = mode == FitMode::Min ? sizes.Min : sizes.Preferred;
  GetNode()->SetSize(size);
}

void SizeFitter::OnEnable() { Layout::MarkForRebuild(*GetNode()); }
void SizeFitter::OnSizeChanged() { Layout::MarkForRebuild(*GetNode()); }

}  // namespace Engine

/*
 * Gives the layout groups their common ground: the list of children that take part, the sizes
 * asked for, and the sums for padding and alignment. Enabling starts a routine that rebuilds at
 * the end of the frame and once more in the next. Measuring fills the child list and the totals,
 * which the subclasses read when they arrange. Axis 0 has to be measured before axis 1, as only
 * axis 0 renews the list.
 */
#include "sdk/core/layout/layout_group.h"

namespace KolbrinSdk {
namespace {

constexpr int ALIGNMENTS_PER_ROW = 3;

Vec4 GetPadding(const LayoutGroup& group) {
  return Vec4(group.padding.left, group.padding.top, group.padding.right, group.padding.bottom);
}

void SetPadding(LayoutGroup& group, Vec4 sides) {
  // The sides are held as whole numbers, so fractions are rounded.
  group.padding = {RoundToInt(sides[0]), RoundToInt(sides[1]), RoundToInt(sides[2]), RoundToInt(sides[3])};
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Property("padding", &GetPadding, &SetPadding)
      .Optional("childAlignment", &LayoutGroup::childAlignment)
      .Action("Rebuild", &LayoutGroup::Rebuild);
}

void LayoutGroup::OnEnable() { Start(RebuildNextFrame()); }

Routine LayoutGroup::RebuildNextFrame() {
  // Also before this frame is drawn, or the children would show in a heap for that one frame.
  co_await EndOfFrame();
  Rebuild();
  co_await NextFrame();
  Rebuild();
}

void LayoutGroup::Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*GetNode()); }

// Looks only at the direct parent; a group further up does not change the answer.
bool LayoutGroup::isRootLayoutGroup() const {
  const Ref<Node> parent = GetNode()->Parent();
  return !parent || !parent->Get<LayoutGroup>();
}

void LayoutGroup::MeasureLayout(int axis) {
  // The list is gathered once and used for both axes, so width and height are measured for the
  // same children.
  if (axis == 0) {
    _rectChildren.clear();
    for (const auto& child : GetNode()->RawChildren()) {
      const bool takesPart = child->IsActiveInHierarchy() && !child->IsBeingDestroyed();
      if (takesPart && !Layout::IsIgnored(*child)) _rectChildren.emplace_back(child.get());
    }
  }
  _totals[axis] = CalculateLayoutInput(axis);
}

float LayoutGroup::LeadingPadding(int axis) const {
  return static_cast<float>(axis == 0 ? padding.left : padding.top);
}

float LayoutGroup::CombinedPadding(int axis) const {
  return static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int position = static_cast<int>(childAlignment);
  // Relies on the order of the enum, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across
  // and 5 / 3 = 1 gives 0.5 down.
  return 0.5f * static_cast<float>(axis == 0 ? position % ALIGNMENTS_PER_ROW : position / ALIGNMENTS_PER_ROW);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  // A size of 400 with 10 of padding on each side and 180 required leaves 200, so centred content
  // starts at 10 + 100 = 110. When the content is too large this is negative, and centred content
  // sticks out equally on both sides of the padded area.
  const float spare = SizeOn(axis) - requiredSpaceWithoutPadding - CombinedPadding(axis);
  return LeadingPadding(axis) + spare * GetAlignmentOnAxis(axis);
}

}  // namespace KolbrinSdk

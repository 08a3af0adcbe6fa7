/*
 * Lines children up along one axis and fits each of them to the inner room on the other. Measuring
 * adds the children's sizes along the main axis and takes the largest across it; arranging then
 * divides the size the group really has. Both read a child through GetChildSizes, so they work
 * from the same rules. PlaceAlong relies on the stored totals, so an axis must be measured before
 * it is arranged.
 */
#include "sdk/core/layout/horizontal_or_vertical_layout_group.h"

namespace KolbrinSdk {

REGISTER_TYPE(HorizontalLayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields) {
  using Group = HorizontalOrVerticalLayoutGroup;
  fields.Base<LayoutGroup>()
      .Optional("spacing", &Group::spacing)
      .Optional("childForceExpandWidth", &Group::childForceExpandWidth)
      .Optional("childForceExpandHeight", &Group::childForceExpandHeight)
      .Optional("childControlWidth", &Group::childControlWidth)
      .Optional("childControlHeight", &Group::childControlHeight);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const Node& child, int axis) const {
  const float own = child.Size()[axis];
  // A child whose size is not controlled reports its present size as both minimum and preferred,
  // so its slot is not made smaller than that.
  LayoutSizes sizes = ControlsSize(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{own, own, 0};
  // Raises a share below 1 to 1 and leaves a larger one alone. This widens the slot even of a
  // child that keeps its own size.
  if (axis == 0 ? childForceExpandWidth : childForceExpandHeight)
    sizes.Flexible = std::max(sizes.Flexible, 1.0f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) const {
  const bool along = axis == _mainAxis;
  const auto combine = [along](float total, float size) {
    return along ? total + size : std::max(total, size);
  };
  LayoutSizes total{0, 0, 0};
  for (const Ref<Node>& child : rectChildren()) {
    const LayoutSizes sizes = GetChildSizes(*child, axis);
    total = {combine(total.Min, sizes.Min), combine(total.Preferred, sizes.Preferred),
             combine(total.Flexible, sizes.Flexible)};
  }
  // Gaps lie only between children, so there are none across the axis or in an empty group.
  const int gaps = along ? std::max(Count(rectChildren()) - 1, 0) : 0;
  const float fixed = CombinedPadding(axis) + spacing * static_cast<float>(gaps);
  // Keeps the preferred total from falling below the minimum when children prefer less than their
  // minimum.
  return {total.Min + fixed, std::max(total.Min, total.Preferred) + fixed, total.Flexible};
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(int axis) {
  if (axis == _mainAxis) return PlaceAlong(axis);
  PlaceAcross(axis);
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis) {
  const float innerSize = SizeOn(axis) - CombinedPadding(axis);
  for (const Ref<Node>& child : rectChildren()) {
    const LayoutSizes sizes = GetChildSizes(*child, axis);
    const float largest = sizes.Flexible > 0 ? SizeOn(axis) : sizes.Preferred;
    // With a minimum of 50 and a preferred size of 120, an inner room of 200 gives 120, or 200 if
    // the child is flexible. A room of 30 gives 50, and the child sticks out.
    const float required = innerSize < sizes.Min ? sizes.Min : std::min(innerSize, largest);
    PlaceInSlot(*child, axis, GetStartOffset(axis, required), required);
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis) {
  const LayoutSizes total = GetLayoutSizes(axis);
  // The preferred total already contains padding and gaps. A size of 400 against a total of 300
  // leaves 100, which two children with a share of 1 split into 50 each.
  const float spare = std::max(SizeOn(axis) - total.Preferred, 0.0f);
  const float sharePerFlexible = total.Flexible > 0 ? spare / total.Flexible : 0;
  // When room is short, children shrink by the same fraction of their own range: a size of 200
  // between totals of 100 and 300 gives 0.5, so a child of 40 to 80 gets 60.
  const float minToPreferred = InverseLerp(total.Min, total.Preferred, SizeOn(axis));

  float position = LeadingPadding(axis);
  // Alignment moves the row only when no child is flexible; otherwise the children use up the
  // spare room.
  if (total.Flexible == 0) position += spare * GetAlignmentOnAxis(axis);
  for (const Ref<Node>& child : rectChildren()) {
    const LayoutSizes sizes = GetChildSizes(*child, axis);
    const float size = Lerp(sizes.Min, sizes.Preferred, minToPreferred) + sizes.Flexible * sharePerFlexible;
    PlaceInSlot(*child, axis, position, size);
    position += size + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceInSlot(Node& child, int axis, float start, float slotSize) const {
  // A child that keeps its size is aligned inside its slot: 60 in a slot of 100 starts 20 further
  // in when centred.
  const float size = ControlsSize(axis) ? slotSize : child.Size()[axis];
  Layout::PlaceFromEdge(child, axis, start + (slotSize - size) * GetAlignmentOnAxis(axis), size);
}

}  // namespace KolbrinSdk

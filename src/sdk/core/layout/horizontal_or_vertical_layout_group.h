#pragma once

#include "sdk/core/layout/layout_group.h"

namespace KolbrinSdk {

// A row or a column. Unless told otherwise it sets its children's sizes and shares all spare room among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields);

  float spacing = 0;
  // Gives every child a share of the spare room.
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  // Sizes the children by what they ask for; without it they keep the size they have.
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _mainAxis(isVertical ? 1 : 0) {}

 private:
  LayoutSizes CalculateLayoutInput(int axis) const override;
  void ApplyLayout(int axis) override;
  void PlaceAlong(int axis);
  void PlaceAcross(int axis);
  void PlaceInSlot(Node& child, int axis, float start, float slotSize) const;
  LayoutSizes GetChildSizes(const Node& child, int axis) const;
  bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }

  int _mainAxis;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace KolbrinSdk

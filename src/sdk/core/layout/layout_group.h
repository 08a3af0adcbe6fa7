#pragma once

#include "engine/ui/layout.h"
#include "sdk/sdk.h"

namespace KolbrinSdk {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// In content: one number, or [left, top, right, bottom].
struct Padding {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class LayoutRebuilder {
 public:
  // Measures and arranges a node's tree now.
  static void ForceRebuildLayoutImmediate(Node& layoutRoot) { Layout::RebuildNow(layoutRoot); }
};

// Arranges the active children of its node. Axis 0 runs from the left edge and axis 1 from the top.
//
// It never asks for a layout pass: it arranges them in the frame after it is enabled, and when Rebuild is
// called. Whoever changes the children or a setting calls Rebuild.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  void Rebuild();
  bool isRootLayoutGroup() const;
  // Those that took part in the last pass.
  const std::vector<Ref<Node>>& rectChildren() const { return _rectChildren; }

  // What it asks for, as of the last pass
  LayoutSizes GetLayoutSizes(int axis) override { return _totals[axis]; }
  float GetTotalMinSize(int axis) const { return _totals[axis].Min; }
  float GetTotalPreferredSize(int axis) const { return _totals[axis].Preferred; }
  float GetTotalFlexibleSize(int axis) const { return _totals[axis].Flexible; }

  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;

 protected:
  void OnEnable() override;
  virtual LayoutSizes CalculateLayoutInput(int axis) const = 0;

  float SizeOn(int axis) const { return GetNode()->Size()[axis]; }
  float LeadingPadding(int axis) const;
  float CombinedPadding(int axis) const;
  // 0, 0.5 or 1.
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;

 private:
  void MeasureLayout(int axis) override;
  Routine RebuildNextFrame();

  std::array<LayoutSizes, 2> _totals{{{0, 0, 0}, {0, 0, 0}}};
  std::vector<Ref<Node>> _rectChildren;
};

}  // namespace KolbrinSdk

#pragma once

#include "engine/core.h"

namespace Engine {

// What something asks for along one axis (0 is across, 1 is up). A negative value has no opinion.
struct LayoutSizes {
  float Min = -1;
  float Preferred = -1;
  float Flexible = -1;
};

// A component that tells layouts how large its node would like to be.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;

  // Called for axis 0 and later for axis 1 of a rebuild, after the node's children.
  virtual void MeasureLayout(int /*axis*/) {}
  virtual LayoutSizes GetLayoutSizes(int axis) = 0;
  // Of a node's sources with an opinion, those of the highest priority count, and of them the largest.
  virtual int LayoutPriority() const { return 0; }
};

// A component that sets rects: its children's (a group) or its own node's (a fitter).
class LayoutController {
 public:
  virtual ~LayoutController() = default;

  // Called once the axis is measured: a node's fitters, then its groups, then its children's controllers.
  virtual void ApplyLayout(int axis) = 0;
  virtual bool SizesOwnNode() const { return false; }
};

namespace Layout {

// What the node's enabled sources ask for together: never negative, and Preferred is at least Min.
LayoutSizes SizesOf(const Node& node, int axis);
// True when the node has enabled layout elements and all of them ask to be ignored.
bool IsIgnored(const Node& node);
// Puts the node's rect `inset` from its parent's left (axis 0) or top (axis 1) edge, with this size.
void PlaceFromEdge(Node& node, int axis, float inset, float size);

// Measures and applies axis 0, then axis 1, over the node and the controllers below it.
void RebuildNow(Node& root);
// Has the outermost layout that the node is part of rebuilt before this frame is drawn.
void MarkForRebuild(Node& node);
// Does at once the rebuilds that wait.
void Flush();
// How many rebuilds have run in this launch.
int RebuildCount();

}  // namespace Layout

// Overrules the sizes that its node's graphics ask for.
//   "minWidth", "preferredWidth", "flexibleWidth", "minHeight", "preferredHeight", "flexibleHeight"
//   "ignore"  keeps the node out of its parent's layout
class LayoutElement final : public Component, public LayoutSource {
 public:
  static void Describe(Fields<LayoutElement>& fields);

  float PreferredWidth() const { return _preferredWidth; }
  float PreferredHeight() const { return _preferredHeight; }
  void SetPreferredWidth(float width);
  void SetPreferredHeight(float height);
  bool IgnoresLayout() const { return _ignore; }
  void SetIgnoresLayout(bool ignore);

  LayoutSizes GetLayoutSizes(int axis) override;
  int LayoutPriority() const override { return 1; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _ignore = false;
  float _minWidth = -1;
  float _preferredWidth = -1;
  float _flexibleWidth = -1;
  float _minHeight = -1;
  float _preferredHeight = -1;
  float _flexibleHeight = -1;
};

enum class FitMode { None, Min, Preferred };

// Sizes its node to what the node's label, layout group or layout element asks for.
//   "horizontal", "vertical"  a FitMode
class SizeFitter final : public Component, public LayoutController {
 public:
  static void Describe(Fields<SizeFitter>& fields);

  void SetHorizontalFit(FitMode mode);
  void SetVerticalFit(FitMode mode);

  void ApplyLayout(int axis) override;
  bool SizesOwnNode() const override { return true; }

 private:
  void OnEnable() override;
  void OnSizeChanged() override;

  FitMode _horizontal = FitMode::None;
  FitMode _vertical = FitMode::None;
};

}  // namespace Engine

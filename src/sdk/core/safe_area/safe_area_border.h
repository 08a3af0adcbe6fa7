#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Grows its node, a background inside the safe area, into the unsafe margins on the chosen sides, and shrinks
// its content back by as much.
class SafeAreaBorder : public Component {
 public:
  static void Describe(Fields<SafeAreaBorder>& fields);

  bool Right = true;
  bool Left = true;
  bool Up = true;
  bool Down = true;
  Ref<Node> SafeAreaContent;

 protected:
  // With how far the background has moved.
  virtual void Refreshed(Vec2 /*shift*/) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Refresh();

  Vec2 _originalSizeDelta{0};
  Vec2 _originalAnchoredPosition{0};
  Vec2 _originalContentSizeDelta{0};
  Vec2 _originalContentAnchoredPosition{0};
};

}  // namespace KolbrinSdk

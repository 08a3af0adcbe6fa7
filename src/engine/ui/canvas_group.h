#pragma once

#include "engine/core.h"

namespace Engine {

// Fades and locks everything at and below its node.
//   "alpha"          multiplies their opacity; at 0 they still catch touches
//   "interactable"   false makes their controls ignore the player
//   "blocksTouches"  false lets touches through them
class CanvasGroup final : public Component {
 public:
  static void Describe(Fields<CanvasGroup>& fields);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTouches = true;
};

}  // namespace Engine

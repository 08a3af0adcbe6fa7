#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Zund {

// The one tooltip. It goes when its time is up, when the player touches the screen, when a panel opens or
// starts to close, and at the back key, which while it shows closes nothing else.
class TooltipController final : public Singleton<TooltipController> {
 public:
  static void Describe(Fields<TooltipController>& fields);

  // With `bottomTail` it stands above the point, otherwise it hangs below. `duration` is real time.
  // At a control's pivot, moved by `relativePosition`.
  void ShowTooltip(const std::string& text, const Ref<Node>& referencePositionRT, Vec2 relativePosition,
                   bool bottomTail, float tooltipWidth, float duration);
  // At a point in canvas units from the middle of the screen.
  void ShowTooltip(const std::string& text, Vec2 screenPosition, bool bottomTail, float tooltipWidth,
                   float duration);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void FadeOut();
  void Hide();
  void HoldBackKey(bool hold);

  Ref<Node> TooltipRT;
  Ref<CanvasGroup> TooltipCanvasGroup;
  Ref<Label> Text;
  Ref<Node> TopTooltipTail;
  Ref<Node> BotTooltipTail;

  double _hideTime = 0;
  bool _holdsBackKey = false;
  Tween _fade;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class CanvasGroup;
class Label;
class ScrollView;
}  // namespace Engine

namespace Zund {

// The one tooltip. It goes when its time is up, when the player touches the screen or turns the wheel, when a
// panel opens or starts to close, and at the back key, which while it shows closes nothing else.
class TooltipController final : public Singleton<TooltipController> {
 public:
  static void Describe(Fields<TooltipController>& fields);
  // How long it takes to fade out once its time is up.
  static constexpr float FADE_SECONDS = 0.5f;

  // With `bottomTail` it stands above the point, otherwise it hangs below. `duration` is real time.
  // At a control's pivot, moved by `relativePosition`, and clear of the control, the tail's tip at its edge
  // where the point lies on it. It keeps within the room of the control (RoomOf), and within the view of a
  // list that scrolls the control where it fits there on either side, so off the bars that the list runs
  // under: where it would run out of that on its side, it goes to the other side of the control, where it
  // fits there. It also goes there where it would hide less there of what it keeps clear of, in screen
  // pixels, such as the bars around the island, and it slides sideways where that hides less still, as far
  // as its tail still points at the control. Where it would hide some of that on its side and the list has
  // no room for it on the other, the list scrolls to make room there.
  void ShowTooltip(const std::string& text, const Ref<Node>& referencePositionRT, Vec2 relativePosition,
                   bool bottomTail, float tooltipWidth, float duration,
                   const std::vector<Rect>& keepClear = {});
  // What a tooltip keeps clear of where it can, in screen pixels, each where that hides no more of the one
  // before: such as its own card's title and picture, then the words around, then other shapes, such as the
  // headings of a list.
  struct Clearance {
    std::vector<Rect> Own;
    std::vector<Rect> Words;
    std::vector<Rect> Shapes;
  };
  // The same, up to `widest` wide, and no narrower than `tooltipWidth`: its text takes one line or two,
  // whichever hides less, the fewer where they hide as much, unless only `tooltipWidth` keeps it in its room
  // or off its own card.
  void ShowTooltip(const std::string& text, const Ref<Node>& referencePositionRT, Vec2 relativePosition,
                   bool bottomTail, float tooltipWidth, float duration, const Clearance& clearOf,
                   float widest);
  // Below a control, with the tail pointing up at its middle, as ShowTooltip hangs it, and as wide as the
  // longest line of the text.
  void ShowTooltipBelow(const std::string& text, const Ref<Node>& control, float duration);
  // At a point in canvas units from the middle of the screen.
  void ShowTooltip(const std::string& text, Vec2 screenPosition, bool bottomTail, float tooltipWidth,
                   float duration);

  // What a tooltip shown at this control stays inside: the card of the popup, or else the panel, that holds
  // it, so that it lies over none of the bars and tabs around. None for a control on no panel, such as a
  // bar's own.
  static Ref<Node> RoomOf(const Node& control);
  // The words shown in the control's room that are not the control's own, nor those of a list that scrolls
  // apart from it, in screen pixels: what a tooltip that points at it keeps clear of where it can, such as
  // the figures of a header above it.
  static std::vector<Rect> WordsAround(const Ref<Node>& control);
  // The control that the tooltip showing points at; none when it was shown at a point.
  const Ref<Node>& Reference() const { return _reference; }
  // Its box, without the tail.
  const Ref<Node>& Box() const { return TooltipRT; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void FadeOut();
  void Hide();
  void HoldBackKey(bool hold);
  // How much a place hides, in the controller's space: how far it runs out of its room, then of each kind
  // that it keeps clear of.
  struct Hidden {
    float Overrun = 0;
    float Own = 0;
    float Words = 0;
    float Shapes = 0;
    auto operator<=>(const Hidden&) const = default;
  };
  // Where the box of its present size goes at a control: placed with Place, or, where `MakeRoom` is set,
  // placed again once the control's list has scrolled it into view.
  struct Arrangement {
    Hidden Hides;
    Vec2 Point;
    bool Above = false;
    float Low = 0;
    float High = 0;
    // The widest that a box may be there.
    float Span = 0;
    std::optional<Rect> MakeRoom;  // On the screen.
    Ref<ScrollView> List;
  };
  Arrangement Arrange(Vec2 point, bool bottomTail, const Node& reference, const Node& room,
                      const Clearance& clearOf, bool mayScroll) const;
  // The narrowest widths in [narrowest, widest] at which the text takes one line, then two, where it does.
  std::vector<float> WidthsByLines(float narrowest, float widest);
  void SetBoxWidth(float width);
  // In the controller's space.
  Rect LocalRectOf(const Node& node) const;
  Rect LocalRectOf(const Rect& onScreen) const;
  // Where Place would put the box, in the controller's space.
  Rect BoxAt(Vec2 point, bool bottomTail, float low, float high) const;
  void Show(const std::string& text, float tooltipWidth, float duration);
  // With the point's side held inside [low, high] where it fits, and its tail still pointing at the point.
  void Place(Vec2 point, bool bottomTail, float low, float high);

  Ref<Node> TooltipRT;
  Ref<CanvasGroup> TooltipCanvasGroup;
  Ref<Label> Text;
  Ref<Node> TopTooltipTail;
  Ref<Node> BotTooltipTail;

  Ref<Node> _reference;
  double _hideTime = 0;
  bool _holdsBackKey = false;
  bool _placingAgain = false;  // After scrolling its control's list.
  Tween _fade;
};

}  // namespace Zund

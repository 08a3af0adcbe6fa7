#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Zund {

// Shows the tooltip when its node is tapped, clear of the words around where it can be.
class TooltipSource : public Component, public ClickHandler {
 public:
  static void Describe(Fields<TooltipSource>& fields);

  void OnPointerClick(const PointerEvent& event) override;

  // What the tooltip points at; its own node by default.
  Ref<Node> Reference;
  Vec2 RelativePosition{0};
  bool BottomTail = true;
  float Width = 300;
  float TimeOutDuration = 10;

 private:
  virtual std::string TooltipText() const = 0;
};

// With the text of a key.
class TooltipButton final : public TooltipSource {
 public:
  TooltipButton() { RelativePosition = {0, 50}; }
  static void Describe(Fields<TooltipButton>& fields);

  std::string TextKey;

 private:
  std::string TooltipText() const override;
};

// With a text as it stands.
class TooltipButtonNotLocalizated final : public TooltipSource {
 public:
  static void Describe(Fields<TooltipButtonNotLocalizated>& fields);

  std::string Text;

 private:
  std::string TooltipText() const override { return Text; }
};

}  // namespace Zund

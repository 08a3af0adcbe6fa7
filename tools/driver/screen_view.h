#pragma once

#include "tools/driver/session.h"

namespace Tools {

// What a player can see and touch at this moment.
class ScreenView {
 public:
  ScreenView();

  // A node of the interface is visible when something at or below it is drawn on the screen, covered or
  // not; any other node when it is active.
  bool IsVisible(const Ref<Node>& node) const;
  // The pixels around what is drawn at and below an interface node.
  std::optional<Rect> DrawnRect(const Ref<Node>& node) const;

  // The visible nodes whose path ends in `path` or, when none does, has its names in that order.
  // "Card[1]/Buy" looks below the second visible Card.
  std::vector<Ref<Node>> FindAll(const std::string& path) const;
  // The same at and below `tops`, for a path without an index.
  std::vector<Ref<Node>> Match(const std::string& path, const std::vector<Ref<Node>>& tops) const;
  // Throws ScriptError unless there is exactly one.
  Ref<Node> Find(const std::string& path) const;

  // The middle of what is seen of the node.
  Vec2 CentreOf(const Ref<Node>& node) const;
  // A point at which a touch reaches the node; none when it is covered or catches no touches.
  std::optional<Vec2> TouchPointOf(const Ref<Node>& node) const;

 private:
  std::map<const Node*, Rect> _drawn;
};

// False when the control that a tap on the node would reach ignores the player.
bool IsEnabled(const Ref<Node>& node);

}  // namespace Tools

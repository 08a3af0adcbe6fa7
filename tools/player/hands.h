#pragma once

#include "tools/driver/screen_view.h"

namespace Tools {

// All that the test player has of the game: it reads what is on the screen, and touches it at a person's
// pace. Paths are those of the script driver. Nothing here throws when a thing is not there.
class Hands {
 public:
  explicit Hands(Session& session) : _session(session) {}

  // Looking. The forms with `within` look only at and below that node.
  std::vector<Ref<Node>> All(const std::string& path);
  std::vector<Ref<Node>> All(const Ref<Node>& within, const std::string& path);
  Ref<Node> Find(const std::string& path);
  Ref<Node> Find(const Ref<Node>& within, const std::string& path);
  // The first of them that a tap would work on.
  Ref<Node> Tappable(const std::string& path);
  bool CanTap(const Ref<Node>& node);
  bool IsUncovered(const Ref<Node>& node);
  Vec2 CentreOf(const Ref<Node>& node);
  const ScreenView& View();

  // Reading: the first label at or below the node, the first figure in it ("Lv.14", "2.40 k"), the node's
  // sprite
  std::string Text(const Ref<Node>& node);
  double Figure(const Ref<Node>& node);
  std::string Picture(const Ref<Node>& node);

  // Touching. A tap is false when its target is out of reach, and is followed by a moment's rest.
  bool Tap(const Ref<Node>& node, double restSeconds = REST_SECONDS);
  bool Tap(const std::string& path);
  // Gives the target a few seconds to arrive.
  bool TapSoon(const std::string& path);
  void TapAt(Vec2 point, double restSeconds = REST_SECONDS);
  // Comes to a halt before letting go, so that nothing glides on.
  void Drag(Vec2 from, Vec2 to);
  void PressBack();
  // Scrolls through a list from its top, and shows `visit` each item once until that returns false.
  void Browse(const std::string& list, const std::string& item,
              const std::function<bool(const Ref<Node>&)>& visit);

  // Waiting, in longer frames than a touch needs
  void Wait(double seconds);
  bool Await(const std::string& path, double seconds = PATIENCE_SECONDS);
  // For a screen on which nothing but production goes on.
  void Idle(double seconds);
  // By the device's clock.
  double Now() const;

  static constexpr double REST_SECONDS = 0.6;
  static constexpr double QUICK_SECONDS = 0.2;
  static constexpr double PATIENCE_SECONDS = 3;

 private:
  void Step(double seconds);
  // False when the list is at its end.
  bool Scroll(const std::string& list, float direction);

  Session& _session;
  std::optional<ScreenView> _view;
};

// The first figure in a text, with the suffix that follows it; 0 when there is none.
double FigureIn(std::string_view text);

}  // namespace Tools

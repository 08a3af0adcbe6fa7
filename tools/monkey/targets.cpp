/*
 * Finds points at which a touch reaches an enabled handler. Surface reads the contents of the
 * screen's canvases once; Targets proposes the middle of an item's visible part, and TopHit
 * confirms it on the same snapshot, searching in reverse so that the topmost item wins. Each call
 * of TargetsOnScreen takes a new snapshot, so its points hold only until the interface changes.
 */
#include "tools/monkey/targets.h"

#include <ranges>
#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/pointer.h"

namespace Tools {
namespace {

bool TakesTouches(const std::unique_ptr<Component>& component) {
  Component* raw = component.get();
  return raw->IsActiveAndEnabled() && (dynamic_cast<ClickHandler*>(raw) || dynamic_cast<PressHandler*>(raw) ||
                                       dynamic_cast<DragHandler*>(raw));
}

// Climbs from the touched node to the nearest one that takes touches, so a picture inside a button
// counts as the button. Null when no ancestor does.
const Node* HandlerOf(const Node* node) {
  while (node && std::ranges::none_of(node->RawComponents(), TakesTouches)) node = node->RawParent();
  return node;
}

// The interface, read once for all the hit tests of one moment.
class Surface {
 public:
  Surface() {
    for (const Ref<Canvas>& root : Canvas::ScreenRoots()) _layers.emplace_back(root->GetNode(), *root);
  }

  std::vector<Target> Targets() const {
    std::vector<Target> targets;
    std::set<const Node*> tried;
    for (const auto& [root, contents] : _layers) {
      for (const CanvasContents::Item& item : contents.Items()) {
        const Node* handler = item.Touchable ? HandlerOf(item.Holder) : nullptr;
        if (!handler || tried.contains(handler)) continue;
        const std::vector<UiVertex> part = contents.VisiblePart(item);
        if (part.empty()) continue;
        // Marked before the hit test, so a handler is tried at one point and listed at most once.
        // Items with no visible part leave it open for a later item.
        tried.insert(handler);
        const Vec2 point = LocalToScreen(*root, MiddleOf(part));
        if (HandlerOf(TopHit(point)) == handler) targets.push_back({handler->Path(), point});
      }
    }
    return targets;
  }

 private:
  static Vec2 MiddleOf(const std::vector<UiVertex>& corners) {
    Vec2 sum(0);
    for (const UiVertex& corner : corners) sum += corner.Position;
    // The caller has ruled out an empty part, which would divide by zero.
    return sum / static_cast<float>(corners.size());
  }

  const Node* TopHit(Vec2 screenPoint) const {
    for (const auto& [root, contents] : std::views::reverse(_layers)) {
      const Vec2 point = ScreenToLocal(*root, screenPoint).value();
      for (const CanvasContents::Item& item : std::views::reverse(contents.Items())) {
        if (item.Touchable && contents.Covers(item, point)) return item.Holder;
      }
    }
    return nullptr;
  }

  std::vector<std::pair<Ref<Node>, CanvasContents>> _layers;
};

}  // namespace

std::vector<Target> TargetsOnScreen() { return Surface().Targets(); }

}  // namespace Tools

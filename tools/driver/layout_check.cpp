#include "tools/driver/layout_check.h"

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/render/bitmap.h"
#include "engine/render/particles/particle_quad.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/progression/tutorials/highlight_markers.h"
#include "game/progression/tutorials/stages/highlight_stages.h"
#include "game/shell/help/tooltip_controller.h"
#include "sdk/core/panels/panel_game_object.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace Engine;
using KolbrinSdk::PanelGameObject;

constexpr float FAINTEST_SEEN = 0.02f;
// A veil dims what lies below it, and an opaque picture hides it.
constexpr float VEIL_ALPHA = 0.3f;
constexpr float OPAQUE_ALPHA = 0.95f;
// In units of the reference canvas: edges that touch, shadows and rounding count for nothing.
constexpr float SLACK_UNITS = 8;
// Whatever can be tapped takes the taps of at least this much of the screen each way, however small it is
// drawn; a unit is given for rounding.
constexpr float SMALLEST_CONTROL_UNITS = 110 - 1;
// Less than the smallest gap of the layout: a badge on a tab may reach over the next.
constexpr float OVERLAP_UNITS = 16;
constexpr float TURNED = 0.01f;
constexpr float CORNER_UNITS = 28;
// How far a line of text on a slab button may stray from its middle: less than half the room of the smallest
// icon.
constexpr float OFF_CENTRE_UNITS = 20;
// Letters that reach this far onto a picture beside them meet its outline.
constexpr float TOUCH_UNITS = 4;
// A card's outline, on which no letter may sit.
constexpr float OUTLINE_UNITS = 6;
// The developers' consoles lie over the game as they please: nothing in it opens them.
constexpr std::string_view DEVELOPERS_LAYERS[] = {"Consoles"};
// What a tutorial's note keeps clear of as it is placed, from the screen's edges, its stage's targets and the
// sites' controls, with some room to spare.
constexpr float NOTE_MARGIN_UNITS = 32 + SLACK_UNITS;
// A hand sweeps past the pose in which it is seen.
constexpr float TARGET_ROOM_UNITS = 24 + 3 * SLACK_UNITS;
constexpr float SITE_ROOM_UNITS = 8 + SLACK_UNITS;
// The manager whose panels are the stages of the tutorials.
constexpr std::string_view TUTORIAL_PANELS = "TutorialPanels";
constexpr std::string_view NOTIFICATION_DOT = "UI/dot";
// The pictures that say something, as a word does: a vacant place's plus, a rank's chevrons, a price's coin,
// a tab's picture, a bar's fill, a notification's dot, a portrait and its type's badge, a skill, a piece of
// gear. Cards, slabs, frames and backdrops say nothing by themselves.
constexpr std::string_view TELLING[] = {
    "UI/icon_",       "UI/nav_",    "UI/bar_",      "UI/star_",      "UI/dot", "icons/",
    "Runners/",       "Types/",     "Specialties/", "Skills/",       "Gear/",  "Artifacts/",
    "ArtifactParts/", "Buildings/", "QuestItems/",  "RunModifiers/", "Shop/"};
// A hand that finds no clear place at its size may be drawn smaller, down to this share of it.
constexpr float HAND_SCALES[] = {1, 0.8f, 0.65f, 0.5f};
// The moments of a hand's clip at which the pictures that it shows in turn are looked at.
constexpr int POSE_SAMPLES = 20;
// The grid by which a hand's picture counts what it fills: some ten units of its full size a cell.
constexpr glm::ivec2 HAND_GRID{22, 26};
// Light that a picture gives off rather than the picture: words may lie under it.
// How close to its box's side a tooltip's tail may come.
constexpr float TOOLTIP_TAIL_MARGIN_UNITS = 30;
// The steps by which a tooltip's box is slid along what it points at, to look for a place clear of words.
constexpr float TOOLTIP_SLIDE_UNITS = 8;
// How far inside the screen's sides a tooltip stays.
constexpr float TOOLTIP_SCREEN_MARGIN_UNITS = 32;
constexpr std::string_view GLOWS[] = {"UI/glow", "UI/rays",     "UI/sparkle",
                                      "UI/fade", "UI/vignette", "UI/shine"};

// A drawn piece of the interface, in screen pixels.
struct Piece {
  Node* Holder = nullptr;
  size_t Rank = 0;  // Its place in the drawing, from the bottom, over all the screen's canvases.
  size_t TreeRank =
      0;  // Its node's place in the trees of the canvases, taken in the order that they are drawn.
  const Canvas* Root = nullptr;
  Rect Shown;                 // What the masks and the edges of the screen leave of it.
  Rect Masked;                // What the masks alone leave of it.
  Rect Drawn;                 // All of it.
  std::optional<Rect> Solid;  // A part that hides whatever lies under it.
  float Alpha = 1;
  bool Turned = false;  // Not upright, as a spinning ray or a tilted sticker.
  bool Shade = false;   // A translucent plain colour, which dims what lies under it.
  bool Text = false;
  bool Dot = false;   // A notification dot, which says that something waits.
  bool Icon = false;  // A picture that says something, as a word does.
  // A picture that a camera takes of a model, such as the floating chest, which shows the thing in its
  // middle.
  bool Photo = false;
  bool Island = false;  // Follows the island, as a site's overlay and what it pops up do.
};

struct Control {
  Node* Holder = nullptr;
  Rect Shown;
  size_t Lowest = SIZE_MAX;
  size_t Highest = 0;
};

Rect Union(const Rect& first, const Rect& second) {
  return {glm::min(first.Min, second.Min), glm::max(first.Max, second.Max)};
}

Rect Intersection(const Rect& first, const Rect& second) {
  return {glm::max(first.Min, second.Min), glm::min(first.Max, second.Max)};
}

bool Encloses(const Rect& outer, const Rect& inner, float slack) {
  return outer.Min.x <= inner.Min.x + slack && outer.Min.y <= inner.Min.y + slack &&
         outer.Max.x >= inner.Max.x - slack && outer.Max.y >= inner.Max.y - slack;
}

bool IsWithin(const Node* node, const Node* ancestor) {
  for (; node; node = node->RawParent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// The nearest node at or above this one with such a component.
template <typename T>
const Node* Above(const Node* node) {
  for (; node; node = node->RawParent()) {
    if (const Ref<T> found = node->Get<T>(); found && found->IsEnabled()) return node;
  }
  return nullptr;
}

// The overlays that follow the island as it is dragged and zoomed: the camera decides what they clear.
bool FollowsTheWorld(const Node& node) {
  for (const Node* above = &node; above; above = above->RawParent()) {
    const Node* parent = above->RawParent();
    const Ref<Zund::ExpeditionDialog> dialog = parent ? parent->Get<Zund::ExpeditionDialog>() : nullptr;
    if (dialog && dialog->ExpeditionSiteGridItemsContainer &&
        dialog->ExpeditionSiteGridItemsContainer->GetNode().Get() == above)
      return true;
  }
  return false;
}

// As the driver's tree shows it: from the top left of the screen.
std::string Describe(const Node& node, const Rect& rect) {
  return fmt::format("{} ({:.0f},{:.0f} {:.0f}x{:.0f})", node.Path(), rect.Min.x,
                     Screen::Size().y - rect.Max.y, rect.Width(), rect.Height());
}

bool IsForDevelopers(const Node& node) {
  for (const Node* above = &node; above; above = above->RawParent()) {
    if (std::ranges::find(DEVELOPERS_LAYERS, above->Name()) != std::end(DEVELOPERS_LAYERS)) return true;
  }
  return false;
}

// Story figures stand on the bottom edge of the screen, which cuts them off at the waist.
bool IsStoryFigure(const Node& node) {
  for (const Node* above = &node; above; above = above->RawParent()) {
    if (above->Name() == "Figure" && above->Get<Animator>()) return true;
  }
  return false;
}

// A top bar's counter, in a canvas of its own that may be lifted while goods fly to it.
bool HoldsCounter(const Node* node) {
  if (!node) return false;
  if (const Ref<Zund::ZundCurrencyLabel> label = node->Get<Zund::ZundCurrencyLabel>(); label) return true;
  return std::ranges::any_of(node->RawChildren(),
                             [](const std::unique_ptr<Node>& child) { return HoldsCounter(child.get()); });
}

// Grows a rect, kept in screen pixels, by a polygon of the canvas.
void Include(std::optional<Rect>& rect, const Node& root, const std::vector<UiVertex>& polygon) {
  for (const UiVertex& corner : polygon) {
    const Vec2 point = LocalToScreen(root, corner.Position);
    rect = rect ? Rect{glm::min(rect->Min, point), glm::max(rect->Max, point)} : Rect{point, point};
  }
}

class Layout {
 public:
  Layout() : _screen{Vec2(0), Screen::Size()}, _slack(SLACK_UNITS * Canvas::ScaleFactor()) {
    for (const Ref<Canvas>& root : Canvas::ScreenRoots()) Gather(*root);
    GatherControls();
  }

  std::vector<std::string> Faults() const {
    std::vector<std::string> faults;
    FindOverlaps(faults);
    FindPopupsDrawnOver(faults);
    FindIslandDrawnOver(faults);
    FindCutOff(faults);
    FindCoveredTargets(faults);
    FindOffCentre(faults);
    FindLettersOnEdges(faults);
    FindLettersOutOfTheirBox(faults);
    FindLettersOnPictures(faults);
    FindDotsOverWords(faults);
    FindControlsOverWords(faults);
    FindGlitterOverWords(faults);
    FindBadgesOverWords(faults);
    FindTooltipAstray(faults);
    FindSmallControls(faults);
    FindOutOfReachInLists(faults);
    return faults;
  }

  std::vector<std::string> SmallControlFaults() const {
    std::vector<std::string> faults;
    FindSmallControls(faults);
    return faults;
  }

  // A tutorial's note over what its stage lifts for the player to tap, or over where its hand points, and a
  // hand's picture over the note's words.
  std::vector<std::string> NoteFaults() const {
    std::vector<std::string> faults;
    FindCoveredTargets(faults);
    FindHandsOverWords(faults);
    return faults;
  }

 private:
  // Each graphic by the quads that it is drawn with, so that a label counts by its letters and a picture that
  // keeps its proportions by what it fills.
  void Gather(const Canvas& root) {
    NumberTree(*root.GetNode(), _treeRanks);
    const Node& canvas = *root.GetNode();
    const CanvasContents contents(root);
    for (const CanvasContents::Item& item : contents.Items()) {
      if (item.Touchable) GatherReach(contents, item, root);
      if (item.Particles && !item.Shown && item.Alpha >= FAINTEST_SEEN && FollowsTheWorld(*item.Holder))
        GatherSparks(contents, item, root);
      if (item.Particles && item.Particles->Loop && item.Alpha >= FAINTEST_SEEN &&
          !FollowsTheWorld(*item.Holder))
        GatherGlitter(contents, item, root);
      if (!item.Shown || item.Alpha < FAINTEST_SEEN) continue;
      Piece piece{.Holder = item.Holder,
                  .Rank = _pieces.size(),
                  .TreeRank = _treeRanks[item.Holder],
                  .Root = &root,
                  .Alpha = item.Alpha,
                  .Turned = std::abs(item.ToCanvas[0].y) > TURNED || std::abs(item.ToCanvas[1].x) > TURNED,
                  .Island = FollowsTheWorld(*item.Holder)};
      std::optional<Rect> shown;
      std::optional<Rect> masked;
      std::optional<Rect> drawn;
      bool isOpaque = false;
      const UiMesh& shape = item.Shown->Shape(CanvasPainter::ShapeDensity(item, Canvas::ScaleFactor()));
      for (const UiMesh::Quad& quad : shape.Quads) {
        if (quad.Tint.A * item.Alpha < FAINTEST_SEEN) continue;
        std::vector<UiVertex> polygon;
        for (const UiVertex& corner : quad.Corners)
          polygon.push_back({Flatten(item.ToCanvas, corner.Position) - Vec2(0, item.Sink)});
        Include(drawn, canvas, polygon);
        std::vector<UiVertex> cut = polygon;
        ClipPolygon(cut, contents.MasksOf(item));
        Include(masked, canvas, cut);
        ClipPolygon(cut, contents.EdgesOf(item));
        std::optional<Rect> part;
        Include(part, canvas, cut);
        if (!part) continue;
        shown = shown ? Union(*shown, *part) : *part;
        isOpaque |= quad.Opaque && quad.Tint.A * item.Alpha >= OPAQUE_ALPHA && !piece.Turned;
      }
      if (drawn && !piece.Turned) GatherListed(*item.Holder, *item.Shown, *drawn);
      if (!shown || !masked || IsForDevelopers(*item.Holder)) continue;
      // A card is opaque but for its rounded corners.
      if (isOpaque) {
        const float corner = CORNER_UNITS * Canvas::ScaleFactor();
        piece.Solid = Intersection(Rect{masked->Min + corner, masked->Max - corner}, *shown);
      }
      const auto* image = dynamic_cast<const Image*>(item.Shown);
      piece.Shade = image && !image->GetSprite() && item.Alpha < OPAQUE_ALPHA;
      piece.Text = dynamic_cast<const Label*>(item.Shown) != nullptr;
      piece.Dot = image && image->GetSprite() && image->GetSprite()->Key() == NOTIFICATION_DOT;
      piece.Icon = image && image->GetSprite() && std::ranges::any_of(TELLING, [&](std::string_view kind) {
                     return image->GetSprite()->Key().starts_with(kind);
                   });
      piece.Photo = image && !image->GetSprite() && image->GetTexture();
      piece.Shown = *shown;
      piece.Masked = *masked;
      piece.Drawn = *drawn;
      _pieces.push_back(piece);
    }
  }

  // What a list holds, whether its mask shows it or it lies scrolled out of view, but light that a picture
  // gives off.
  void GatherListed(const Node& holder, const Graphic& shown, const Rect& drawn) {
    const Node* list = Above<ScrollView>(holder.RawParent());
    if (!list) return;
    const Ref<Node> content = list->Get<ScrollView>()->GetContent();
    if (!content || !content->Parent() || !IsWithin(&holder, content.Get())) return;
    const auto* image = dynamic_cast<const Image*>(&shown);
    if (image && image->GetSprite() &&
        std::ranges::find(GLOWS, std::string_view(image->GetSprite()->Key())) != std::end(GLOWS))
      return;
    // Within a mask of its own, such as a carousel's window, it is seen as far as that mask shows it.
    Rect seen = drawn;
    for (const Node* above = holder.RawParent(); above && above != content.Get();
         above = above->RawParent()) {
      if (Above<Mask>(above) == above) seen = Intersection(seen, ScreenRectOf(*above));
    }
    if (seen.Width() > 0 && seen.Height() > 0) _listed[list].push_back({&holder, seen});
  }

  // What of the screen an item that takes touches takes them on, for the control that they reach.
  void GatherReach(const CanvasContents& contents, const CanvasContents::Item& item, const Canvas& root) {
    const Ref<Node> target = EventSystem::ClickTarget(Ref<Node>(item.Holder));
    if (!target) return;
    const Rect local = item.Holder->LocalRect();
    std::vector<UiVertex> polygon;
    for (const Vec2 corner :
         {local.Min, Vec2(local.Max.x, local.Min.y), local.Max, Vec2(local.Min.x, local.Max.y)})
      polygon.push_back({Flatten(item.ToCanvas, corner)});
    ClipPolygon(polygon, contents.EdgesOf(item));
    std::optional<Rect> shown;
    Include(shown, *root.GetNode(), polygon);
    if (!shown) return;
    const auto [place, added] = _reaches.try_emplace(target.Get(), *shown);
    if (!added) place->second = Union(place->second, *shown);
  }

  // Where the particles of an interface's lasting effect, such as a card's sparkles, can be drawn, wherever
  // chance sends them.
  void GatherGlitter(const CanvasContents& contents, const CanvasContents::Item& item, const Canvas& root) {
    const Bounds reach = item.Particles->Reach();
    std::vector<UiVertex> polygon;
    for (const Vec2 corner :
         {Vec2(reach.Min), Vec2(reach.Max.x, reach.Min.y), Vec2(reach.Max), Vec2(reach.Min.x, reach.Max.y)})
      polygon.push_back({Flatten(item.ToCanvas, corner)});
    ClipPolygon(polygon, contents.EdgesOf(item));
    std::optional<Rect> shown;
    Include(shown, *root.GetNode(), polygon);
    if (!shown) return;
    _glitter.push_back({.Holder = item.Holder,
                        .Rank = _pieces.size(),
                        .Root = &root,
                        .Shown = *shown,
                        .Masked = *shown,
                        .Drawn = *shown});
  }

  // Each particle of the island, such as a coin that a site throws up, as a piece drawn after those before
  // it.
  void GatherSparks(const CanvasContents& contents, const CanvasContents::Item& item, const Canvas& root) {
    const Node& canvas = *root.GetNode();
    std::vector<ParticleQuad> quads;
    item.Particles->AppendQuads(canvas.Right(), canvas.Up(), quads);
    const Mat4 worldToCanvas = glm::inverse(canvas.LocalToWorld());
    for (const ParticleQuad& quad : quads) {
      if (quad.Color.a * item.Alpha < FAINTEST_SEEN) continue;
      std::vector<UiVertex> polygon;
      for (const Vec3& corner : quad.Corners) polygon.push_back({Vec2(worldToCanvas * Vec4(corner, 1))});
      ClipPolygon(polygon, contents.EdgesOf(item));
      std::optional<Rect> shown;
      Include(shown, canvas, polygon);
      if (!shown) continue;
      _sparks.push_back({.Holder = item.Holder,
                         .Rank = _pieces.size(),
                         .Root = &root,
                         .Shown = *shown,
                         .Masked = *shown,
                         .Drawn = *shown,
                         .Alpha = item.Alpha,
                         .Island = true});
    }
  }

  static void NumberTree(const Node& node, std::map<const Node*, size_t>& ranks) {
    ranks.try_emplace(&node, ranks.size());
    for (const std::unique_ptr<Node>& child : node.RawChildren()) NumberTree(*child, ranks);
  }

  // What takes the taps on a piece. A surface that takes them anywhere on the screen is no control.
  void GatherControls() {
    std::map<Node*, Control> controls;
    for (const Piece& piece : _pieces) {
      const Ref<Node> target = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
      if (!target || FollowsTheWorld(*target)) continue;
      Control& control = controls.try_emplace(target.Get(), Control{target.Get(), piece.Shown}).first->second;
      control.Shown = Union(control.Shown, piece.Shown);
      control.Lowest = std::min(control.Lowest, piece.Rank);
      control.Highest = std::max(control.Highest, piece.Rank);
    }
    for (auto& [holder, control] : controls) {
      if (!CoversScreen(control.Shown)) _controls.push_back(control);
    }
  }

  bool CoversScreen(const Rect& rect) const { return Encloses(rect, _screen, _slack); }

  // Something between them hides the lower one where they meet, or a cover marks all of it as out of use.
  bool IsSeparated(const Control& lower, const Control& upper, const Rect& overlap) const {
    for (size_t rank = lower.Highest + 1; rank < upper.Lowest; ++rank) {
      const Piece& piece = _pieces[rank];
      if (piece.Solid && Encloses(*piece.Solid, overlap, _slack)) return true;
      if (piece.Alpha >= VEIL_ALPHA && !CoversScreen(piece.Shown) &&
          Encloses(piece.Shown, lower.Shown, _slack))
        return true;
    }
    return false;
  }

  // A popup may lie over whatever it was opened from, and a list scrolls under what stands over it. A dim
  // with no popup on it, such as a story's, parts nothing. Of two popups, the lower shows its controls
  // through the veil as plainly as the upper: where they meet, they are drawn over one another.
  bool MayLieOver(const Control& upper, const Control& lower) const {
    const bool lowerInPopup = IsPopup(Above<PanelGameObject>(lower.Holder));
    const auto isBelow = [&](const Node* popup) {
      return popup && !lowerInPopup && IsWithin(upper.Holder, popup) && !IsWithin(lower.Holder, popup) &&
             _treeRanks.at(lower.Holder) < _treeRanks.at(popup);
    };
    if (isBelow(Above<PanelGameObject>(upper.Holder))) return true;
    for (size_t rank = lower.Highest + 1; rank < upper.Lowest; ++rank) {
      if (IsVeil(_pieces[rank]) && isBelow(PopupOf(*_pieces[rank].Holder))) return true;
    }
    const Node* list = Above<ScrollView>(lower.Holder->RawParent());
    return list && !IsWithin(upper.Holder, list);
  }

  bool IsVeil(const Piece& piece) const {
    return piece.Alpha >= VEIL_ALPHA && piece.Alpha < OPAQUE_ALPHA && CoversScreen(piece.Shown);
  }

  void FindOverlaps(std::vector<std::string>& faults) const {
    const float allowed = OVERLAP_UNITS * Canvas::ScaleFactor();
    for (size_t i = 0; i < _controls.size(); ++i) {
      for (size_t j = i + 1; j < _controls.size(); ++j) {
        const Control* lower = &_controls[i];
        const Control* upper = &_controls[j];
        if (lower->Highest > upper->Highest) std::swap(lower, upper);
        if (IsWithin(lower->Holder, upper->Holder) || IsWithin(upper->Holder, lower->Holder)) continue;
        const Rect overlap = Intersection(lower->Shown, upper->Shown);
        if (overlap.Width() <= allowed || overlap.Height() <= allowed) continue;
        // One that hides the other whole, as a popup's close over the same of the popup it replaces, leaves
        // one in sight.
        if (Encloses(upper->Shown, lower->Shown, _slack)) continue;
        if (IsSeparated(*lower, *upper, overlap) || MayLieOver(*upper, *lower)) continue;
        faults.push_back(fmt::format("{} is drawn over {}", Describe(*upper->Holder, upper->Shown),
                                     Describe(*lower->Holder, lower->Shown)));
      }
    }
  }

  // A panel that is a card over the screen, not a screen of its own.
  static bool IsPopup(const Node* panel) {
    return panel && std::ranges::any_of(panel->RawChildren(), [](const std::unique_ptr<Node>& child) {
             return child->IsActiveSelf() && child->Name() == "Window";
           });
  }

  // A popup that is no panel brings its own veil, beside its window. Otherwise the panel that a veil is part
  // of or, as the panels share one, the panel that comes next to it.
  static const Node* PopupOf(const Node& veil) {
    const Node* parent = veil.RawParent();
    if (!parent) return nullptr;
    const bool hasWindow = std::ranges::any_of(
        parent->RawChildren(), [](const std::unique_ptr<Node>& child) { return child->Name() == "Window"; });
    if (hasWindow) return parent;
    if (const Node* panel = Above<PanelGameObject>(&veil)) return panel;
    bool isPast = false;
    for (const std::unique_ptr<Node>& sibling : parent->RawChildren()) {
      if (isPast && sibling->IsActiveSelf() && sibling->Get<PanelGameObject>()) return sibling.get();
      isPast |= sibling.get() == &veil;
    }
    return nullptr;
  }

  // A popup's own pieces above its veil, which make its card.
  std::optional<Rect> CardAbove(const Piece& veil, const Node& popup) const {
    std::optional<Rect> card;
    for (size_t rank = veil.Rank + 1; rank < _pieces.size(); ++rank) {
      const Piece& piece = _pieces[rank];
      if (!IsWithin(piece.Holder, &popup) || CoversScreen(piece.Shown)) continue;
      card = card ? Union(*card, piece.Shown) : piece.Shown;
    }
    return card;
  }

  // A screen beneath a popup that has been lifted above its veil, such as a badge with a sorting order of its
  // own, over the popup's card or beside it. What comes after the popup in the tree, such as a tutorial's
  // hand, may lie over it.
  void FindPopupsDrawnOver(std::vector<std::string>& faults) const {
    for (const Piece& veil : _pieces) {
      if (!IsVeil(veil)) continue;
      const Node* popup = PopupOf(*veil.Holder);
      if (!popup) continue;
      const std::optional<Rect> card = CardAbove(veil, *popup);
      if (!card) continue;
      std::set<const Node*> named;
      for (size_t rank = veil.Rank + 1; rank < _pieces.size(); ++rank) {
        const Piece& piece = _pieces[rank];
        if (piece.Root != veil.Root || piece.TreeRank >= veil.TreeRank || IsWithin(piece.Holder, popup))
          continue;
        // Over the card it hides the popup's own; beside it, it stands out of the veil as if it could be
        // used.
        const Rect overlap = Intersection(piece.Shown, *card);
        const bool overCard = overlap.Width() > _slack && overlap.Height() > _slack;
        // A counter of the bar that a popup's reward flies to is lifted over the veil beside the card, to be
        // seen counting it in.
        const Node* lifted = Above<Canvas>(piece.Holder);
        if (!overCard && lifted != piece.Root->GetNode().Get() && HoldsCounter(lifted)) continue;
        if (!named.insert(piece.Holder).second) continue;
        faults.push_back(overCard
                             ? fmt::format("{} is drawn over the popup {}",
                                           Describe(*piece.Holder, piece.Shown), Describe(*popup, *card))
                             : fmt::format("{} is drawn over the veil of the popup {}",
                                           Describe(*piece.Holder, piece.Shown), Describe(*popup, *card)));
      }
    }
  }

  // What follows the island, its overlays and whatever they pop up, lies beneath the bars, the task strip and
  // the controls over it. What flies from a site to a bar's counter flies from the screen's own canvas.
  void FindIslandDrawnOver(std::vector<std::string>& faults) const {
    std::set<const Node*> named;
    const auto findBeneath = [&](const Piece& island) {
      if (named.contains(island.Holder)) return;
      for (size_t rank = 0; rank < island.Rank; ++rank) {
        const Piece& bar = _pieces[rank];
        if (bar.Island || CoversScreen(bar.Shown)) continue;
        const Rect overlap = Intersection(island.Shown, bar.Shown);
        if (overlap.Width() <= _slack || overlap.Height() <= _slack) continue;
        named.insert(island.Holder);
        faults.push_back(fmt::format("{} of the island is drawn over {}",
                                     Describe(*island.Holder, island.Shown),
                                     Describe(*bar.Holder, bar.Shown)));
        return;
      }
    };
    for (const Piece& piece : _pieces) {
      if (piece.Island) findBeneath(piece);
    }
    for (const Piece& spark : _sparks) findBeneath(spark);
  }

  // Something solid drawn above the rank `lower` and below `upper` hides all of `area`.
  bool IsHiddenBetween(size_t lower, size_t upper, const Rect& area) const {
    for (size_t rank = lower + 1; rank < upper; ++rank) {
      if (_pieces[rank].Solid && Encloses(*_pieces[rank].Solid, area, _slack)) return true;
    }
    return false;
  }

  bool IsHidden(const Piece& piece) const {
    return std::any_of(
        _pieces.begin() + static_cast<ptrdiff_t>(piece.Rank) + 1, _pieces.end(),
        [&](const Piece& above) { return above.Solid && Encloses(*above.Solid, piece.Shown, 0); });
  }

  // A backdrop, a bar or a door that spans the screen one way may run past its edges. So may a spinning ray,
  // a shade around a highlight, a list that scrolls, a story figure and the island's overlays.
  void FindCutOff(std::vector<std::string>& faults) const {
    std::set<const Node*> named;
    for (const Piece& piece : _pieces) {
      const Rect& drawn = piece.Masked;
      if (!drawn.Overlaps(_screen) || Encloses(_screen, drawn, _slack)) continue;
      const bool spansWidth = drawn.Min.x <= _slack && drawn.Max.x >= _screen.Max.x - _slack;
      const bool spansHeight = drawn.Min.y <= _slack && drawn.Max.y >= _screen.Max.y - _slack;
      if (spansWidth || spansHeight || piece.Turned || piece.Shade ||
          Above<ScrollView>(piece.Holder->RawParent()) || FollowsTheWorld(*piece.Holder) ||
          IsStoryFigure(*piece.Holder) || IsHidden(piece))
        continue;
      std::vector<std::string> edges;
      if (drawn.Min.x < -_slack) edges.emplace_back("left");
      if (drawn.Max.x > _screen.Max.x + _slack) edges.emplace_back("right");
      if (drawn.Min.y < -_slack) edges.emplace_back("bottom");
      if (drawn.Max.y > _screen.Max.y + _slack) edges.emplace_back("top");
      if (named.insert(piece.Holder).second)
        faults.push_back(fmt::format("{} runs off the {} edge of the screen", Describe(*piece.Holder, drawn),
                                     Text::Join(edges, " and ")));
    }
  }

  // A control that takes the taps of less of the screen than a finger covers, one way or the other, such as a
  // switch drawn small with no clear room around it to take them. All that takes its taps counts, drawn or
  // clear, as the screen's edges leave it, and as a list's mask would not cut it.
  void FindSmallControls(std::vector<std::string>& faults) const {
    const float smallest = SMALLEST_CONTROL_UNITS * Canvas::ScaleFactor();
    for (const Control& control : _controls) {
      const auto reach = _reaches.find(control.Holder);
      if (reach == _reaches.end()) continue;
      Vec2 size = reach->second.Size();
      if (size.x >= smallest && size.y >= smallest) continue;
      if (!TakesTapsAnywhere(*control.Holder, reach->second)) continue;
      if (LiesOnALargerControl(*control.Holder, reach->second)) continue;
      size = glm::max(size, ScrolledOff(*control.Holder));
      if (size.x >= smallest && size.y >= smallest) continue;
      faults.push_back(
          fmt::format("{} takes taps on {:.0f}x{:.0f} units, less than a finger's {:.0f} each way",
                      Describe(*control.Holder, reach->second), size.x / Canvas::ScaleFactor(),
                      size.y / Canvas::ScaleFactor(), SMALLEST_CONTROL_UNITS + 1));
    }
  }

  // Whether a control lies on one that holds it and takes taps on a finger's size, such as a badge at the
  // corner of a card: a tap that misses the badge reaches the card, and room around the badge would take the
  // card's.
  bool LiesOnALargerControl(const Node& control, const Rect& reach) const {
    const float smallest = SMALLEST_CONTROL_UNITS * Canvas::ScaleFactor();
    for (Ref<Node> holder = control.Parent(); holder; holder = holder->Parent()) {
      const auto around = _reaches.find(holder.Get());
      if (around == _reaches.end()) continue;
      const Rect& larger = around->second;
      return larger.Size().x >= smallest && larger.Size().y >= smallest && larger.Contains(reach.Center());
    }
    return false;
  }

  // Whether a tap anywhere on what takes a control's taps reaches it: a popup's veil, or a bar that it has
  // slid under, may take them all.
  static bool TakesTapsAnywhere(const Node& control, const Rect& reach) {
    for (const float x : {0.1f, 0.5f, 0.9f}) {
      for (const float y : {0.1f, 0.5f, 0.9f}) {
        const Vec2 point = reach.Min + Vec2(x, y) * reach.Size();
        if (EventSystem::ClickTarget(EventSystem::TopHit(point)).Get() == &control) return true;
      }
    }
    return false;
  }

  // The size, each way, of a control that a list cuts off where it can be scrolled into view, such as a row
  // half past the list's lower edge; nothing the other way.
  static Vec2 ScrolledOff(const Node& control) {
    const Rect whole = ScreenRectOf(control);
    Vec2 size(0);
    for (const Node* above = control.RawParent(); above; above = above->RawParent()) {
      const Ref<ScrollView> list = above->Get<ScrollView>();
      if (!list) continue;
      const Rect view = ScreenRectOf(*above);
      for (int axis = 0; axis < 2; ++axis) {
        const bool cut = whole.Min[axis] < view.Min[axis] - 1 || whole.Max[axis] > view.Max[axis] + 1;
        if (cut && list->TakesDrag(axis == 0 ? Vec2(1, 0) : Vec2(0, 1))) size[axis] = whole.Size()[axis];
      }
    }
    return size;
  }

  // Whether a touch on a list reaches it or, where a tutorial's stage takes it, would reach it but for the
  // stage. A list beneath a popup, or beneath anything else, is not the player's to use at this moment.
  struct ListTouch {
    bool Reaches = false;
    const Node* Stage = nullptr;
  };

  ListTouch TouchOf(const Node& list, const Rect& view) const {
    ListTouch touch;
    const Rect inView = Intersection(view, _screen);
    for (const float x : {0.1f, 0.5f, 0.9f}) {
      for (const float y : {0.1f, 0.5f, 0.9f}) {
        const std::vector<Ref<Node>> hits =
            EventSystem::InterfaceHits(inView.Min + Vec2(x, y) * inView.Size());
        if (hits.empty()) continue;
        if (IsWithin(hits.front().Get(), &list)) return {.Reaches = true};
        const Node* stage = StageOf(*hits.front());
        if (!stage || touch.Stage) continue;
        const auto beneath =
            std::ranges::find_if(hits, [&](const Ref<Node>& hit) { return !IsWithin(hit.Get(), stage); });
        if (beneath != hits.end() && IsWithin(beneath->Get(), &list)) touch.Stage = stage;
      }
    }
    return touch;
  }

  // Something that a list holds, such as its last row, that lies out of the list's view where no scrolling
  // brings it in: past the end of what the list scrolls, as beyond the content's own size, or across the way
  // that the list does not scroll. A list that a tutorial's stage keeps from the player's drags and wheel may
  // hold more than it shows, as a long list does, to be scrolled once the step is done; but content that runs
  // past its view by less than a finger reads as a layout that does not fit, its last row cut.
  void FindOutOfReachInLists(std::vector<std::string>& faults) const {
    for (const auto& [list, held] : _listed) {
      const Ref<ScrollView> scroll = list->Get<ScrollView>();
      const Ref<Node> content = scroll->GetContent();
      const Rect view = ScreenRectOf(*content->Parent());
      if (view.Width() <= 0 || view.Height() <= 0 || !view.Overlaps(_screen)) continue;
      const ListTouch touch = TouchOf(*list, view);
      if (!touch.Reaches && !touch.Stage) continue;
      const Rect whole = ScreenRectOf(*content);
      std::optional<Rect> past;
      for (const auto& [holder, drawn] : held) past = past ? Union(*past, drawn) : drawn;
      std::set<const Node*> named;
      for (const auto& [holder, drawn] : held) {
        for (int axis = 0; axis < 2; ++axis) {
          if (drawn.Min[axis] >= view.Min[axis] - _slack && drawn.Max[axis] <= view.Max[axis] + _slack)
            continue;
          std::string why;
          if (!scroll->TakesDrag(axis == 0 ? Vec2(1, 0) : Vec2(0, 1))) {
            why = "the list does not scroll that way";
          } else if (!touch.Reaches) {
            const float overflow =
                std::max(view.Min[axis] - past->Min[axis], past->Max[axis] - view.Max[axis]);
            if (overflow >= SMALLEST_CONTROL_UNITS * Canvas::ScaleFactor()) continue;
            why = fmt::format(
                "the tutorial's stage {} keeps the list, which holds no more than that, from scrolling",
                touch.Stage->Name());
          } else {
            // Content larger than the view can show any part of itself, and smaller content rests in it.
            const Rect& travel = whole.Size()[axis] > view.Size()[axis] ? whole : view;
            if (drawn.Min[axis] >= travel.Min[axis] - _slack && drawn.Max[axis] <= travel.Max[axis] + _slack)
              continue;
            why = "it lies past the end of what the list scrolls";
          }
          if (!named.insert(holder).second) continue;
          faults.push_back(fmt::format("{} lies out of the view {} of its list, and {}",
                                       Describe(*holder, drawn), Describe(*content->Parent(), view), why));
        }
      }
    }
  }

  // The stage of a tutorial that a node is part of: a panel of the tutorials' manager.
  static const Node* StageOf(const Node& node) {
    for (const Node* above = &node; above; above = above->RawParent()) {
      const Node* parent = above->RawParent();
      if (parent && parent->Name() == TUTORIAL_PANELS) return above;
    }
    return nullptr;
  }

  // What a stage has lifted hangs under its veil, of which it is a child.
  static const Node* LiftedItemOf(const Node& node, const Node& stage) {
    for (const Node* above = &node; above; above = above->RawParent()) {
      const Node* parent = above->RawParent();
      if (parent && parent->Name() == "Veil" && parent->RawParent() == &stage) return above;
    }
    return nullptr;
  }

  static bool IsArrow(const Node& node, const Node& stage) {
    for (const Node* above = &node; above && above != &stage; above = above->RawParent()) {
      if (above->Name().starts_with("Arrow")) return true;
    }
    return false;
  }

  static const Node* NoteOf(const Node& node, const Node& stage) {
    for (const Node* above = &node; above && above != &stage; above = above->RawParent()) {
      if (above->Name().ends_with("Note")) return above;
    }
    return nullptr;
  }

  struct Hand {
    const Node* Stage;
    Rect Shown;  // Its picture.
  };

  // The other notes of a note's stage, which it keeps off, and what their order leaves it: notes shown
  // together read from the top down, in the order of their nodes.
  struct OtherNotes {
    std::vector<Rect> Rects;
    std::optional<float> Ceiling;  // The bottom of the lowest note read before it.
    std::optional<float> Floor;    // The top of the highest note read after it.
  };

  // Whether the note could be moved up or down to a place, within the screen's margin and in its order
  // among the other notes, where it lies over nothing of its stage's, lifted, the hand's or another note, nor
  // over a control of a site, nor over the island's bars, each with room to spare beyond what the note's
  // placement leaves. What the stage lifts and points at may be taken as moved up or down by `ownShift`, as a
  // piece of a site's overlay moves with the island.
  bool HasClearPlace(const Rect& note, const Node& stage, const std::map<const Node*, Hand>& hands,
                     const std::vector<Rect>& sites, const OtherNotes& others, bool overIsland = true,
                     float ownShift = 0) const {
    const float unit = Canvas::ScaleFactor();
    std::optional<Rect> own;
    for (const Piece& piece : _pieces) {
      if (!LiftedItemOf(*piece.Holder, stage)) continue;
      const Rect rect = ScreenRectOf(*piece.Holder);
      own = own ? Union(*own, rect) : rect;
    }
    // An arrow of the stage's own that points at what a note is about.
    for (const Piece& piece : _pieces) {
      if (StageOf(*piece.Holder) == &stage && IsArrow(*piece.Holder, stage))
        own = own ? Union(*own, piece.Shown) : piece.Shown;
    }
    for (const auto& [fingertip, hand] : hands) {
      if (hand.Stage != &stage) continue;
      const Vec2 point = LocalToScreen(*fingertip);
      own = Union(own ? Union(*own, hand.Shown) : hand.Shown, Rect{point, point});
    }
    if (own) own = Rect{own->Min + Vec2(0, ownShift), own->Max + Vec2(0, ownShift)};
    // What the island's bars and corner controls cover, which a note keeps off too.
    std::vector<Rect> keepOff;
    if (overIsland && Zund::ExpeditionCameraController::Instance)
      keepOff = Zund::ExpeditionCameraController::Instance->CoveredAreas();
    if (own) keepOff.push_back({own->Min - TARGET_ROOM_UNITS * unit, own->Max + TARGET_ROOM_UNITS * unit});
    for (const Rect& other : others.Rects)
      keepOff.push_back({other.Min - TARGET_ROOM_UNITS * unit, other.Max + TARGET_ROOM_UNITS * unit});
    for (const Rect& site : sites)
      keepOff.push_back({site.Min - SITE_ROOM_UNITS * unit, site.Max + SITE_ROOM_UNITS * unit});
    const float margin = NOTE_MARGIN_UNITS * unit;
    const float bottom = std::max(margin, others.Floor.value_or(margin));
    const float top = std::min(_screen.Max.y - margin, others.Ceiling.value_or(_screen.Max.y));
    std::vector<float> places{bottom - note.Min.y, top - note.Max.y};
    for (const Rect& rect : keepOff) {
      places.push_back(rect.Max.y - note.Min.y);
      places.push_back(rect.Min.y - note.Max.y);
    }
    return std::ranges::any_of(places, [&](float shift) {
      const Rect moved{note.Min + Vec2(0, shift), note.Max + Vec2(0, shift)};
      return moved.Min.y >= bottom - 1 && moved.Max.y <= top + 1 &&
             std::ranges::none_of(keepOff, [&](const Rect& rect) { return moved.Overlaps(rect); });
    });
  }

  // A site's control that the stage leaves on the island, under its veil: the note hides from the player
  // what the step tells them about, where it could lie elsewhere, be it over the bars, as over the task
  // strip, which the sites come before. So does one over what the bars and the corners of the island's screen
  // show, such as a counter, the income's pill or a corner's control, where it could lie clear of those and
  // of the sites.
  void FindSitesCovered(std::vector<std::string>& faults, const Node& note, const Rect& shown, size_t lowest,
                        const Node& stage, const std::map<const Node*, Hand>& hands,
                        const OtherNotes& others) const {
    const Rect cover{shown.Min + _slack, shown.Max - _slack};
    std::vector<Rect> sites;
    std::vector<std::pair<const Node*, Rect>> covered;
    for (const Piece& piece : _pieces) {
      if (!piece.Island || piece.Rank > lowest) continue;
      const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
      if (!control || !control->Get<Button>()) continue;
      // As the note's placement sees it, by its node's rect.
      sites.push_back(ScreenRectOf(*piece.Holder));
      const Rect overlap = Intersection(piece.Shown, cover);
      if (overlap.Width() > 0 && overlap.Height() > 0) covered.emplace_back(control.Get(), piece.Shown);
    }
    // Where a site's coin comes up to be collected, also between its collections, as it may while the note
    // is up.
    const Ref<Zund::ExpeditionDialog> island = Zund::ExpeditionDialog::Instance;
    const bool overIsland = std::ranges::any_of(
        _pieces, [&](const Piece& piece) { return piece.Island && piece.Rank <= lowest; });
    if (island && island->IsActiveInHierarchy() && overIsland) {
      for (const Rect& slot : island->CoinSlots()) {
        sites.push_back(slot);
        const Rect overlap = Intersection(slot, cover);
        if (overlap.Width() > 0 && overlap.Height() > 0) covered.emplace_back(island->GetNode().Get(), slot);
      }
    }
    if (island && island->IsActiveInHierarchy() && overIsland)
      FindBarsCovered(faults, note, shown, lowest, stage, hands, others, sites);
    if (covered.empty()) return;
    const auto isCoin = [&](const Node* control) { return island && control == island->GetNode().Get(); };
    const bool roomInView = HasClearPlace(shown, stage, hands, sites, others, false);
    // Where a coin comes up counts as a control in another view too: a coin that comes up under the note is
    // hidden as a level-up button is.
    if (!roomInView && !HasRoomInAnotherView(shown, stage, hands, lowest, others)) return;
    std::set<const Node*> named;
    for (const auto& [control, rect] : covered) {
      if (named.insert(control).second)
        faults.push_back(fmt::format(
            "the note {} covers {}, a site's control that its stage does not point at, though it has room {}",
            Describe(note, shown),
            isCoin(control) ? fmt::format("where a site's coin comes up at {}", Describe(*control, rect))
                            : Describe(*control, rect),
            roomInView ? "elsewhere" : "between the bars in another view of the island"));
    }
  }

  // Where the view leaves the note no room clear of the sites' controls, another view that the step could
  // take might, as a tutorial's centring may leave room between the bars for the note: the island, moved up
  // or down as a whole, keeps between the bars every control of the sites that this view shows there, clear
  // of the stage's own and of its other notes, and leaves the note a clear place. What the stage lifts and
  // points at stays where it is or, where it is a piece of a site's overlay, such as a site's vacant place,
  // moves with the island, and so does the hand that points at it; it too stays between the bars.
  bool HasRoomInAnotherView(const Rect& note, const Node& stage, const std::map<const Node*, Hand>& hands,
                            size_t lowest, const OtherNotes& others) const {
    const Ref<Zund::ExpeditionCameraController> camera = Zund::ExpeditionCameraController::Instance;
    const Ref<Zund::ExpeditionDialog> island = Zund::ExpeditionDialog::Instance;
    if (!camera || !island) return false;
    const float unit = Canvas::ScaleFactor();
    const Rect safe = Screen::SafeArea();
    const float low = safe.Min.y + camera->BarEdges.y * unit;
    const float high = safe.Max.y - camera->BarEdges.x * unit;
    // A piece of a site's overlay is lifted by a marker on the site.
    const bool liftsFromASite = std::ranges::any_of(
        Scenes::FindAll<Zund::TutorialHighlightSite>(Search::All),
        [&](const Ref<Zund::TutorialHighlightSite>& marker) { return marker->StageName == stage.Name(); });
    std::vector<Rect> controls;
    for (const Piece& piece : _pieces) {
      if (!piece.Island || piece.Rank > lowest) continue;
      const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
      if (control && control->Get<Button>()) controls.push_back(ScreenRectOf(*piece.Holder));
    }
    std::vector<Rect> own;
    for (const Piece& piece : _pieces) {
      if (LiftedItemOf(*piece.Holder, stage)) own.push_back(ScreenRectOf(*piece.Holder));
    }
    for (const auto& [fingertip, hand] : hands) {
      if (hand.Stage == &stage) own.push_back(hand.Shown);
    }
    std::vector<Rect> kept;  // What the other view must keep between the bars.
    for (const Rect& rect : controls) {
      if (rect.Min.y >= low && rect.Max.y <= high) kept.push_back(rect);
    }
    if (kept.empty()) return false;
    float down = -std::numeric_limits<float>::max();
    float up = std::numeric_limits<float>::max();
    std::vector<Rect> bounded = kept;
    if (liftsFromASite) std::ranges::copy(own, std::back_inserter(bounded));
    for (const Rect& rect : bounded) {
      down = std::max(down, low - rect.Min.y);
      up = std::min(up, high - rect.Max.y);
    }
    const std::vector<Rect> slots = island->CoinSlots();
    std::vector<Rect> apart = others.Rects;
    if (!liftsFromASite) std::ranges::copy(own, std::back_inserter(apart));
    const float room = TARGET_ROOM_UNITS * unit;
    for (float shift = down; shift <= up; shift += _slack) {
      const auto moved = [&](const Rect& rect) {
        return Rect{rect.Min + Vec2(0, shift), rect.Max + Vec2(0, shift)};
      };
      const bool clear = std::ranges::none_of(kept, [&](const Rect& rect) {
        return std::ranges::any_of(apart, [&](const Rect& other) {
          return moved(rect).Overlaps({other.Min - room, other.Max + room});
        });
      });
      if (!clear) continue;
      std::vector<Rect> sites;
      for (const Rect& rect : controls) sites.push_back(moved(rect));
      for (const Rect& rect : slots) sites.push_back(moved(rect));
      if (HasClearPlace(note, stage, hands, sites, others, true, liftsFromASite ? shift : 0)) return true;
    }
    return false;
  }

  // What the bars and the island's screen draw beneath the note, but their backdrops that span the screen:
  // hidden by the note, though it has room clear of them and of the sites.
  void FindBarsCovered(std::vector<std::string>& faults, const Node& note, const Rect& shown, size_t lowest,
                       const Node& stage, const std::map<const Node*, Hand>& hands, const OtherNotes& others,
                       const std::vector<Rect>& sites) const {
    const Rect cover{shown.Min + _slack, shown.Max - _slack};
    std::vector<Rect> keepOff = sites;
    std::vector<const Piece*> covered;
    for (const Piece& piece : _pieces) {
      if (piece.Rank > lowest || piece.Island || StageOf(*piece.Holder) || PanelOf(*piece.Holder) ||
          (piece.Shown.Min.x <= _screen.Min.x && piece.Shown.Max.x >= _screen.Max.x))
        continue;
      // Hidden by another piece of the screen, not by the note.
      const bool hidden = std::any_of(
          _pieces.begin() + static_cast<ptrdiff_t>(piece.Rank) + 1, _pieces.end(), [&](const Piece& above) {
            return above.Solid && !StageOf(*above.Holder) && Encloses(*above.Solid, piece.Shown, 0);
          });
      if (hidden) continue;
      keepOff.push_back(piece.Shown);
      const Rect overlap = Intersection(piece.Shown, cover);
      if (overlap.Width() > 0 && overlap.Height() > 0) covered.push_back(&piece);
    }
    if (covered.empty() || !HasClearPlace(shown, stage, hands, keepOff, others, false)) return;
    // A control by its button, and a pill by its own node, not by each of its words.
    std::vector<const Node*> named;
    for (const Piece* piece : covered) {
      const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(piece->Holder));
      const Node* holder = control ? control.Get() : piece->Holder;
      if (std::ranges::any_of(named, [&](const Node* each) { return IsWithin(holder, each); })) continue;
      named.push_back(holder);
      faults.push_back(fmt::format(
          "the note {} covers {}, shown by a bar or a corner of the island's screen, though it has room "
          "elsewhere",
          Describe(note, shown), Describe(*holder, piece->Shown)));
    }
  }

  // The panel, other than a tutorial's stage and the island's screen, that a piece is part of.
  static const Node* PanelOf(const Node& node) {
    for (const Node* above = &node; above; above = above->RawParent()) {
      if (!above->Get<PanelGameObject>()) continue;
      if (above->Get<Zund::ExpeditionDialog>() || StageOf(*above) == above) return nullptr;
      return above;
    }
    return nullptr;
  }

  // The words and controls of a panel beneath the note, such as a sheet's figures and buttons or a team's
  // cards: the note hides from the player what the step is about, where it could lie elsewhere. Returns
  // whether there is such a panel, which then hides the island.
  bool FindPanelCovered(std::vector<std::string>& faults, const Node& note, const Rect& shown, size_t lowest,
                        const Node& stage, const std::map<const Node*, Hand>& hands,
                        const OtherNotes& others) const {
    const Rect cover{shown.Min + _slack, shown.Max - _slack};
    std::map<const Node*, Rect> controls;
    std::vector<std::pair<const Node*, Rect>> seen;
    bool found = false;
    for (const Piece& piece : _pieces) {
      if (piece.Rank > lowest || piece.Island || !PanelOf(*piece.Holder) || StageOf(*piece.Holder)) continue;
      found = true;
      // Hidden by another panel, not by the note.
      const bool hidden = std::any_of(
          _pieces.begin() + static_cast<ptrdiff_t>(piece.Rank) + 1, _pieces.end(), [&](const Piece& above) {
            return above.Solid && !StageOf(*above.Holder) && Encloses(*above.Solid, piece.Shown, 0);
          });
      if (hidden) continue;
      if (piece.Text) seen.emplace_back(piece.Holder, piece.Shown);
      const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
      if (!control || !control->Get<Button>()) continue;
      const auto [at, added] = controls.try_emplace(control.Get(), piece.Shown);
      if (!added) at->second = Union(at->second, piece.Shown);
    }
    for (const auto& [control, rect] : controls) {
      if (!CoversScreen(rect)) seen.emplace_back(control, rect);
    }
    std::vector<Rect> rects;
    std::vector<std::pair<const Node*, Rect>> covered;
    for (const auto& [holder, rect] : seen) {
      rects.push_back(rect);
      const Rect overlap = Intersection(rect, cover);
      if (overlap.Width() > 0 && overlap.Height() > 0) covered.emplace_back(holder, rect);
    }
    if (covered.empty() || !HasClearPlace(shown, stage, hands, rects, others, false)) return found;
    std::set<const Node*> named;
    for (const auto& [holder, rect] : covered) {
      if (named.insert(holder).second)
        faults.push_back(fmt::format(
            "the note {} covers {}, a word or control of the panel beneath it, though it has room elsewhere",
            Describe(note, shown), Describe(*holder, rect)));
    }
    return found;
  }

  void FindCoveredTargets(std::vector<std::string>& faults) const {
    struct Note {
      const Node* Stage;
      Rect Shown;
      size_t Lowest;
      std::vector<const Piece*> Lines;  // Its text.
    };
    std::map<const Node*, Note> notes;
    std::map<const Node*, Hand> hands;
    for (const Piece& piece : _pieces) {
      const Node* stage = StageOf(*piece.Holder);
      if (!stage) continue;
      if (const Node* note = NoteOf(*piece.Holder, *stage)) {
        auto [found, added] = notes.try_emplace(note, Note{stage, piece.Shown, piece.Rank, {}});
        if (!added) found->second.Shown = Union(found->second.Shown, piece.Shown);
        if (piece.Text) found->second.Lines.push_back(&piece);
      }
      for (const Node* above = piece.Holder; above && above != stage; above = above->RawParent()) {
        if (above->Name() != "Wrist" || !above->RawParent()) continue;
        auto [found, added] = hands.try_emplace(above->RawParent(), Hand{stage, piece.Shown});
        if (!added) found->second.Shown = Union(found->second.Shown, piece.Shown);
      }
    }
    std::set<std::pair<const Node*, const Node*>> named;
    for (const auto& [note, placed] : notes) {
      const Rect cover{placed.Shown.Min + _slack, placed.Shown.Max - _slack};
      for (const Piece& piece : _pieces) {
        const Node* item = LiftedItemOf(*piece.Holder, *placed.Stage);
        if (!item || piece.Rank > placed.Lowest) continue;
        const Rect overlap = Intersection(piece.Shown, cover);
        if (overlap.Width() <= 0 || overlap.Height() <= 0 || !named.emplace(note, item).second) continue;
        faults.push_back(fmt::format("the note {} covers {}, which its stage lifts",
                                     Describe(*note, placed.Shown), piece.Holder->Path()));
      }
      // What the step is about in the panel beneath, such as the figures that a level-up raises.
      if (const Ref<Zund::HighlightStageWithHand> pointing =
              placed.Stage->Get<Zund::HighlightStageWithHand>()) {
        for (const Ref<Node>& subject : pointing->NoteSubjects()) {
          for (const Piece& piece : _pieces) {
            if (!IsWithin(piece.Holder, subject.Get()) || piece.Rank > placed.Lowest) continue;
            const Rect overlap = Intersection(piece.Shown, cover);
            if (overlap.Width() <= 0 || overlap.Height() <= 0 || !named.emplace(note, subject.Get()).second)
              continue;
            faults.push_back(fmt::format("the note {} covers {}, which its step is about",
                                         Describe(*note, placed.Shown), Describe(*subject, piece.Shown)));
          }
        }
      }
      OtherNotes others;
      for (const auto& [other, elsewhere] : notes) {
        if (other == note || elsewhere.Stage != placed.Stage) continue;
        others.Rects.push_back(elsewhere.Shown);
        if (_treeRanks.at(other) < _treeRanks.at(note)) {
          others.Ceiling = std::min(others.Ceiling.value_or(elsewhere.Shown.Min.y), elsewhere.Shown.Min.y);
          // Read before it, it stands above it.
          if (elsewhere.Shown.Max.y < placed.Shown.Max.y - _slack)
            faults.push_back(fmt::format("the note {} is read before the note {} but stands below it",
                                         Describe(*other, elsewhere.Shown), Describe(*note, placed.Shown)));
        } else {
          others.Floor = std::max(others.Floor.value_or(elsewhere.Shown.Max.y), elsewhere.Shown.Max.y);
        }
      }
      if (!FindPanelCovered(faults, *note, placed.Shown, placed.Lowest, *placed.Stage, hands, others))
        FindSitesCovered(faults, *note, placed.Shown, placed.Lowest, *placed.Stage, hands, others);
      for (const auto& [fingertip, hand] : hands) {
        if (hand.Stage != placed.Stage) continue;
        const Vec2 point = LocalToScreen(*fingertip);
        if (cover.Contains(point) && named.emplace(note, fingertip).second)
          faults.push_back(fmt::format("the note {} covers where {} points", Describe(*note, placed.Shown),
                                       fingertip->Path()));
        // The hand is drawn over the note, so the words that it hides go unread.
        for (const Piece* line : placed.Lines) {
          const Rect overlap = Intersection(hand.Shown, line->Shown);
          if (overlap.Width() <= _slack || overlap.Height() <= _slack ||
              !named.emplace(line->Holder, fingertip).second)
            continue;
          faults.push_back(fmt::format("{} lies over the words of the note {}",
                                       Describe(*fingertip, hand.Shown),
                                       Describe(*line->Holder, line->Shown)));
        }
      }
    }
  }

  // Whether an opaque piece hides all of an area. A card is opaque but for its rounded corners, so what lies
  // under one of its edges, away from its corners, is hidden too, as the task bar under a popup's top.
  static bool HidesAll(const Piece& above, const Rect& area) {
    if (!above.Solid) return false;
    const float corner = CORNER_UNITS * Canvas::ScaleFactor();
    const Rect& solid = *above.Solid;
    const Rect tall =
        Intersection({{solid.Min.x, solid.Min.y - corner}, {solid.Max.x, solid.Max.y + corner}}, above.Shown);
    const Rect wide =
        Intersection({{solid.Min.x - corner, solid.Min.y}, {solid.Max.x + corner, solid.Max.y}}, above.Shown);
    return Encloses(solid, area, 0) || Encloses(tall, area, 0) || Encloses(wide, area, 0);
  }

  // What a picture of the hand fills, row by row of a coarse grid, as the screen shows it: its finger, its
  // palm and its cuff, without the empty corners of its rect.
  static std::vector<Rect> FilledParts(const Node& holder) {
    const Ref<Image> image = holder.Get<Image>();
    const std::shared_ptr<Sprite> sprite = image ? image->GetSprite() : nullptr;
    if (!sprite) return {ScreenRectOf(holder)};
    static std::map<std::string, std::vector<Rect>, std::less<>> rows;  // In fractions of the picture.
    auto [found, added] = rows.try_emplace(sprite->Key());
    if (added) {
      const Bitmap grid = sprite->Rasterise(HAND_GRID.x, HAND_GRID.y);
      for (int y = 0; y < grid.Height; ++y) {
        int first = grid.Width;
        int last = -1;
        for (int x = 0; x < grid.Width; ++x) {
          if (grid.At(x, y).A < 128) continue;
          first = std::min(first, x);
          last = x;
        }
        if (last < 0) continue;
        const Vec2 size(grid.Width, grid.Height);
        found->second.push_back(
            Rect{Vec2(first, grid.Height - y - 1) / size, Vec2(last + 1, grid.Height - y) / size});
      }
    }
    const Rect local = holder.LocalRect();
    std::vector<Rect> parts;
    for (const Rect& row : found->second) {
      std::optional<Rect> part;
      for (const Vec2 corner : {row.Min, row.Max, Vec2(row.Min.x, row.Max.y), Vec2(row.Max.x, row.Min.y)}) {
        const Vec2 point = LocalToScreen(holder, local.Min + corner * local.Size());
        part = part ? Union(*part, Rect{point, point}) : Rect{point, point};
      }
      parts.push_back(*part);
    }
    return parts;
  }

  // A hand's picture over the whole of its tap: its wrist, which the hand's clip moves, at each of the clip's
  // keys as well as where it is seen now.
  static std::vector<Rect> Swept(const Node& fingertip, const Node& wrist, std::vector<Rect> parts) {
    const Ref<Animator> animator = fingertip.Get<Animator>();
    const Animation* clips = animator ? animator->Clips() : nullptr;
    if (!clips || !clips->States.contains(animator->CurrentState())) return parts;
    const Animation::State& state = clips->States.at(animator->CurrentState());
    const float time = animator->NormalizedTime() * state.Length;
    for (const Animation::Track& track : state.Tracks) {
      const Animation::Channel& channel = clips->Channels[track.ChannelIndex];
      if (channel.What != Animation::Channel::Kind::Offset || channel.NodePath != wrist.Name()) continue;
      const Vec2 now(track.At(time, state.Loop ? state.Length : 0).Numbers);
      const std::vector<Rect> seen = parts;
      for (const Animation::Key& key : track.Keys) {
        const Vec2 shift =
            LocalToScreen(fingertip, Vec2(key.Content.Numbers) - now) - LocalToScreen(fingertip);
        for (size_t i = 0; i < parts.size(); ++i)
          parts[i] = Union(parts[i], Rect{seen[i].Min + shift, seen[i].Max + shift});
      }
    }
    return parts;
  }

  // What the other pictures of a hand, which its clip shows in turn, such as the hand pressed as it taps,
  // fill at each moment that the clip shows them, with its wrist where the clip then puts it.
  static std::vector<Rect> OtherPoses(const Node& fingertip, const Node& wrist) {
    const Ref<Animator> animator = fingertip.Get<Animator>();
    const Animation* clips = animator ? animator->Clips() : nullptr;
    if (!clips || !clips->States.contains(animator->CurrentState())) return {};
    const Animation::State& state = clips->States.at(animator->CurrentState());
    const float loop = state.Loop ? state.Length : 0;
    const Animation::Track* moves = nullptr;
    for (const Animation::Track& track : state.Tracks) {
      const Animation::Channel& channel = clips->Channels[track.ChannelIndex];
      if (channel.What == Animation::Channel::Kind::Offset && channel.NodePath == wrist.Name())
        moves = &track;
    }
    const auto offsetAt = [&](float time) { return moves ? Vec2(moves->At(time, loop).Numbers) : Vec2(0); };
    const Vec2 now = offsetAt(animator->NormalizedTime() * state.Length);
    std::vector<Rect> parts;
    for (const Animation::Track& track : state.Tracks) {
      const Animation::Channel& channel = clips->Channels[track.ChannelIndex];
      if (channel.What != Animation::Channel::Kind::Active) continue;
      const Ref<Node> picture = wrist.FindDeep(channel.NodePath);
      if (!picture || picture->IsActiveSelf() || !picture->Get<Image>()) continue;
      const std::vector<Rect> filled = FilledParts(*picture);
      for (int step = 0; step <= POSE_SAMPLES; ++step) {
        const float time = state.Length * static_cast<float>(step) / POSE_SAMPLES;
        if (!track.At(time, loop).Other.AsBool()) continue;
        const Vec2 shift = LocalToScreen(fingertip, offsetAt(time) - now) - LocalToScreen(fingertip);
        for (const Rect& part : filled) parts.push_back(Rect{part.Min + shift, part.Max + shift});
      }
    }
    return parts;
  }

  // A tutorial's hand over the letters of what lies beneath it, such as the caption or price of the control
  // that it points at, a neighbouring control or the income's pill, or over a picture that reads as a word,
  // at any moment of its tap, where the hand, turned any way and drawn as large as it can be, could touch its
  // target within its rim, or point where it does, clear of every word and within the screen. The hand counts
  // by what its pictures fill, each pose as its clip shows it, and words that another picture hides count for
  // nothing.
  void FindHandsOverWords(std::vector<std::string>& faults) const {
    struct Drawn {
      const Node* Stage;
      Rect Shown;
      std::vector<Rect> Parts;  // What its pictures fill.
      size_t Lowest;
    };
    std::map<const Node*, Drawn> hands;
    for (const Piece& piece : _pieces) {
      const Node* stage = StageOf(*piece.Holder);
      if (!stage) continue;
      for (const Node* above = piece.Holder; above && above != stage; above = above->RawParent()) {
        if (above->Name() != "Wrist" || !above->RawParent()) continue;
        const std::vector<Rect> parts = Swept(*above->RawParent(), *above, FilledParts(*piece.Holder));
        if (parts.empty()) continue;
        auto [found, added] =
            hands.try_emplace(above->RawParent(), Drawn{stage, parts.front(), {}, piece.Rank});
        for (const Rect& part : parts) found->second.Shown = Union(found->second.Shown, part);
        found->second.Parts.insert(found->second.Parts.end(), parts.begin(), parts.end());
      }
    }
    for (auto& [fingertip, hand] : hands) {
      const Ref<Node> wrist = fingertip->Find("Wrist");
      if (!wrist) continue;
      for (const Rect& part : OtherPoses(*fingertip, *wrist)) {
        hand.Shown = Union(hand.Shown, part);
        hand.Parts.push_back(part);
      }
    }
    for (const auto& [fingertip, hand] : hands) {
      // A hand that the stage sweeps from one slot to another is seen in passing.
      if (hand.Stage->Get<Zund::SwitchRunnerStage>()) continue;
      const Vec2 tip = LocalToScreen(*fingertip);
      std::vector<const Piece*> words;
      for (const Piece& piece : _pieces) {
        if (!(piece.Text || piece.Icon || piece.Photo) || piece.Rank > hand.Lowest) continue;
        const bool hidden = std::any_of(
            _pieces.begin() + static_cast<ptrdiff_t>(piece.Rank) + 1, _pieces.end(), [&](const Piece& above) {
              return !IsWithin(above.Holder, fingertip) && HidesAll(above, piece.Shown);
            });
        if (!hidden) words.push_back(&piece);
      }
      // What words a picture of the hand lies over. The note's words are the note's rule's, but the hand
      // keeps off them wherever else it may go.
      const auto wordsUnder = [&](const std::vector<Rect>& parts, bool withNote) {
        std::vector<const Piece*> under;
        for (const Piece* word : words) {
          if (!withNote && NoteOf(*word->Holder, *hand.Stage)) continue;
          // A camera frames its model with room around it: the thing fills the middle half of its picture.
          const Rect seen = word->Photo ? Rect{word->Shown.Center() - word->Shown.Size() / 4.0f,
                                               word->Shown.Center() + word->Shown.Size() / 4.0f}
                                        : word->Shown;
          std::optional<Rect> overlap;
          for (const Rect& part : parts) {
            const Rect each = Intersection(part, seen);
            if (each.Width() > 0 && each.Height() > 0) overlap = overlap ? Union(*overlap, each) : each;
          }
          if (overlap && overlap->Width() > _slack && overlap->Height() > _slack) under.push_back(word);
        }
        return under;
      };
      const std::vector<const Piece*> covered = wordsUnder(hand.Parts, false);
      // Where else the fingertip may land: near the edges of what the stage lifts, or else of the smallest
      // control beneath where it points, or where it points now.
      std::optional<Rect> target;
      const Node* pointedAt = nullptr;
      for (const Piece& piece : _pieces) {
        const Node* item = LiftedItemOf(*piece.Holder, *hand.Stage);
        if (item && ScreenRectOf(*item).Contains(tip)) {
          target = ScreenRectOf(*item);
          pointedAt = item;
        }
      }
      const bool lifted = target.has_value();
      for (const Piece& piece : _pieces) {
        if (lifted) break;
        const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
        if (!control || !control->Get<Button>() || IsWithin(control.Get(), fingertip)) continue;
        const Rect rect = ScreenRectOf(*control);
        if (rect.Contains(tip) &&
            (!target || rect.Width() * rect.Height() < target->Width() * target->Height())) {
          target = rect;
          pointedAt = control.Get();
        }
      }
      // The caption of what the hand points at, such as a button's word or a site's rank, of which a finger
      // hides a letter by any part of it.
      const float unit = Canvas::ScaleFactor();
      const auto ownUnder = [&](const std::vector<Rect>& parts) {
        std::vector<const Piece*> under;
        for (const Piece* word : words) {
          if (!pointedAt || !word->Text || !IsWithin(word->Holder, pointedAt)) continue;
          if (std::ranges::any_of(parts, [&](const Rect& part) {
                const Rect each = Intersection(part, word->Shown);
                return each.Width() > unit && each.Height() > unit;
              }))
            under.push_back(word);
        }
        return under;
      };
      const std::vector<const Piece*> ownCovered = ownUnder(hand.Parts);
      if (covered.empty() && ownCovered.empty()) continue;
      if (!target) target = Rect{tip, tip};
      const Ref<Node> reached = EventSystem::ClickTarget(EventSystem::TopHit(tip));
      // Across the target and along its rim, just inside it, where a tap still reaches it.
      const Vec2 inset = glm::min(Vec2(_slack), target->Size() / 2.0f);
      const Rect within{target->Min + inset, target->Max - inset};
      // The nearest place, turn and size of the hand whose pictures lie over none of the words that it must
      // leave clear, as `isClear` judges them.
      const auto nearestClear = [&](const auto& isClear) {
        std::optional<std::string> clear;
        float nearest = std::numeric_limits<float>::max();
        for (const float size : HAND_SCALES) {
          // A hand drawn smaller only where none as large points clear.
          if (clear) break;
          for (const float x : {0.f, 0.2f, 0.5f, 0.8f, 1.f}) {
            for (const float y : {0.f, 0.2f, 0.5f, 0.8f, 1.f}) {
              const Vec2 point = within.Min + Vec2(x * within.Width(), y * within.Height());
              // A tap there must still reach what a tap where it points reaches.
              if (EventSystem::ClickTarget(EventSystem::TopHit(point)) != reached) continue;
              for (const float sx : {1.f, -1.f}) {
                for (const float sy : {1.f, -1.f}) {
                  std::vector<Rect> moved;
                  for (const Rect& part : hand.Parts) {
                    const Vec2 a = point + (part.Min - tip) * Vec2(sx, sy) * size;
                    const Vec2 b = point + (part.Max - tip) * Vec2(sx, sy) * size;
                    moved.push_back({glm::min(a, b), glm::max(a, b)});
                  }
                  const bool inView = std::ranges::all_of(
                      moved, [&](const Rect& part) { return Encloses(_screen, part, 0); });
                  if (!inView || !isClear(moved, wordsUnder(moved, true))) continue;
                  const Vec2 shift = (point - tip) / Canvas::ScaleFactor();
                  const float distance =
                      std::abs(shift.x) + std::abs(shift.y) + (sx < 0 ? 400 : 0) + (sy < 0 ? 400 : 0);
                  if (distance >= nearest) continue;
                  nearest = distance;
                  clear = fmt::format("{:.0f},{:.0f} units away{}{}{}", shift.x, shift.y,
                                      sx < 0 ? ", turned across" : "", sy < 0 ? ", turned upside down" : "",
                                      size < 1 ? fmt::format(", at {:.0f}% of its size", size * 100) : "");
                }
              }
            }
          }
        }
        return clear;
      };
      if (const std::optional<std::string> clear =
              covered.empty()
                  ? std::nullopt
                  : nearestClear([](const std::vector<Rect>&, const std::vector<const Piece*>& under) {
                      return under.empty();
                    })) {
        faults.push_back(
            fmt::format("{} lies over the words {}, though it could point clear of every word, {}",
                        Describe(*fingertip, hand.Shown),
                        Describe(*covered.front()->Holder, covered.front()->Shown), *clear));
        continue;
      }
      // Where no place is clear of every word, the caption of what the hand points at stays readable wherever
      // the hand can leave it so, over no words but those that it lies over now.
      if (ownCovered.empty()) continue;
      const std::optional<std::string> clearOfOwn =
          nearestClear([&](const std::vector<Rect>& parts, const std::vector<const Piece*>& under) {
            return ownUnder(parts).empty() && std::ranges::all_of(under, [&](const Piece* word) {
                     return std::ranges::find(covered, word) != covered.end();
                   });
          });
      if (clearOfOwn)
        faults.push_back(fmt::format(
            "{} lies over the words {} of what it points at, though it could point clear of them, {}",
            Describe(*fingertip, hand.Shown),
            Describe(*ownCovered.front()->Holder, ownCovered.front()->Shown), *clearOfOwn));
    }
  }

  // The kit's slab button, wholly in view.
  static bool IsSlab(const Piece& piece) {
    const Node& node = *piece.Holder;
    const Ref<Image> image = node.Get<Image>();
    return node.Get<Button>() && image && image->IsEnabled() && image->GetSprite() &&
           image->GetSprite()->Key().starts_with("UI/button_") && piece.Shown.Min == piece.Drawn.Min &&
           piece.Shown.Max == piece.Drawn.Max;
  }

  // A line of a slab button that is text alone is centred across the button, as one beside the room of a
  // hidden icon would not be. A line with an icon is laid out as it pleases, and a badge that stands out of
  // the button counts for nothing.
  void FindOffCentre(std::vector<std::string>& faults) const {
    std::map<const Node*, const Piece*> slabs;
    for (const Piece& piece : _pieces) {
      if (IsSlab(piece)) slabs.emplace(piece.Holder, &piece);
    }
    std::map<const Node*, std::vector<const Piece*>> contents;
    for (const Piece& piece : _pieces) {
      const Node* button = Above<Button>(piece.Holder);
      const auto slab = slabs.find(button);
      if (button == piece.Holder || slab == slabs.end() || piece.Turned || piece.Shade ||
          !Encloses(slab->second->Shown, piece.Shown, _slack))
        continue;
      contents[button].push_back(&piece);
    }
    const float allowed = OFF_CENTRE_UNITS * Canvas::ScaleFactor();
    for (auto& [button, pieces] : contents) {
      const Rect& slab = slabs.at(button)->Shown;
      std::ranges::sort(pieces, {}, [](const Piece* piece) { return piece->Shown.Min.y; });
      for (size_t first = 0; first < pieces.size();) {
        Rect line = pieces[first]->Shown;
        size_t next = first + 1;
        for (; next < pieces.size() && pieces[next]->Shown.Min.y < line.Max.y - _slack; ++next)
          line = Union(line, pieces[next]->Shown);
        const bool text = std::all_of(pieces.begin() + static_cast<ptrdiff_t>(first),
                                      pieces.begin() + static_cast<ptrdiff_t>(next),
                                      [](const Piece* piece) { return piece->Text; });
        const float off = (line.Min.x + line.Max.x - slab.Min.x - slab.Max.x) / 2;
        if (text && std::abs(off) > allowed)
          faults.push_back(fmt::format(
              "{} sits {:.0f} units {} of the middle of {}", Describe(*pieces[first]->Holder, line),
              std::abs(off) / Canvas::ScaleFactor(), off > 0 ? "right" : "left", Describe(*button, slab)));
        first = next;
      }
    }
  }

  // The nearest piece drawn by a node above this one: what a label is written on.
  const Piece* Beneath(const Piece& piece) const {
    for (const Node* above = piece.Holder->RawParent(); above; above = above->RawParent()) {
      const auto first = std::ranges::find(_pieces, above, &Piece::Holder);
      if (first != _pieces.end() && first->Rank < piece.Rank) return &*first;
    }
    return nullptr;
  }

  // A line of letters that runs into the sides of the card that it is written on, or onto its outline.
  // Whole pieces count, so that neither a list's mask nor the screen's edge cuts them. A label laid out
  // beside its card, such as a name under a picture or a count that hangs from an icon's corner, is not
  // written on it.
  void FindLettersOnEdges(std::vector<std::string>& faults) const {
    const float outline = OUTLINE_UNITS * Canvas::ScaleFactor();
    std::set<const Node*> named;
    for (const Piece& piece : _pieces) {
      if (!piece.Text || piece.Turned) continue;
      const Piece* card = Beneath(piece);
      if (!card || card->Text || card->Turned || card->Shade || CoversScreen(card->Drawn) ||
          card->Drawn.Width() <= 2 * outline)
        continue;
      const Rect laidOut = ScreenRectOf(*piece.Holder);
      if (!Encloses(card->Drawn, laidOut, _slack)) continue;
      if (piece.Drawn.Min.x >= card->Drawn.Min.x + outline &&
          piece.Drawn.Max.x <= card->Drawn.Max.x - outline)
        continue;
      if (!named.insert(piece.Holder).second) continue;
      faults.push_back(fmt::format("{} runs onto the edge of {}", Describe(*piece.Holder, piece.Drawn),
                                   Describe(*card->Holder, card->Drawn)));
    }
  }

  // A text that does not fit its box even at its smallest size runs out of it, over whatever lies beside it,
  // such as the button under a popup's words.
  void FindLettersOutOfTheirBox(std::vector<std::string>& faults) const {
    std::set<const Node*> named;
    for (const Piece& piece : _pieces) {
      if (!piece.Text || piece.Turned) continue;
      const Rect box = ScreenRectOf(*piece.Holder);
      if (box.Width() <= 0 || box.Height() <= 0 || Encloses(box, piece.Drawn, _slack)) continue;
      if (!named.insert(piece.Holder).second) continue;
      faults.push_back(fmt::format("the letters {} run out of their box {}",
                                   Describe(*piece.Holder, piece.Drawn), Describe(*piece.Holder, box)));
    }
  }

  // A caption laid out above or below a picture of its card, across it, whose letters run onto that picture,
  // such as a name that wraps down onto a runner's portrait: its letters meet the picture's outline, or hide
  // under it. A count that hangs from an icon's corner is laid out beside it, and one written on a bar or a
  // hint that a button stands over in its place is laid out on it.
  void FindLettersOnPictures(std::vector<std::string>& faults) const {
    const float touch = TOUCH_UNITS * Canvas::ScaleFactor();
    for (const Piece& words : _pieces) {
      if (!words.Text || words.Turned) continue;
      const Piece* card = Beneath(words);
      if (!card || CoversScreen(card->Drawn)) continue;
      const Rect box = ScreenRectOf(*words.Holder);
      const float middle = (box.Min.y + box.Max.y) / 2;
      std::vector<const Piece*> met;
      for (const Piece& picture : _pieces) {
        if (&picture == card || !IsPicture(picture) || !IsWithin(picture.Holder, card->Holder) ||
            IsWithin(picture.Holder, words.Holder) || IsWithin(words.Holder, picture.Holder))
          continue;
        const float across = (picture.Shown.Min.x + picture.Shown.Max.x) / 2;
        if ((middle >= picture.Shown.Min.y && middle <= picture.Shown.Max.y) || words.Shown.Min.x > across ||
            words.Shown.Max.x < across)
          continue;
        const Rect overlap = Intersection(words.Shown, picture.Shown);
        if (overlap.Width() <= _slack || overlap.Height() <= touch) continue;
        if (std::ranges::find(met, picture.Holder, &Piece::Holder) == met.end()) met.push_back(&picture);
      }
      for (const Piece* picture : met) {
        faults.push_back(fmt::format("the letters {} run onto the picture {}",
                                     Describe(*words.Holder, words.Shown),
                                     Describe(*picture->Holder, picture->Shown)));
      }
    }
  }

  // Sparkles that play over a card for as long as it is shown, such as a claimable task's, hide the letters
  // of its words that they reach, such as what the claim brings: they belong round the card or over its art.
  void FindGlitterOverWords(std::vector<std::string>& faults) const {
    for (const Piece& glitter : _glitter) {
      const Node* card = CardOf(*glitter.Holder);
      if (!card) continue;
      for (const Piece& words : _pieces) {
        if (!words.Text || !IsWithin(words.Holder, card)) continue;
        const Rect overlap = Intersection(glitter.Shown, words.Shown);
        if (overlap.Width() <= _slack || overlap.Height() <= _slack) continue;
        faults.push_back(fmt::format("the sparkles {} play over the words {}",
                                     Describe(*glitter.Holder, glitter.Shown),
                                     Describe(*words.Holder, words.Shown)));
      }
    }
  }

  // A badge that says something, tilted on a corner of its card as a sticker is, such as a task card's
  // artifact piece, hides the words that it lies on, its own card's as well as any other's, and a picture
  // that says something beside its card, such as the task strip's reward: a card leaves its badge a corner of
  // its own. A picture that swings or turns as it is animated, or one laid out over another inside a card, is
  // no badge.
  void FindBadgesOverWords(std::vector<std::string>& faults) const {
    for (const Piece& badge : _pieces) {
      if (!badge.Icon || badge.Holder->LocalRotation() == NO_ROTATION) continue;
      const Node* card = CardOf(*badge.Holder);
      if (!card || !IsOnACorner(badge, *card)) continue;
      bool moves = false;
      for (const Node* above = badge.Holder; above && above != card; above = above->RawParent())
        moves |= above->Get<Animator>() != nullptr;
      if (moves) continue;
      const auto paper = std::ranges::find(_pieces, card, &Piece::Holder);
      for (const Piece& other : _pieces) {
        if (&other == &badge || IsWithin(other.Holder, badge.Holder) || IsWithin(badge.Holder, other.Holder))
          continue;
        // The island's overlays that pass under a card are the views' business.
        const bool beside = other.Icon && !other.Turned && !other.Island && !IsWithin(other.Holder, card);
        if (!other.Text && !beside) continue;
        const Rect overlap = Intersection(badge.Shown, other.Shown);
        if (overlap.Width() <= _slack || overlap.Height() <= _slack) continue;
        // Where something drawn between them hides the lower one, they do not meet: the badge's own paper
        // hides an island's label under the strip, and a panel's backdrop the strip under the panel's words.
        const bool underPaper =
            paper != _pieces.end() && other.Rank < paper->Rank && Encloses(paper->Drawn, overlap, _slack);
        if (underPaper ||
            IsHiddenBetween(std::min(badge.Rank, other.Rank), std::max(badge.Rank, other.Rank), overlap))
          continue;
        faults.push_back(fmt::format("the badge {} lies over the {} {}", Describe(*badge.Holder, badge.Shown),
                                     other.Text ? "words" : "picture", Describe(*other.Holder, other.Shown)));
      }
    }
  }

  // Whether a picture stands on a corner of its card: its middle within its own size of two of the card's
  // sides.
  static bool IsOnACorner(const Piece& picture, const Node& card) {
    const Rect sides = ScreenRectOf(card);
    const Vec2 middle = (picture.Shown.Min + picture.Shown.Max) / 2.0f;
    const Vec2 size = picture.Shown.Max - picture.Shown.Min;
    const bool across =
        std::abs(middle.x - sides.Min.x) < size.x || std::abs(middle.x - sides.Max.x) < size.x;
    const bool along = std::abs(middle.y - sides.Min.y) < size.y || std::abs(middle.y - sides.Max.y) < size.y;
    return across && along;
  }

  // The card that an effect plays on: the nearest picture that holds it, unless that spans the screen, as a
  // backdrop or a reward's rays do.
  const Node* CardOf(const Node& effect) const {
    for (const Node* above = effect.RawParent(); above; above = above->RawParent()) {
      const Ref<Image> image = above->Get<Image>();
      if (!image || !image->IsEnabled() || !image->GetSprite()) continue;
      const Rect rect = ScreenRectOf(*above);
      return rect.Width() >= _screen.Width() ? nullptr : above;
    }
    return nullptr;
  }

  // A picture that hides what it is drawn over, where it is not clear.
  static bool IsPicture(const Piece& piece) {
    if (piece.Text || piece.Turned || piece.Shade || piece.Dot || piece.Alpha < OPAQUE_ALPHA) return false;
    const Ref<Image> image = piece.Holder->Get<Image>();
    return image && image->GetSprite() &&
           std::ranges::find(GLOWS, std::string_view(image->GetSprite()->Key())) == std::end(GLOWS);
  }

  // A notification dot that stands out of what it marks, such as a bar's button, over the words of something
  // else, such as a line of the list above the bar, hides the letters it lies on.
  void FindDotsOverWords(std::vector<std::string>& faults) const {
    std::set<std::pair<const Node*, const Node*>> named;
    for (const Piece& dot : _pieces) {
      if (!dot.Dot) continue;
      const Node* marked = Above<Button>(dot.Holder);
      if (!marked) marked = dot.Holder->RawParent();
      for (size_t rank = 0; rank < dot.Rank; ++rank) {
        const Piece& words = _pieces[rank];
        if (!words.Text || IsWithin(words.Holder, marked)) continue;
        const Rect overlap = Intersection(dot.Shown, words.Shown);
        if (overlap.Width() <= _slack || overlap.Height() <= _slack ||
            !named.emplace(dot.Holder, words.Holder).second)
          continue;
        faults.push_back(fmt::format("the dot {} is drawn over the words {}",
                                     Describe(*dot.Holder, dot.Shown), Describe(*words.Holder, words.Shown)));
      }
    }
  }

  // A control drawn over the words of something else, such as a quest's icon over the name of the region
  // beneath it on the map, hides the letters it lies on: what takes taps stands beside words that are not its
  // own. A popup lies over the screen it was opened from, as a tutorial's stage does; a list scrolls under
  // the bars around it; a cover marks the whole of its card; and words that a solid control hides whole, as a
  // hint in its place, are not seen at all. The island's labels are the views' business.
  void FindControlsOverWords(std::vector<std::string>& faults) const {
    std::set<std::pair<const Node*, const Node*>> named;
    for (const Piece& piece : _pieces) {
      if (piece.Text || piece.Island) continue;
      const Ref<Node> target = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
      if (!target || !target->Get<Button>() || StageOf(*target)) continue;
      const auto control = std::ranges::find(_controls, target.Get(), &Control::Holder);
      if (control == _controls.end()) continue;
      const Node* popup = Above<PanelGameObject>(target.Get());
      const Node* card = target->RawParent();
      const bool isCover = card && Encloses(ScreenRectOf(*target), ScreenRectOf(*card), _slack);
      for (size_t rank = 0; rank < piece.Rank; ++rank) {
        const Piece& words = _pieces[rank];
        if (!words.Text || words.Island || IsWithin(words.Holder, target.Get())) continue;
        if ((IsPopup(popup) && !IsWithin(words.Holder, popup)) || (isCover && IsWithin(words.Holder, card)))
          continue;
        const Node* list = Above<ScrollView>(words.Holder->RawParent());
        if (list && !IsWithin(target.Get(), list) && !Encloses(ScreenRectOf(*list), control->Shown, _slack))
          continue;
        const Rect overlap = Intersection(piece.Shown, words.Shown);
        if (overlap.Width() <= _slack || overlap.Height() <= _slack ||
            (piece.Solid && Encloses(*piece.Solid, words.Shown, _slack)) ||
            IsHiddenBetween(words.Rank, piece.Rank, overlap) ||
            !named.emplace(target.Get(), words.Holder).second)
          continue;
        faults.push_back(fmt::format("{} is drawn over the words {}", Describe(*target, piece.Shown),
                                     Describe(*words.Holder, words.Shown)));
      }
    }
  }

  // The tooltip at a control leaves the control in view, and lies inside the popup's card or the panel that
  // holds the control, over none of the bars and tabs around it that are in view: a panel that something
  // opaque above it hides, as the screen beneath a race's set-up, is not seen where the tooltip lies.
  void FindTooltipAstray(std::vector<std::string>& faults) const {
    const Ref<Zund::TooltipController> tooltip = Zund::TooltipController::Instance;
    if (!tooltip || !tooltip->Reference() || !tooltip->Reference()->IsActiveInHierarchy()) return;
    const Ref<Node> room = Zund::TooltipController::RoomOf(*tooltip->Reference());
    const auto box = std::ranges::find(_pieces, tooltip->Box().Get(), &Piece::Holder);
    if (box == _pieces.end()) return;
    const Rect pointedAt = Intersection(ScreenRectOf(*tooltip->Reference()), _screen);
    const Rect hidden = Intersection(pointedAt, box->Shown);
    if (hidden.Width() > _slack && hidden.Height() > _slack)
      faults.push_back(fmt::format("the tooltip {} lies over {}, which it points at",
                                   Describe(*box->Holder, box->Shown),
                                   Describe(*tooltip->Reference(), pointedAt)));
    if (FollowsTheWorld(*tooltip->Reference())) FindTooltipOverTheScreen(faults, *box);
    if (!room) return;
    FindTooltipSqueezed(faults, *box, *tooltip->Reference(), *room);
    FindTooltipOverWords(faults, *box, *tooltip->Reference(), pointedAt, *room);
    const Rect within = ScreenRectOf(*room);
    if (!Encloses(within, box->Shown, _slack))
      faults.push_back(fmt::format("the tooltip {} runs out of {}, which holds what it points at",
                                   Describe(*box->Holder, box->Shown), Describe(*room, within)));
    // What the veil of a popup beneath the tooltip dims is beneath the popup's card too, and not in plain
    // view.
    const auto veiled = [&](const Control& control) {
      for (size_t rank = control.Highest + 1; rank < box->Rank; ++rank) {
        if (IsVeil(_pieces[rank])) return true;
      }
      return false;
    };
    for (const Control& control : _controls) {
      if (control.Highest > box->Rank || IsWithin(control.Holder, room.Get()) || veiled(control)) continue;
      const Rect overlap = Intersection(control.Shown, box->Shown);
      if (overlap.Width() > _slack && overlap.Height() > _slack &&
          !IsHiddenBetween(control.Highest, box->Rank, overlap))
        faults.push_back(fmt::format(
            "the tooltip {} is drawn over {}, outside {}, which holds what it points at",
            Describe(*box->Holder, box->Shown), Describe(*control.Holder, control.Shown), room->Path()));
    }
  }

  // What a tooltip at a control has to stand in: the view of the innermost list that scrolls the control,
  // else its room.
  static Rect TooltipViewOf(const Node& control, const Node& room) {
    for (const Node* above = control.RawParent(); above && above != &room; above = above->RawParent()) {
      const Ref<ScrollView> list = above->Get<ScrollView>();
      const Ref<Node> content = list ? list->GetContent() : Ref<Node>();
      if (content && content->RawParent()) return ScreenRectOf(*content->RawParent());
    }
    return ScreenRectOf(room);
  }

  // A tooltip of a few words that wraps them onto three lines or more, where on one line they would take no
  // more than half the width of the view that it stands in.
  void FindTooltipSqueezed(std::vector<std::string>& faults, const Piece& box, const Node& control,
                           const Node& room) const {
    const Ref<Node> text = box.Holder->Find("Text");
    const Ref<Label> label = text ? text->Get<Label>() : Ref<Label>();
    if (!label || box.Holder->Size().x <= 0) return;
    const size_t lines = label->ShownLines().size();
    if (lines < 3) return;
    // At the canvas's scale, whatever the scale that the tooltip grows from as it appears.
    const float padding = box.Holder->Size().x - text->Size().x;
    const float oneLine = (label->PreferredWidth() + padding) * Canvas::ScaleFactor();
    const Rect view = TooltipViewOf(control, room);
    if (oneLine > view.Width() / 2) return;
    faults.push_back(
        fmt::format("the tooltip {} wraps its words onto {} lines, where on one line they "
                    "would take {:.0f} of the {:.0f} pixels of its view",
                    Describe(*box.Holder, box.Shown), lines, oneLine, view.Width()));
  }

  // A tooltip drawn over words that are not its own, where a box of its size, on either side of what it
  // points at and slid along it as far as its tail still points at it, could stand in its view clear of
  // every word and every picture that says something, and of the pictures beside what it points at on their
  // card.
  void FindTooltipOverWords(std::vector<std::string>& faults, const Piece& box, const Node& control,
                            const Rect& pointedAt, const Node& room) const {
    const Node* tooltip = box.Holder->RawParent();
    const auto seen = [&](const Piece& piece, const Rect& over) {
      const Rect overlap = Intersection(piece.Shown, over);
      if (overlap.Width() <= _slack || overlap.Height() <= _slack) return false;
      for (size_t rank = piece.Rank + 1; rank < box.Rank; ++rank) {
        if (IsVeil(_pieces[rank])) return false;
      }
      return !IsHiddenBetween(piece.Rank, box.Rank, overlap);
    };
    std::vector<const Piece*> words;
    for (const Piece& piece : _pieces) {
      if (piece.Rank < box.Rank && piece.Text && !piece.Island && !IsWithin(piece.Holder, tooltip))
        words.push_back(&piece);
    }
    const Piece* covered = nullptr;
    for (const Piece* word : words) {
      if (seen(*word, box.Shown)) {
        covered = word;
        break;
      }
    }
    if (!covered) return;
    // The pictures on the card of what it points at, but for the card itself.
    const Node* card = control.RawParent();
    std::vector<const Piece*> pictures;
    for (const Piece& piece : _pieces) {
      if (piece.Rank >= box.Rank || piece.Text || piece.Shade || piece.Island ||
          IsWithin(piece.Holder, tooltip))
        continue;
      if (piece.Icon ||
          (card && piece.Holder != card && IsWithin(piece.Holder, card) && !IsWithin(piece.Holder, &control)))
        pictures.push_back(&piece);
    }
    const float scale = Canvas::ScaleFactor();
    const float inset = TOOLTIP_SCREEN_MARGIN_UNITS * scale;
    const Rect screen{_screen.Min + inset, _screen.Max - inset};
    const Rect view = Intersection(TooltipViewOf(control, room), Intersection(ScreenRectOf(room), screen));
    const Vec2 size = box.Shown.Size();
    const float margin = TOOLTIP_TAIL_MARGIN_UNITS * scale;
    const float reach = std::max(size.x / 2 - margin, 0.0f);
    // As far from what it points at as it stands now.
    const float gap = box.Shown.Min.y >= pointedAt.Max.y - _slack ? box.Shown.Min.y - pointedAt.Max.y
                                                                  : pointedAt.Min.y - box.Shown.Max.y;
    for (const float bottom : {pointedAt.Max.y + gap, pointedAt.Min.y - gap - size.y}) {
      for (float middle = pointedAt.Min.x + margin - reach; middle <= pointedAt.Max.x - margin + reach;
           middle += TOOLTIP_SLIDE_UNITS * scale) {
        const Rect place{{middle - size.x / 2, bottom}, {middle + size.x / 2, bottom + size.y}};
        if (!Encloses(view, place, _slack)) continue;
        const auto over = [&](const Piece* piece) {
          const Rect overlap = Intersection(piece->Shown, place);
          return overlap.Width() > _slack && overlap.Height() > _slack;
        };
        if (std::ranges::any_of(words, [&](const Piece* word) { return seen(*word, place); }) ||
            std::ranges::any_of(pictures, over))
          continue;
        faults.push_back(
            fmt::format("the tooltip {} is drawn over the words {}, where it could stand clear "
                        "of every word at {}",
                        Describe(*box.Holder, box.Shown), Describe(*covered->Holder, covered->Shown),
                        Describe(*box.Holder, place)));
        return;
      }
    }
  }

  // The tooltip at something on the island stays on the island, as the views keep the sites: clear of the
  // bars, the task strip, and the controls and the pill over the island's corners, whether they take taps
  // or not. A control by its button, and a pill or a bar by the piece that it is drawn with first.
  void FindTooltipOverTheScreen(std::vector<std::string>& faults, const Piece& box) const {
    std::vector<const Node*> named;
    for (const Piece& piece : _pieces) {
      if (piece.Rank >= box.Rank || piece.Island || CoversScreen(piece.Shown)) continue;
      const Rect overlap = Intersection(piece.Shown, box.Shown);
      if (overlap.Width() <= _slack || overlap.Height() <= _slack) continue;
      const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(piece.Holder));
      const Node* holder = control && control->Get<Button>() ? control.Get() : piece.Holder;
      if (std::ranges::any_of(named, [&](const Node* each) { return IsWithin(holder, each); })) continue;
      named.push_back(holder);
      faults.push_back(fmt::format("the tooltip {} at the island is drawn over {}, of the screen around it",
                                   Describe(*box.Holder, box.Shown), Describe(*holder, piece.Shown)));
    }
  }

  Rect _screen;
  float _slack;
  std::vector<Piece> _pieces;
  std::vector<Piece> _sparks;   // Of the island only, and apart.
  std::vector<Piece> _glitter;  // Where the interface's lasting effects reach.
  std::vector<Control> _controls;
  std::map<const Node*, Rect> _reaches;  // What of the screen takes each control's taps.
  // What each list holds, by the node of its scroll view, as drawn in whole.
  std::map<const Node*, std::vector<std::pair<const Node*, Rect>>> _listed;
  std::map<const Node*, size_t> _treeRanks;
};

}  // namespace

std::vector<std::string> LayoutFaults() { return Layout().Faults(); }

std::vector<std::string> TutorialNoteFaults() { return Layout().NoteFaults(); }

std::vector<std::string> SmallControlFaults() { return Layout().SmallControlFaults(); }

namespace {

void ExpectTidy(Session& session, const Arguments&) {
  if (!session.IsLaunched()) session.Step();
  const std::vector<std::string> faults = LayoutFaults();
  if (!faults.empty()) throw ScriptError(Text::Join(faults, "\n"));
}

void ExpectReachable(Session& session, const Arguments&) {
  if (!session.IsLaunched()) session.Step();
  const std::vector<std::string> faults = SmallControlFaults();
  if (!faults.empty()) throw ScriptError(Text::Join(faults, "\n"));
}

}  // namespace

REGISTER_SCRIPT_COMMAND(
    "expect reachable",
    ": everything in view that takes taps takes them on at least a finger's size each way", ExpectReachable);

REGISTER_SCRIPT_COMMAND(
    "expect tidy",
    ": nothing that takes taps is drawn over another, nor anything over a popup, nor the island over a bar, "
    "nor off the screen, a button's text off its middle, nor letters over the edge of their card or onto a "
    "picture of it, nor a card's lasting sparkles over its words, nor anything that a list holds out of "
    "reach "
    "of its scrolling, and everything in view takes taps on at least a finger's size",
    ExpectTidy);

}  // namespace Tools

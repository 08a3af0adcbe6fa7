#include "game/progression/tutorials/stages/highlight_stages.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/canvas_painter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/progression/tutorials/highlight_markers.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/device_preferences.h"
#include "platform/storage/preferences.h"
#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tasks/tasks_manager.h"

namespace Zund {
namespace {

constexpr float POP_IN_SECONDS = 0.2f;
// In units of the reference canvas: between a note and what it keeps clear of, and from the screen's edges.
constexpr float NOTE_GAP = 24;
constexpr float NOTE_MARGIN = 32;
// Between a note and a site's control that it keeps clear of, where it can.
constexpr float SITE_GAP = 8;
constexpr float FAINTEST_SEEN = 0.02f;
// What is drawn at least this opaque hides what lies beneath it.
constexpr float OPAQUE = 0.95f;
constexpr float HINT_SECONDS = 2.5f;
// How many moments of a hand's gesture are measured, evenly through it.
constexpr int HAND_POSES = 8;
constexpr Vec2 DRAG{250, 0};
// The part of a task's card that the hand points at.
constexpr const char* TASK_PAPER = "parent";

void SetShown(const Ref<Node>& hint, bool shown) {
  if (hint) hint->SetActive(shown);
}

bool IsWithinNode(const Node* node, const Node* ancestor) {
  for (; node; node = node->RawParent()) {
    if (node == ancestor) return true;
  }
  return false;
}

Rect Around(const std::vector<Rect>& rects) {
  Rect around = rects.front();
  for (const Rect& rect : rects) around = {glm::min(around.Min, rect.Min), glm::max(around.Max, rect.Max)};
  return around;
}

// What the pixels of a node and of the nodes below it cover: what it draws, and where it takes taps. A mask
// cuts what lies below it, as a note's round window does its figure.
void AddDrawnRects(const Node& node, std::vector<Rect>& rects, std::optional<Rect> clip = std::nullopt) {
  if (!node.IsActiveSelf()) return;
  const Ref<Graphic> graphic = node.Get<Graphic>();
  if (graphic && graphic->IsEnabled() && node.Size().x > 0 && node.Size().y > 0) {
    Rect rect = ScreenRectOf(node);
    if (clip) rect = {glm::max(rect.Min, clip->Min), glm::min(rect.Max, clip->Max)};
    if (rect.Min.x < rect.Max.x && rect.Min.y < rect.Max.y) rects.push_back(rect);
  }
  if (const Ref<Mask> mask = node.Get<Mask>(); mask && mask->IsEnabled()) {
    const Rect masked = ScreenRectOf(node);
    clip = clip ? Rect{glm::max(clip->Min, masked.Min), glm::min(clip->Max, masked.Max)} : masked;
  }
  for (const Ref<Node>& child : node.Children()) AddDrawnRects(*child, rects, clip);
}

std::vector<Rect> LiftedRects(const std::vector<Ref<Node>>& items) {
  std::vector<Rect> rects;
  for (const Ref<Node>& item : items) AddDrawnRects(*item, rects);
  return rects;
}

// A hand's fingertip lies on its node. A hand may also hold the hints that it shows later.
void AddFingertips(const Ref<Node>& hand, std::vector<Rect>& rects) {
  if (!hand || !hand->IsActiveInHierarchy()) return;
  for (const Ref<Node>& tip : hand->Children())
    rects.push_back(Rect{LocalToScreen(*tip), LocalToScreen(*tip)});
  rects.push_back(Rect{LocalToScreen(*hand), LocalToScreen(*hand)});
}

// What a part of a hand draws over the whole of the hand's gesture, such as a tap that lifts and lowers it. A
// hand that is hidden counts with the gesture that it plays once shown.
void AddDrawnOverGesture(const Ref<Node>& hand, const Node& part, std::vector<Rect>& rects) {
  const Ref<Animator> animator = hand->Get<Animator>();
  std::string state = animator ? animator->CurrentState() : std::string();
  const bool playing = !state.empty();
  if (!playing && animator && !animator->StateNames().empty()) state = animator->Clips()->Start;
  if (state.empty()) return AddDrawnRects(part, rects);
  const float now = animator->NormalizedTime();
  for (int pose = 0; pose < HAND_POSES; ++pose) {
    animator->Play(state, static_cast<float>(pose) / HAND_POSES);
    AddDrawnRects(part, rects);
  }
  if (playing) return animator->Play(state, now);
  animator->Stop();
}

// What a hand's picture covers over the whole of its gesture. A node that holds the hints of a stage, which
// it shows one at a time, covers what each of them does, shown or not, so that a note placed off them stays
// put as they come and go.
void AddHandPicture(const Ref<Node>& hand, std::vector<Rect>& rects) {
  if (!hand || !hand->IsActiveInHierarchy()) return;
  if (hand->Get<Animator>()) return AddDrawnOverGesture(hand, *hand, rects);
  for (const Ref<Node>& hint : hand->Children()) {
    for (const Ref<Node>& part : hint->Children()) AddDrawnOverGesture(hint, *part, rects);
  }
}

// The same of the hand alone, without the ripple of its tap, which lies over what it points at.
std::vector<Rect> HandPicture(const Ref<Node>& hand) {
  std::vector<Rect> rects;
  const Ref<Node> wrist = hand->Find("Wrist");
  AddDrawnOverGesture(hand, wrist ? *wrist : *hand, rects);
  return rects;
}

// What a note keeps off, where it can, beside what its stage lifts: the controls of the sites that a stage
// leaves on the island, beneath its veil, where the player still looks at them, and where their coins come up
// between collections, with what the island's bars
// and corner controls cover; or, over a panel, the panel's words and controls, such as a sheet's figures and
// the cards of a team. Only the island's are worth covering as little of as can be, where no place is clear.
struct IslandInView {
  std::vector<Rect> Sites;
  std::vector<Rect> Bars;
  // What the bars and the screen over the island draw, but their backdrops: the counters, the pills, such as
  // the income's, and the controls in the corners, as they are shown now.
  std::vector<Rect> Shown;
  bool IsPanel = false;
};

// What an item draws, in screen pixels: a label by its letters.
std::optional<Rect> DrawnRect(const CanvasContents::Item& item, const Node& canvas) {
  std::optional<Rect> drawn;
  const UiMesh& shape = item.Shown->Shape(CanvasPainter::ShapeDensity(item, Canvas::ScaleFactor()));
  for (const UiMesh::Quad& quad : shape.Quads) {
    if (quad.Tint.A * item.Alpha < FAINTEST_SEEN) continue;
    for (const UiVertex& corner : quad.Corners) {
      const Vec2 point = LocalToScreen(canvas, Flatten(item.ToCanvas, corner.Position) - Vec2(0, item.Sink));
      drawn = drawn ? Rect{glm::min(drawn->Min, point), glm::max(drawn->Max, point)} : Rect{point, point};
    }
  }
  return drawn;
}

// The panel that a node is part of, other than a tutorial's stage and the island's screen.
const Node* PanelOf(const Node& node, const Ref<Node>& stages) {
  for (const Node* above = &node; above; above = above->RawParent()) {
    if (!above->Get<PanelGameObject>()) continue;
    if (above->Get<ExpeditionDialog>() || (stages && above->IsInside(stages))) return nullptr;
    return above;
  }
  return nullptr;
}

// The words and controls of the panels drawn beneath a note, such as a site's sheet over the island. A
// surface that takes taps over the whole screen, as a backdrop that closes a panel, is no control. With no
// such panel, the note is over the island.
std::optional<IslandInView> PanelsAsSeen(const Node& note) {
  const Ref<Canvas> root = Canvas::RootOf(note);
  const Ref<PanelsManager> tutorials =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::TUTORIALS);
  const Ref<Node> stages = tutorials ? tutorials->GetNode() : nullptr;
  if (!root) return std::nullopt;
  const Node* stage = &note;
  while (stage && !stage->Get<PanelGameObject>()) stage = stage->RawParent();
  IslandInView seen;
  seen.IsPanel = true;
  bool found = false;
  const Rect screen{Vec2(0), Screen::Size()};
  std::map<const Node*, Rect> controls;
  const CanvasContents contents(*root);
  for (const CanvasContents::Item& item : contents.Items()) {
    if (stage && IsWithinNode(item.Holder, stage)) break;
    if (!item.Shown || item.Alpha * item.Shown->GetColor().A < FAINTEST_SEEN ||
        !PanelOf(*item.Holder, stages))
      continue;
    const std::optional<Rect> drawn = DrawnRect(item, *root->GetNode());
    if (!drawn || !drawn->Overlaps(screen)) continue;
    found = true;
    if (dynamic_cast<const Label*>(item.Shown)) seen.Sites.push_back(*drawn);
    const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(item.Holder));
    if (!control || !control->Get<Button>()) continue;
    const auto [at, added] = controls.try_emplace(control.Get(), *drawn);
    if (!added) at->second = Around({at->second, *drawn});
  }
  for (const auto& [control, rect] : controls) {
    if (rect.Min.x > screen.Min.x || rect.Min.y > screen.Min.y || rect.Max.x < screen.Max.x ||
        rect.Max.y < screen.Max.y)
      seen.Sites.push_back(rect);
  }
  if (!found) return std::nullopt;
  return seen;
}

// The words and controls of the bars that stand apart from every panel, such as the top bar's counts and its
// settings, but what a panel drawn over them hides, as a race's screen does.
std::vector<Rect> BarsAsSeen(const Node& hand) {
  const Ref<Canvas> root = Canvas::RootOf(hand);
  if (!root) return {};
  const Ref<PanelsManager> tutorials =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::TUTORIALS);
  const Ref<Node> stages = tutorials ? tutorials->GetNode() : nullptr;
  const Node& canvas = *root->GetNode();
  const Rect screen{Vec2(0), Screen::Size()};
  std::vector<Rect> rects;
  const CanvasContents contents(*root);
  for (const CanvasContents::Item& item : contents.Items()) {
    if (!item.Shown || item.Alpha * item.Shown->GetColor().A < FAINTEST_SEEN) continue;
    if (stages && item.Holder->IsInside(stages)) continue;
    const Node* panel = item.Holder;
    while (panel && !panel->Get<PanelGameObject>()) panel = panel->RawParent();
    if (!panel) {
      const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(item.Holder));
      const bool isControl = control && control->Get<Button>();
      if (!isControl && !dynamic_cast<const Label*>(item.Shown)) continue;
      const std::optional<Rect> drawn = DrawnRect(item, canvas);
      if (drawn && drawn->Overlaps(screen) && (drawn->Min.x > screen.Min.x || drawn->Max.x < screen.Max.x))
        rects.push_back(*drawn);
      continue;
    }
    const UiMesh& shape = item.Shown->Shape(CanvasPainter::ShapeDensity(item, Canvas::ScaleFactor()));
    for (const UiMesh::Quad& quad : shape.Quads) {
      if (!quad.Opaque || quad.Tint.A * item.Alpha < OPAQUE) continue;
      std::optional<Rect> hides;
      for (const UiVertex& corner : quad.Corners) {
        const Vec2 point =
            LocalToScreen(canvas, Flatten(item.ToCanvas, corner.Position) - Vec2(0, item.Sink));
        hides = hides ? Rect{glm::min(hides->Min, point), glm::max(hides->Max, point)} : Rect{point, point};
      }
      std::erase_if(rects, [&](const Rect& rect) {
        return glm::all(glm::lessThanEqual(hides->Min, rect.Min)) &&
               glm::all(glm::greaterThanEqual(hides->Max, rect.Max));
      });
    }
  }
  return rects;
}

IslandInView IslandAsSeen(const Node& note) {
  if (std::optional<IslandInView> panels = PanelsAsSeen(note)) return *panels;
  IslandInView seen;
  const Ref<ExpeditionDialog> island = ExpeditionDialog::Instance;
  const Ref<PanelsManager> main = AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN);
  const Ref<ExpeditionCameraController> camera = ExpeditionCameraController::Instance;
  if (!island || !island->ExpeditionSiteGridItemsContainer || !island->IsActiveInHierarchy() || !main ||
      !main->IsSamePanel(ExpeditionDialog::PANEL) || !camera)
    return seen;
  const Ref<Node> overlays = island->ExpeditionSiteGridItemsContainer->GetNode();
  const Ref<Canvas> root = Canvas::RootOf(*overlays);
  if (!root) return seen;
  const Ref<PanelsManager> tutorials =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::TUTORIALS);
  const Ref<Node> stages = tutorials ? tutorials->GetNode() : nullptr;
  const Rect screen{Vec2(0), Screen::Size()};
  const CanvasContents contents(*root);
  for (const CanvasContents::Item& item : contents.Items()) {
    if (!item.Shown || item.Alpha * item.Shown->GetColor().A < FAINTEST_SEEN) continue;
    if (!item.Holder->IsInside(overlays)) {
      if (stages && item.Holder->IsInside(stages)) continue;
      const std::optional<Rect> drawn = DrawnRect(item, *root->GetNode());
      if (drawn && drawn->Overlaps(screen) && (drawn->Min.x > screen.Min.x || drawn->Max.x < screen.Max.x))
        seen.Shown.push_back(*drawn);
      continue;
    }
    const Ref<Node> control = EventSystem::ClickTarget(Ref<Node>(item.Holder));
    if (control && control->Get<Button>()) seen.Sites.push_back(ScreenRectOf(*item.Holder));
  }
  // A site's coin comes up when a haul is ready, which may be while the note is up.
  std::ranges::copy(island->CoinSlots(), std::back_inserter(seen.Sites));
  if (!seen.Sites.empty()) seen.Bars = camera->CoveredAreas();
  return seen;
}

// What a hand keeps its picture off where it may point from several sides: over the island, all that the
// sites' overlays draw, the island's controls and coins and what the bars show and cover; over a panel, its
// words and controls, and those of the bars that it leaves in view, such as the top bar's counts.
std::vector<Rect> AroundAHand(const Node& hand) {
  IslandInView seen = IslandAsSeen(hand);
  std::vector<Rect> rects = std::move(seen.Sites);
  rects.insert(rects.end(), seen.Shown.begin(), seen.Shown.end());
  rects.insert(rects.end(), seen.Bars.begin(), seen.Bars.end());
  const Ref<ExpeditionDialog> island = ExpeditionDialog::Instance;
  if (!seen.IsPanel && !seen.Bars.empty() && island) {
    const std::vector<Rect> drawn = island->ObstaclesFor(hand).Drawn;
    rects.insert(rects.end(), drawn.begin(), drawn.end());
  }
  if (seen.IsPanel) std::ranges::copy(BarsAsSeen(hand), std::back_inserter(rects));
  return rects;
}

// How much of what it keeps off, and of what lies past the edges of the screen, a picture covers, in square
// pixels.
float HandCover(const std::vector<Rect>& picture, const std::vector<Rect>& around) {
  const Rect screen{Vec2(0), Screen::Size()};
  const auto overlap = [](const Rect& a, const Rect& b) {
    const Vec2 size = glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min);
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0.0f;
  };
  float cover = 0;
  for (const Rect& part : picture) {
    cover += part.Width() * part.Height() - overlap(part, screen);
    for (const Rect& rect : around) cover += overlap(part, rect);
  }
  return cover;
}

// What a note covers at its full size, which a pop-in has yet to reach, with what hangs from it, such as a
// button.
std::vector<Rect> AtFullSize(Node& note) {
  const Vec3 scale = note.LocalScale();
  note.SetLocalScale(1);
  std::vector<Rect> drawn;
  AddDrawnRects(note, drawn);
  note.SetLocalScale(scale);
  return drawn;
}

bool IsClear(const Rect& spot, const std::vector<Rect>& rects) {
  return std::ranges::none_of(rects, [&](const Rect& rect) { return spot.Overlaps(rect); });
}

Rect Grown(const Rect& rect, float by) { return {rect.Min - by, rect.Max + by}; }

// How much of the rects a spot lies over, in square pixels.
float AreaUnder(const Rect& spot, const std::vector<Rect>& rects) {
  float area = 0;
  for (const Rect& rect : rects) {
    const Vec2 overlap = glm::min(spot.Max, rect.Max) - glm::max(spot.Min, rect.Min);
    if (overlap.x > 0 && overlap.y > 0) area += overlap.x * overlap.y;
  }
  return area;
}

// Where a note may lie, beyond the screen's margin: beneath the note read before it, and high enough to leave
// room beneath it for the one read after it, as they are drawn.
struct NoteBounds {
  std::optional<Rect> ReadBefore;
  std::optional<Rect> ReadAfter;
  // Only off the targets and the hands, wherever that leaves it.
  bool PastTargetsOnly = false;
};

// The note goes back to where its template puts it and, if it would lie over a target or a hand's picture
// there, just past them all on the side of the screen away from the targets: above them when they are in the
// lower half. Where it then lies over a control of a site that its stage leaves on the island, or over what
// the bars and the corners of the island's screen show, it moves on, as little as it can, to a place clear of
// all of them. With none, it stays where it is if that is clear of the sites; else, the sites coming first,
// it goes to the place clear of them that hides least of what the bars show, over the task strip or a bar;
// with none, between the island's bars to the place that covers least of the sites. Over a panel, it moves
// off the panel's words and controls likewise, where it has a place clear of them all. Placed once, it stays
// where it is as long as that is as clear as anywhere, and else moves from there as little as it can. The
// subjects, what the step is about beside its targets, it keeps off too: where it would lie over one, it goes
// to the nearest room among them and the targets, clear of each, and else just past them all as one.
void KeepNoteClear(Node& note, NotePlace& place, const std::vector<Rect>& targets,
                   const std::vector<Rect>& hands = {}, const NoteBounds& bounds = {},
                   const std::vector<Rect>& subjects = {}) {
  if (!place.Home) place.Home = note.AnchoredPosition();
  const Vec2 home = *place.Home;
  const Vec2 before = note.AnchoredPosition();
  const bool wasPlaced = place.PlacedOn >= 0 && place.PlacedOn < Time::Frame();
  if (place.PlacedOn < 0) place.PlacedOn = Time::Frame();
  note.SetAnchoredPosition(home);
  const Ref<Node> parent = note.Parent();
  if (!parent) return;

  const float pixelsPerUnit = LocalToScreen(*parent, Vec2(0, 1)).y - LocalToScreen(*parent, Vec2(0)).y;
  if (pixelsPerUnit <= 0) return;
  const std::vector<Rect> drawn = AtFullSize(note);
  if (drawn.empty()) return;
  const Rect spot = Around(drawn);

  const Rect screen = ScreenRectOf(*parent);
  const float margin = NOTE_MARGIN * pixelsPerUnit;
  const float gap = NOTE_GAP * pixelsPerUnit;
  const float lowest =
      screen.Min.y + margin - spot.Min.y + (bounds.ReadAfter ? bounds.ReadAfter->Height() + gap : 0);
  const float highest =
      std::min(screen.Max.y - margin, bounds.ReadBefore ? bounds.ReadBefore->Min.y - gap : screen.Max.y) -
      spot.Max.y;
  const auto fits = [&](float shift) { return shift >= lowest - 0.5f && shift <= highest + 0.5f; };
  const auto moved = [&](float shift) { return Rect{spot.Min + Vec2(0, shift), spot.Max + Vec2(0, shift)}; };
  const auto placeAt = [&](float shift) { note.SetAnchoredPosition(home + Vec2(0, shift / pixelsPerUnit)); };

  std::vector<Rect> kept;
  float shift = 0;
  // Just past all that it is about and the hands, as one, on the side of the screen away from them.
  const auto keepPast = [&](const std::vector<Rect>& about) {
    const bool inLowerHalf = Around(about).Center().y < screen.Center().y;
    std::vector<Rect> clear = about;
    clear.insert(clear.end(), hands.begin(), hands.end());
    const Rect around = Grown(Around(clear), gap);
    kept = {around};
    shift = 0;
    if (spot.Overlaps(around)) {
      const float up = around.Max.y - spot.Min.y;
      const float down = around.Min.y - spot.Max.y;
      for (const float each : {inLowerHalf ? up : down, inLowerHalf ? down : up}) {
        if (!fits(each)) continue;
        shift = each;
        break;
      }
    }
    if (lowest <= highest) shift = std::clamp(shift, lowest, highest);
  };
  if (!targets.empty()) keepPast(targets);
  if (lowest <= highest) shift = std::clamp(shift, lowest, highest);
  // Over a subject, it goes to the nearest room between them and the targets, or else past them all.
  std::vector<Rect> each = kept;
  for (const Rect& subject : subjects) each.push_back(Grown(subject, gap));
  if (IsClear(moved(shift), each)) {
    kept = std::move(each);
  } else if (!subjects.empty()) {
    const Rect span = Around(each);
    std::optional<float> between;
    for (const Rect& rect : each) {
      for (const float at : {rect.Max.y - spot.Min.y, rect.Min.y - spot.Max.y}) {
        const Rect there = moved(at);
        if (there.Min.y < span.Min.y || there.Max.y > span.Max.y || !fits(at) || !IsClear(there, each))
          continue;
        if (!between || std::abs(at - shift) < std::abs(*between - shift)) between = at;
      }
    }
    if (between) {
      shift = *between;
      kept = std::move(each);
    } else {
      std::vector<Rect> about = targets;
      about.insert(about.end(), subjects.begin(), subjects.end());
      keepPast(about);
    }
  }
  // Where it was placed before, if nothing that it must keep off has come up there since.
  const float placed = (before.y - home.y) * pixelsPerUnit;
  if (wasPlaced && fits(placed) && IsClear(moved(placed), kept)) shift = placed;
  if (bounds.PastTargetsOnly) return placeAt(shift);

  IslandInView island = IslandAsSeen(note);
  std::vector<Rect>& sites = island.Sites;
  for (Rect& site : sites) site = Grown(site, SITE_GAP * pixelsPerUnit);
  std::vector<Rect> shown = island.Shown;
  for (Rect& each : shown) each = Grown(each, SITE_GAP * pixelsPerUnit);

  // Each place just past the edge of something to keep off, or against the edges of where it may lie.
  std::vector<float> places{lowest, highest};
  for (const std::vector<Rect>* rects : {&kept, &sites, &shown, &island.Bars}) {
    for (const Rect& rect : *rects) {
      places.push_back(rect.Max.y - spot.Min.y);
      places.push_back(rect.Min.y - spot.Max.y);
    }
  }
  const auto nearest = [&](const auto& isGood) {
    std::optional<float> best;
    if (isGood(shift)) return std::optional(shift);
    for (const float each : places) {
      if (isGood(each) && (!best || std::abs(each - shift) < std::abs(*best - shift))) best = each;
    }
    return best;
  };
  const std::optional<float> clearOfAll = nearest([&](float each) {
    const Rect there = moved(each);
    return fits(each) && IsClear(there, kept) && IsClear(there, sites) && IsClear(there, shown);
  });
  if (clearOfAll) return placeAt(*clearOfAll);
  if (!IsClear(moved(shift), kept) || IsClear(moved(shift), sites)) return placeAt(shift);
  std::optional<float> overBars;
  float hidden = 0;
  for (const float each : places) {
    const Rect there = moved(each);
    if (!fits(each) || !IsClear(there, kept) || !IsClear(there, sites)) continue;
    const float hides = AreaUnder(there, shown);
    if (overBars &&
        (hides > hidden || (hides == hidden && std::abs(each - shift) >= std::abs(*overBars - shift))))
      continue;
    overBars = each;
    hidden = hides;
  }
  if (overBars) return placeAt(*overBars);
  // With no place clear of the sites even over the bars, the note stays off the bars.
  kept.insert(kept.end(), island.Bars.begin(), island.Bars.end());
  // With no place clear of them all, the one that covers least of the sites; over a panel, the note stays.
  const auto covers = [&](float each) { return AreaUnder(moved(each), sites); };
  float best = shift;
  float bestCover = covers(shift);
  for (const float each : places) {
    if (!fits(each) || !IsClear(moved(each), kept)) continue;
    const float cover = covers(each);
    if (island.IsPanel && cover > 0) continue;
    if (cover < bestCover || (cover == bestCover && std::abs(each - shift) < std::abs(best - shift))) {
      best = each;
      bestCover = cover;
    }
  }
  placeAt(best);
}

// How much a note covers of the sites' controls and of what the bars show, in square pixels.
std::pair<float, float> CoverOf(Node& note) {
  const std::vector<Rect> drawn = AtFullSize(note);
  if (drawn.empty()) return {0, 0};
  const Rect spot = Around(drawn);
  const IslandInView island = IslandAsSeen(note);
  return {AreaUnder(spot, island.Sites), AreaUnder(spot, island.Shown)};
}

// With no overshoot: the widest note, grown past its size, would run into the screen's margin.
void ShowNote(Owner& stage, const Ref<Node>& box, const Ref<Node>& arrow) {
  if (box) stage.Animate(box).Scale(1, POP_IN_SECONDS).Eased(Ease::OutCubic).Unscaled();
  SetShown(arrow, true);
}

}  // namespace

REGISTER_TYPE(HighlightStageWithHand);
REGISTER_TYPE(HighlightStageWithHandDelayed);
REGISTER_TYPE(HighlightPanelButtonStage);
REGISTER_TYPE(HighlightTaskStage);
REGISTER_TYPE(LevelUpSiteStage);
REGISTER_TYPE(SwitchRunnerStage);
REGISTER_TYPE(HighlightAutomationStage);
REGISTER_TYPE(HighlightInfoTaskStage);

void HandSide::Describe(Fields<HandSide>& fields) {
  fields.Required("Offset", &HandSide::Offset).Required("Scale", &HandSide::Scale);
}

void HighlightStageWithHand::Describe(Fields<HighlightStageWithHand>& fields) {
  fields.Base<TutorialStageWithHighlight>()
      .Optional("Box", &HighlightStageWithHand::Box)
      .Optional("Arrow", &HighlightStageWithHand::Arrow)
      .Optional("Hand", &HighlightStageWithHand::Hand)
      .Optional("Offset", &HighlightStageWithHand::Offset)
      .Optional("Sides", &HighlightStageWithHand::Sides)
      .Optional("IsFirstSave", &HighlightStageWithHand::IsFirstSave)
      .Optional("NoteKeepsOff", &HighlightStageWithHand::NoteKeepsOff);
}

std::vector<Ref<Node>> HighlightStageWithHand::NoteSubjects() const {
  std::vector<Ref<Node>> found;
  if (NoteKeepsOff.empty()) return found;
  const Ref<PanelsManager> tutorials =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::TUTORIALS);
  const Ref<Node> stages = tutorials ? tutorials->GetNode() : nullptr;
  const std::vector<Ref<PanelGameObject>> panels = Scenes::FindAll<PanelGameObject>();
  for (const std::string& path : NoteKeepsOff) {
    for (const Ref<PanelGameObject>& panel : panels) {
      const Ref<Node> node = panel->GetNode();
      if (stages && node->IsInside(stages)) continue;
      const Ref<Node> subject = node->FindDeep(path);
      if (subject && subject->IsActiveInHierarchy() && std::ranges::find(found, subject) == found.end())
        found.push_back(subject);
    }
  }
  return found;
}

void HighlightStageWithHand::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStageWithHighlight::Setup(model, std::move(trigger));
  _note.PlacedOn = -1;
  SetShown(Hand, false);
}

void HighlightStageWithHand::HighlightItem(Ref<Node> item, bool translatePos) {
  TutorialStageWithHighlight::HighlightItem(item, translatePos);
  HandleHand(item);
  KeepNoteClearOf(Hand);
  ShowNote(*this, Box, Arrow);
}

void HighlightStageWithHand::KeepNoteClearOf(const Ref<Node>& hand) {
  if (!Box) return;
  std::vector<Rect> targets = LiftedRects(LiftedItems());
  std::vector<Rect> subjects;
  for (const Ref<Node>& subject : NoteSubjects()) AddDrawnRects(*subject, subjects);
  AddFingertips(hand, targets);
  std::vector<Rect> picture;
  AddHandPicture(hand, picture);
  KeepNoteClear(*Box, _note, targets, picture, {}, subjects);
}

void HighlightStageWithHand::HandleHand(Ref<Node> item) {
  if (!Hand) return;
  Hand->SetAnchors(item->AnchorMin(), item->AnchorMax());
  const Rect rect = item->LocalRect();
  Hand->SetPosition(item->PointToWorld(Vec3((rect.Min + rect.Max) / 2.0f, 0)));
  Hand->SetActive(true);
  if (!Sides.empty()) return PointFromClearestSide(Hand->AnchoredPosition());
  Hand->SetAnchoredPosition(Hand->AnchoredPosition() + Offset);
}

void HighlightStageWithHand::PointFromClearestSide(Vec2 middle) {
  std::vector<Rect> around = AroundAHand(*Hand);
  for (Rect& rect : around) rect = Grown(rect, SITE_GAP * Canvas::ScaleFactor());
  const HandSide* best = nullptr;
  float bestCover = 0;
  for (const HandSide& side : Sides) {
    Hand->SetLocalScale(Vec3(side.Scale, 1));
    Hand->SetAnchoredPosition(middle + side.Offset);
    const float cover = HandCover(HandPicture(Hand), around);
    if (best && cover >= bestCover) continue;
    best = &side;
    bestCover = cover;
    if (cover == 0) break;
  }
  Hand->SetLocalScale(Vec3(best->Scale, 1));
  Hand->SetAnchoredPosition(middle + best->Offset);
}

void HighlightStageWithHand::HandleStageCompletion() {
  TutorialStageWithHighlight::HandleStageCompletion();
  if (IsFirstSave) Platform::Preferences::SetInt(FIRST_OPEN_LOCAL, 1);
}

void HighlightStageWithHand::CleanUp() {
  SetShown(Hand, false);
  TutorialStageWithHighlight::CleanUp();
}

void HighlightStageWithHandDelayed::HandleHand(Ref<Node> item) {
  if (item->Get<TutorialHighlightItemDelayed>()) HighlightStageWithHand::HandleHand(item);
}

void HighlightPanelButtonStage::Describe(Fields<HighlightPanelButtonStage>& fields) {
  fields.Base<HighlightStageWithHand>().Optional("PanelName", &HighlightPanelButtonStage::PanelName);
}

void HighlightPanelButtonStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  HighlightStageWithHand::Setup(model, std::move(trigger));
  _completedAtSetup =
      AllPanelsManager::Instance->GetPanelsManager(PanelManagerId::MAIN)->IsSamePanel(PanelName);
  if (_completedAtSetup) CancelHighlight();
}

void HighlightPanelButtonStage::StageShown() {
  if (_completedAtSetup) HandleStageCompletion();
}

void HighlightPanelButtonStage::OnEnable() {
  HighlightStageWithHand::OnEnable();
  ListenWhileEnabled(PanelsEvents::OnPanelStartShowing, [this](const PanelModel& panel, int manager) {
    if (manager != PanelManagerId::MAIN || panel.Config.PanelName != PanelName) return;
    for (const Ref<Node>& hint : {Hand, Arrow, Box}) SetShown(hint, false);
  });
}

void HighlightTaskStage::Describe(Fields<HighlightTaskStage>& fields) {
  fields.Base<HighlightStageWithHand>()
      .Required("TaskId", &HighlightTaskStage::TaskId)
      .Optional("CompleteDelay", &HighlightTaskStage::CompleteDelay);
}

void HighlightTaskStage::OnEnable() {
  HighlightStageWithHand::OnEnable();
  _claimed = false;
  ListenWhileEnabled(TasksManager::OnTaskCollected, [this](const TasksManager::Task& task) {
    if (task && task->TaskId == TaskId) _claimed = true;
    HideHints();
  });
}

void HighlightTaskStage::HideHints() {
  for (const Ref<Node>& hint : {Hand, Arrow, Box}) SetShown(hint, false);
}

// The card may have been claimed while the step before was still on, before a restart, or before the veil is
// up: there is nothing left to point at, and the step would wait for good.
void HighlightTaskStage::StageShown() {
  if (IsCollected()) HandleStageCompletion();
}

bool HighlightTaskStage::IsCollected() const {
  const Ref<ZundTaskManager> tasks = ZundTaskManager::Instance;
  return tasks && tasks->ProgressionService && tasks->Progression().IsCollected(TaskId);
}

Routine HighlightTaskStage::Highlight() {
  co_await ShowVeilAfterDelay();
  if (_claimed || IsCollected()) {
    HandleStageCompletion();
    co_return;
  }
  TutorialHighlightTask::OnHighlightTutorialShown.Raise(TutorialId, StageName(), TaskId, CompleteDelay);
}

void HighlightTaskStage::HighlightItem(Ref<Node> item, bool) {
  HighlightStageWithHand::HighlightItem(item, false);
  // A card that is ready to claim may have been caught in mid-shake.
  item->SetLocalRotation(NO_ROTATION);
}

void HighlightTaskStage::HandleHand(Ref<Node> item) {
  if (item->Name() == TASK_PAPER) HighlightStageWithHand::HandleHand(item);
}

void LevelUpSiteStage::Describe(Fields<LevelUpSiteStage>& fields) {
  fields.Base<HighlightStageWithHand>()
      .Required("Site", &LevelUpSiteStage::Site)
      .Required("TargetLevel", &LevelUpSiteStage::TargetLevel)
      .Required("LevelUpHand", &LevelUpSiteStage::LevelUpHand)
      .Required("CollectHand", &LevelUpSiteStage::CollectHand);
}

void LevelUpSiteStage::OnEnable() {
  HighlightStageWithHand::OnEnable();
  ListenWhileEnabled(GeneratorManager::OnPurchasedGenerator, &LevelUpSiteStage::LeveledUp);
  ListenWhileEnabled(ResourceManager::OnResourceBalanceChanged, &LevelUpSiteStage::Collected);
}

// After a restart the level may have been reached already, and be the site's last.
void LevelUpSiteStage::StageShown() {
  if (HasReachedTarget()) HandleStageCompletion();
}

bool LevelUpSiteStage::HasReachedTarget() const {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  return state && state->Amount >= TargetLevel;
}

Routine LevelUpSiteStage::Highlight() {
  RestartHint();
  co_await HighlightStageWithHand::Highlight();
}

void LevelUpSiteStage::RestartHint() {
  _hint.Stop();
  _hint = Start(Hint());
}

Routine LevelUpSiteStage::Hint() {
  co_await Seconds(HINT_SECONDS);
  if (!IdleUserManager::Instance->GetGeneratorFromUser(Site) || HasReachedTarget()) co_return;
  const double cost = GeneratorManager::Instance->GetGeneratorUpgradeCost(Site, 1)->Amount;
  const bool canPay = ResourceManager::Instance->HasEnough(ResourceManager::POINTS, cost);
  const Ref<Node> hint = canPay ? LevelUpHand : CollectHand;
  hint->SetActive(true);
  // The note has kept off the hints from the first, and so stays.
  KeepNoteClearOf(Hand);
}

void LevelUpSiteStage::LeveledUp(const std::string& siteName) {
  if (siteName != Site) return;
  LevelUpHand->SetActive(false);
  if (HasReachedTarget()) return HandleStageCompletion();
  RestartHint();
}

void LevelUpSiteStage::Collected() {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(Site);
  if (!state || state->Generated != 0) return;
  CollectHand->SetActive(false);
  RestartHint();
}

void SwitchRunnerStage::Describe(Fields<SwitchRunnerStage>& fields) {
  fields.Base<HighlightStageWithHand>()
      .Optional("TapDuration", &SwitchRunnerStage::TapDuration)
      .Optional("HoldDuration", &SwitchRunnerStage::HoldDuration)
      .Optional("RestDuration", &SwitchRunnerStage::RestDuration)
      .Required("HandSkeleton", &SwitchRunnerStage::HandSkeleton);
}

void SwitchRunnerStage::StageShown() {
  Hand->SetActive(true);
  Start(RepeatDrag());
}

Routine SwitchRunnerStage::RepeatDrag() {
  while (Hand->IsActiveSelf()) {
    HandSkeleton->Stop();
    HandSkeleton->PlayClip("hold", false);
    Hand->SetAnchoredPosition(Vec2(0));
    co_await RealSeconds(TapDuration);
    co_await Animate(Hand).AnchoredMove(DRAG, HoldDuration).Unscaled();
    Hand->SetAnchoredPosition(Vec2(0));
    co_await RealSeconds(RestDuration);
  }
}

void HighlightAutomationStage::Describe(Fields<HighlightAutomationStage>& fields) {
  fields.Base<TutorialStageWithHighlight>()
      .Optional("Box", &HighlightAutomationStage::Box)
      .Optional("Arrow", &HighlightAutomationStage::Arrow);
}

void HighlightAutomationStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStageWithHighlight::Setup(model, std::move(trigger));
  _note.PlacedOn = -1;
}

void HighlightAutomationStage::HighlightItem(Ref<Node> item, bool translatePos) {
  TutorialStageWithHighlight::HighlightItem(item, translatePos);
  if (Box) KeepNoteClear(*Box, _note, LiftedRects(LiftedItems()));
  ShowNote(*this, Box, Arrow);
}

void HighlightInfoTaskStage::Describe(Fields<HighlightInfoTaskStage>& fields) {
  fields.Base<TutorialStage>()
      .Optional("Box1", &HighlightInfoTaskStage::Box1)
      .Optional("Box2", &HighlightInfoTaskStage::Box2)
      .Optional("Arrow1", &HighlightInfoTaskStage::Arrow1)
      .Optional("Arrow2", &HighlightInfoTaskStage::Arrow2);
}

void HighlightInfoTaskStage::Setup(const TutorialStageModel& model, Ref<TutorialTrigger> trigger) {
  TutorialStage::Setup(model, std::move(trigger));
  _cardNote.PlacedOn = -1;
  _note.PlacedOn = -1;
  ShowNote(*this, Box1, Arrow1);
  ShowNote(*this, Box2, Arrow2);
}

// The first note points at the task, below its arrow, and keeps off the sites' controls as the others do;
// the second keeps off it. They read from the top down: the first leaves room beneath it for the second, and
// the second lies beneath the first. The first is tried where it covers least by itself and just past its
// arrow, and the pair that covers less of the sites, and then of the bars, is kept: the first may take the
// one place that the second needed.
void HighlightInfoTaskStage::StageShown() {
  if (!Box1) return;
  const std::vector<Rect> arrow = Arrow1 ? AtFullSize(*Arrow1) : std::vector<Rect>{};
  if (!Box2) return KeepNoteClear(*Box1, _cardNote, arrow);
  const auto around = [](const Ref<Node>& box) {
    const std::vector<Rect> drawn = AtFullSize(*box);
    return drawn.empty() ? std::nullopt : std::optional(Around(drawn));
  };
  struct Pair {
    Vec2 First;
    Vec2 Second;
    std::pair<float, float> Cover;
  };
  std::optional<Pair> best;
  for (const bool pastArrowOnly : {false, true}) {
    KeepNoteClear(*Box1, _cardNote, arrow, {}, {.ReadAfter = around(Box2), .PastTargetsOnly = pastArrowOnly});
    KeepNoteClear(*Box2, _note, AtFullSize(*Box1), {}, {.ReadBefore = around(Box1)});
    const auto [firstSites, firstBars] = CoverOf(*Box1);
    const auto [secondSites, secondBars] = CoverOf(*Box2);
    const std::pair<float, float> cover{firstSites + secondSites, firstBars + secondBars};
    if (!best || cover < best->Cover) best = Pair{Box1->AnchoredPosition(), Box2->AnchoredPosition(), cover};
  }
  Box1->SetAnchoredPosition(best->First);
  Box2->SetAnchoredPosition(best->Second);
}

}  // namespace Zund

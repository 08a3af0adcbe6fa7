#include "game/liveops/chest/chest_ad_hoc_grid_item.h"

#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/application.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clear_place.h"
#include "engine/ui/image.h"
#include "game/expeditions/chest/floating_chest_camera.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/progression/rewards/rewards_helper.h"

namespace Zund {

namespace {

constexpr int EXPEDITION_WITH_ARROW = 2;
// The free band between the bars, as the chest's pointer knows it.
constexpr float BOTTOM_BAR_UNITS = 120;
constexpr float TOP_BAR_UNITS = 400;
// How fast the chest steps aside, or back, when it would be set down far from where it is shown: within a
// few frames, so that it is not seen over a control on its way to the other side of it.
constexpr float STEP_ASIDE_UNITS_PER_SECOND = 7200;
// The glitter that a rare chest trails, drawn on the island rather than in the chest's picture.
constexpr char GLITTER[] = "ChestStay";

// The screen that the glitter below the node can reach, where it stands now.
Rect GlitterRect(const Node& glitter, const Camera& camera) {
  Bounds screen;
  for (const Ref<ParticleSystem>& system : glitter.GetAllInChildren<ParticleSystem>()) {
    const Bounds reach = system->Reach().Transformed(system->GetNode()->LocalToWorld());
    for (int corner = 0; corner < 8; ++corner) screen.Include(camera.WorldToScreen(reach.Corner(corner)));
  }
  if (screen.IsEmpty()) return {};
  return {Vec2(screen.Min), Vec2(screen.Max)};
}

Rect Union(const Rect& a, const Rect& b) {
  if (b.Width() <= 0 || b.Height() <= 0) return a;
  return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

// The picture and its glitter keep off the controls and all that the sites' overlays draw. Where there is no
// room for that, the picture alone keeps off all of it, with the glitter off the controls where it can be; in
// the last resort they keep off the controls alone, the glitter too where it can. Each is looked for in the
// bands of the whole's middle in turn.
std::optional<Vec2> ClearPlace(const ExpeditionDialog::Obstacles& obstacles, const Rect& whole,
                               const Rect& picture, std::span<const Rect> bands) {
  const std::vector<ClearOf> tries[] = {{{whole, obstacles.Drawn}},
                                        {{whole, obstacles.Controls}, {picture, obstacles.Drawn}},
                                        {{whole, {}}, {picture, obstacles.Drawn}},
                                        {{whole, obstacles.Controls}},
                                        {{whole, {}}, {picture, obstacles.Controls}}};
  for (const std::vector<ClearOf>& keeps : tries) {
    for (const Rect& band : bands) {
      if (const std::optional<Vec2> shift = ClearShift(keeps, band, ExpeditionDialog::ObstaclesGap()))
        return shift;
    }
  }
  return std::nullopt;
}

// What of the obstacles lies on the screen: what is past its edge, the chest cannot cover.
ExpeditionDialog::Obstacles Within(ExpeditionDialog::Obstacles obstacles, const Rect& screen) {
  for (std::vector<Rect>* rects : {&obstacles.Controls, &obstacles.Drawn}) {
    std::vector<Rect> kept;
    for (const Rect& rect : *rects) {
      const Rect seen{glm::max(rect.Min, screen.Min), glm::min(rect.Max, screen.Max)};
      if (seen.Width() > 0 && seen.Height() > 0) kept.push_back(seen);
    }
    *rects = std::move(kept);
  }
  return obstacles;
}

// Where the middle of `whole`, whose chest's point is `point`, may be shown so that the point lies beyond the
// `side` (-1 or 1) of the free band along the axis `across`: as far as the whole's size past it.
Rect Beyond(Rect band, const Rect& free, const Rect& whole, Vec2 point, int across, int side) {
  const float hair = 0.5f;
  const float offset = whole.Center()[across] - point[across];
  if (side > 0) {
    band.Min[across] = free.Max[across] + offset + hair;
    band.Max[across] = std::max(band.Min[across] + whole.Size()[across], whole.Center()[across]);
  } else {
    band.Max[across] = free.Min[across] + offset - hair;
    band.Min[across] = std::min(band.Max[across] - whole.Size()[across], whole.Center()[across]);
  }
  return band;
}

}  // namespace

REGISTER_TYPE(ChestAdHocGridItem);

void ChestAdHocGridItem::Describe(Fields<ChestAdHocGridItem>& fields) {
  fields.Required("CoinCollect", &ChestAdHocGridItem::CoinCollect)
      .Required("Arrow", &ChestAdHocGridItem::Arrow)
      .Required("ChestRawImage", &ChestAdHocGridItem::ChestRawImage)
      .Action("OpenChest", &ChestAdHocGridItem::OpenChest);
}

void ChestAdHocGridItem::Populate(Ref<Node> targetToFollow) {
  TargetToFollow = std::move(targetToFollow);
  _isOpened = false;
  CoinCollect->SetActive(false);
  Arrow->SetActive(ExpeditionsManager::Instance->CurrentExpedition == EXPEDITION_WITH_ARROW &&
                   IsTutorialCompleted(CHEST_TUTORIAL));
  ChestRawImage->SetTexture(FloatingChestCamera::Instance->GetRenderTexture());
  GetNode()->SetAsLastSibling();
  _shift = Vec2(0);
}

Ref<Node> ChestAdHocGridItem::TapTarget() const { return ChestRawImage->GetNode(); }

void ChestAdHocGridItem::OnEnable() {
  // Once every overlay of the island has been placed for the frame.
  ListenWhileEnabled(Application::Current().On(FramePhase::Effects), &ChestAdHocGridItem::Follow);
}

void ChestAdHocGridItem::Follow() {
  if (!TargetToFollow) return;
  const ExpeditionDialog& screen = *ExpeditionDialog::Instance;
  const Camera& camera = *screen.ExpeditionCamera;
  const Vec3 target = TargetToFollow->Position();
  screen.PlaceOver(*GetNode(), target);
  // The glitter is measured where it trails the chest, and then steps aside with the chest's picture.
  const Ref<Node> glitter = TargetToFollow->Find(GLITTER);
  if (glitter) glitter->SetLocalPosition(Vec3(0));
  const float scale = Canvas::ScaleFactor();
  // The arrow that marks the chest, over the whole of its bob, goes with its picture.
  Rect picture = ScreenRectOf(*ChestRawImage->GetNode());
  if (Arrow->IsActiveSelf()) picture = Union(picture, ScreenRectOf(*Arrow));
  const Rect rect = glitter ? Union(picture, GlitterRect(*glitter, camera)) : picture;
  const Vec2 screenSize = Screen::Size();
  // In view, where the chest truly is or else whole in the band: it may come in from under a bar or past the
  // edge, and is not pushed back there while there is room in view.
  const Rect free{{0, BOTTOM_BAR_UNITS * scale}, {screenSize.x, screenSize.y - TOP_BAR_UNITS * scale}};
  const Vec2 half = rect.Size() / 2.0f;
  const Rect band{glm::min(free.Min + half, rect.Center()), glm::max(free.Max - half, rect.Center())};
  // A chest whose point has left the band is shown by its pointer, and stays out of view as it steps aside
  // where that is clear. One that lies partly under a bar or past a side, with no room in view, goes on out
  // of view there.
  const Vec2 point = Vec2(camera.WorldToScreen(target));
  Rect out = band;
  bool isOut = false;
  for (const int across : {0, 1}) {
    for (const int side : {-1, 1}) {
      if (side > 0 ? point[across] < free.Max[across] : point[across] > free.Min[across]) continue;
      out = Beyond(out, free, rect, point, across, side);
      isOut = true;
    }
  }
  const ExpeditionDialog::Obstacles obstacles =
      Within(screen.ObstaclesFor(*GetNode()), {Vec2(0), screenSize});
  const std::vector<Rect> bands = isOut ? std::vector{out, band} : std::vector{band};
  std::optional<Vec2> clear = ClearPlace(obstacles, rect, picture, bands);
  for (const int across : {0, 1}) {
    for (const int side : {-1, 1}) {
      const bool crosses =
          side > 0 ? picture.Max[across] > free.Max[across] : picture.Min[across] < free.Min[across];
      if (clear || !crosses) continue;
      const Rect beyond = Beyond(band, free, rect, point, across, side);
      clear = ClearPlace(obstacles, rect, picture, std::span(&beyond, 1));
    }
  }
  _shift = MoveTowards(_shift, clear.value_or(Vec2(0)),
                       STEP_ASIDE_UNITS_PER_SECOND * scale * Time::UnscaledDelta());
  screen.PlaceOver(*GetNode(), target, _shift);
  // The glitter that it leaves behind is sown at the clear place at once, not on the way there, where it
  // would linger over what the chest stepped aside from.
  if (glitter) {
    const Vec3 at = camera.WorldToScreen(glitter->Position());
    glitter->SetPosition(camera.ScreenToWorld(at + Vec3(clear.value_or(Vec2(0)), 0)));
  }
}

void ChestAdHocGridItem::OpenChest() {
  if (RewardsHelper::RewardActive() || std::exchange(_isOpened, true)) return;

  ExpeditionDialog::Instance->OpenChest();
  if (ExpeditionsManager::Instance->MajorReward()) return PoolChest();
  MinorRewardEffect();
}

void ChestAdHocGridItem::MinorRewardEffect() {
  TargetToFollow->SetActive(false);
  Arrow->SetActive(false);
  CoinCollect->SetActive(true);
  CoinCollect->Play();
  After(CoinCollect->Duration, [this] {
    // By now the overlay may serve the next chest.
    if (_isOpened) PoolChest();
  });
}

void ChestAdHocGridItem::PoolChest() {
  TargetToFollow = nullptr;
  ExpeditionDialog::Instance->PoolChest();
}

}  // namespace Zund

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
// the last resort they keep off the controls alone, the glitter too where it can.
Vec2 ClearPlace(const ExpeditionDialog::Obstacles& obstacles, const Rect& whole, const Rect& picture,
                const Rect& band) {
  // The band is that of the whole's middle.
  const std::vector<ClearOf> tries[] = {{{whole, obstacles.Drawn}},
                                        {{whole, obstacles.Controls}, {picture, obstacles.Drawn}},
                                        {{whole, {}}, {picture, obstacles.Drawn}},
                                        {{whole, obstacles.Controls}},
                                        {{whole, {}}, {picture, obstacles.Controls}}};
  for (const std::vector<ClearOf>& keeps : tries) {
    if (const std::optional<Vec2> shift = ClearShift(keeps, band, ExpeditionDialog::ObstaclesGap()))
      return *shift;
  }
  return Vec2(0);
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
  const Rect picture = ScreenRectOf(*ChestRawImage->GetNode());
  const Rect rect = glitter ? Union(picture, GlitterRect(*glitter, camera)) : picture;
  const float scale = Canvas::ScaleFactor();
  const Vec2 screenSize = Screen::Size();
  // Where the chest truly is, or else whole in the band: it may come in from under a bar or past the edge,
  // not be pushed there.
  const Vec2 half = rect.Size() / 2.0f;
  const Rect band{glm::min(Vec2(0, BOTTOM_BAR_UNITS * scale) + half, rect.Center()),
                  glm::max(screenSize - Vec2(0, TOP_BAR_UNITS * scale) - half, rect.Center())};
  const Vec2 clear = ClearPlace(screen.ObstaclesFor(*GetNode()), rect, picture, band);
  _shift = MoveTowards(_shift, clear, STEP_ASIDE_UNITS_PER_SECOND * scale * Time::UnscaledDelta());
  screen.PlaceOver(*GetNode(), target, _shift);
  if (glitter) {
    const Vec3 at = camera.WorldToScreen(glitter->Position());
    glitter->SetPosition(camera.ScreenToWorld(at + Vec3(_shift, 0)));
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

// The expedition screen's floating chest.

#include "engine/ui/canvas_group.h"
#include "game/expeditions/chest/floating_chest.h"
#include "game/expeditions/chest/floating_chest_camera.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/scene/expedition_scene.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/liveops/chest/chest_ad_hoc_grid_item.h"
#include "game/shell/main_canvas.h"
#include "game/shell/widgets/ui_pointer.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/idle/generators/generator_manager.h"

namespace Zund {
namespace {

constexpr float CHEST_YAW = 135;
constexpr float POP_IN_SECONDS = 0.25f;
constexpr float EFFECT_SCALE = 0.5f;
// The comparison is strict: a site at level 10 does not count yet, one at level 11 does.
constexpr int ESTABLISHED_ABOVE_LEVEL = 10;
// The pointer shows the play mark of an advert only for a chest whose tap offers one. A small reward is paid
// at once, out of the chest that every reward is shown opening from.
constexpr char ADVERT_CHEST_ICON[] = "icon_adchest";
constexpr char CHEST_ICON[] = "icon_chest";

bool HasExpedition() {
  return ExpeditionsManager::Instance->CurrentExpedition != ExpeditionsManager::NO_EXPEDITION;
}

// The position is a world position even when there is a parent, so an effect under the chest
// starts at the chest's own place and then travels with it.
Ref<Node> PlayEffect(const std::string& name, const Ref<Node>& parent, Vec3 position) {
  const Ref<Node> effect = MainCanvas::Instance->Pool3D->Take(name, parent);
  effect->SetPosition(position);
  effect->SetLocalScale(EFFECT_SCALE);
  return effect;
}

}  // namespace

// The reward has to be set before the assets are added, because AddChestAssets asks MajorReward()
// which chest, effects and pointer icon to use.
void ExpeditionDialog::AddAdHocChest() {
  if (_chestAdHoc || !HasExpedition()) return;
  ExpeditionsManager::Instance->SetChestAdHocReward();
  AddChestAssets(false);
}

// Unlike AddAdHocChest, this lets the caller choose the size of the reward, and the chest pops up
// halfway along its path instead of starting at one end.
void ExpeditionDialog::ForceAddAdHocChest(bool major) {
  if (_chestAdHoc || !HasExpedition()) return;
  if (major) {
    ExpeditionsManager::Instance->SetMajorChestAdHocReward();
  } else {
    ExpeditionsManager::Instance->SetMinorChestAdHocReward();
  }
  AddChestAssets(true);
}

void ExpeditionDialog::AddChestAssets(bool immediately) {
  const MainCanvas& canvas = *MainCanvas::Instance;
  const bool major = ExpeditionsManager::Instance->MajorReward();
  // One draw settles both ends: the chest starts on one side and its end is the spawn position of
  // the other.
  const bool fromTheRight = Random::Float() > 0.5f;
  const Vec3 start = ExpeditionScene::Instance->GetChestSpawnPosition(fromTheRight);
  const Vec3 end = ExpeditionScene::Instance->GetChestSpawnPosition(!fromTheRight);

  _chestAdHoc =
      canvas.Pool3D->Take<FloatingChest>(major ? "FloatingChestRare" : "FloatingChestCommon", nullptr);
  const Ref<Node> chest = _chestAdHoc->GetNode();
  // A chest from the pool may still have a tween running from its last use, which would work
  // against the position and scale set below.
  Tweens::Kill(chest);
  // The midpoint puts a forced chest in the middle of its path: between x = 20 and x = -20 it
  // appears at x = 0.
  chest->SetPosition(immediately ? (start + end) / 2.0f : start);
  chest->SetLocalScale(1);
  chest->SetEuler({0, CHEST_YAW, 0});
  _chestAdHoc->Initialize(end, !immediately);
  FloatingChestCamera::Instance->Follow(_chestAdHoc);

  if (major) {
    // The first effect has no parent and stays where the chest appeared. The second is a child of
    // the chest, and its node is kept so that PoolChest can give it back.
    PlayEffect("ChestAppear", nullptr, chest->Position());
    _chestAdHocParticle = PlayEffect("ChestStay", chest, chest->Position());
  }
  if (immediately) {
    chest->SetLocalScale(0);
    Animate(chest).Scale(1, POP_IN_SECONDS);
  }

  // The grid item comes before the pointer, which takes both its tap target and its shown place
  // from it.
  _chestAdHocGridItem =
      canvas.UIPool->Take("ChestAdHocGridItem", ExpeditionSiteGridItemsContainer->GetNode());
  _chestAdHocGridItem->Get<ChestAdHocGridItem>()->Populate(chest);
  const Ref<UIPointer> pointer = canvas.UIPool->Take<UIPointer>("OffScreenPointer", canvas.GetNode());
  // Beneath the bars and every popup.
  pointer->GetNode()->SetAsFirstSibling();
  pointer->Initialize(chest, major ? ADVERT_CHEST_ICON : CHEST_ICON);
  pointer->SetTapTarget(_chestAdHocGridItem->Get<ChestAdHocGridItem>()->TapTarget());
  // The chest is shown where it steps aside to.
  pointer->SetShownAt(_chestAdHocGridItem);
  _chestUIPointer = pointer->GetNode();
}

std::optional<Rect> ExpeditionDialog::ChestPointerRect() const {
  if (!_chestUIPointer) return std::nullopt;
  return _chestUIPointer->Get<UIPointer>()->ShownRect();
}

void ExpeditionDialog::OpenChest() { ExpeditionsManager::Instance->OpenChestAdHoc(); }

// Does nothing without a chest, so it may be called twice. Each field is emptied before its object
// reaches the pool, which also lets AddAdHocChest add the next chest.
void ExpeditionDialog::PoolChest() {
  if (!_chestAdHoc) return;
  const MainCanvas& canvas = *MainCanvas::Instance;
  // The effect hangs under the chest, so it goes back first; otherwise it would leave with its
  // parent.
  canvas.Pool3D->PoolObject(std::exchange(_chestAdHocParticle, nullptr));
  canvas.Pool3D->PoolObject(std::exchange(_chestAdHoc, nullptr));
  canvas.UIPool->PoolObject(std::exchange(_chestAdHocGridItem, nullptr));
  canvas.UIPool->PoolObject(std::exchange(_chestUIPointer, nullptr));
  FloatingChestCamera::Instance->Stop();
}

// Sites at positions 2, 5 and 7 with levels 11, 30 and 10 give a farthest position of 5, and so 4
// is returned. Starting from 1 keeps the result at 0 when no site is far enough along.
int ExpeditionDialog::GetChestPositionIndex() const {
  int farthest = 1;
  for (const auto& site : ExpeditionsManager::Instance->GetExpeditionSiteModels()) {
    if (GeneratorManager::Instance->GetGeneratorAmount(site->Generator) > ESTABLISHED_ABOVE_LEVEL) {
      farthest = std::max(farthest, site->Position);
    }
  }
  return farthest - 1;
}

}  // namespace Zund

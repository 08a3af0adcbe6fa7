#include "game/liveops/chest/chest_ad_hoc_grid_item.h"

#include "engine/render/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/expeditions/chest/floating_chest_camera.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/expeditions/tutorial_gates.h"
#include "game/progression/rewards/rewards_helper.h"

namespace Zund {

namespace {

constexpr int EXPEDITION_WITH_ARROW = 2;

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
}

Ref<Node> ChestAdHocGridItem::TapTarget() const { return ChestRawImage->GetNode(); }

void ChestAdHocGridItem::OnLateUpdate() {
  if (TargetToFollow) ExpeditionDialog::Instance->PlaceOver(*GetNode(), TargetToFollow->Position());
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

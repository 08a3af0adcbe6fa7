/*
 * Plays one floor of the door game, from the pick to the floor leaving the view. PickDoor has
 * RunnersManager decide and store the outcome, tells the dialog, and only then starts an
 * animation, so the animation shows a result and does not make one. For an opened door the chest
 * icon is lent to the dialog's flight layer, flies to the bag and is taken back before the next
 * floor comes in. The lock blocks further picks from an accepted one until the item is populated
 * again. The item returns itself to the pool once it has slid out.
 */
#include "game/runners/scouting/runners_scouting_floor_section_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/runners_scouting_bag.h"
#include "game/runners/scouting/runners_scouting_dialog.h"
#include "game/shell/general_zund_helper.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {
namespace {

using Floor = RunnersScoutingFloorSectionGridItem;

constexpr float STEP_SECONDS = 0.5f;
constexpr float LOCK_SECONDS = 0.25f;
constexpr float FLOOR_GAP = 90;
constexpr float CHEST_ARC_HEIGHT = 100;

}  // namespace

REGISTER_TYPE(RunnersScoutingFloorSectionGridItem);

void FloorSectionDoor::Describe(Fields<FloorSectionDoor>& fields) {
  fields.Required("Door", &FloorSectionDoor::Door)
      .Required("Cover", &FloorSectionDoor::Cover)
      .Required("LockIcon", &FloorSectionDoor::LockIcon);
}

void Floor::Describe(Fields<Floor>& fields) {
  fields.Required("FloorLabel", &Floor::FloorLabel)
      .Required("Doors", &Floor::Doors)
      .Required("ChestIcon", &Floor::ChestIcon)
      .Action("PickDoor", &Floor::PickDoor);
}

std::string Floor::Title(int floor) { return fmt::format("{} {}", Localization::Get("floor"), floor); }

// A floor leaves by its own height in STEP_SECONDS, and one coming in also has the gap to cross,
// so it gets proportionally longer. At a height of 900 that is 990 * 0.5 / 900 = 0.55 seconds. The
// height must not be 0.
float Floor::SlideInSeconds(float height) { return (height + FLOOR_GAP) * STEP_SECONDS / height; }

// Undoes what an earlier use left on a pooled item: a darkened cover, a lock scaled to 0 and a
// visible chest.
void Floor::Populate(int floorIndex) {
  locked = false;
  TakeChestBack();
  FloorLabel->SetText(Title(floorIndex));
  for (const FloorSectionDoor& door : Doors) {
    door.Cover->SetColor(Color::CLEAR);
    door.LockIcon->SetLocalScale(1);
  }
  // Starts transparent because the door animation fades it in to 1.
  ChestIcon->SetColor(Color::WHITE.WithAlpha(0));
  ChestIcon->SetActive(false);
}

void Floor::SlideIn() {
  const float height = GetNode()->Size().y;
  SetInLocked(true);
  GetNode()->SetAnchoredPosition({0, height + FLOOR_GAP});
  _animation =
      Animate(this).AnchoredMoveY(0, SlideInSeconds(height)).OnComplete([this] { SetInLocked(false); });
}

void Floor::GiveBack() {
  // Stopped first, since the callbacks use this item and would otherwise run after it has gone
  // back to the pool.
  _animation.Kill();
  TakeChestBack();
  // The bag icon belongs to the dialog, and a punch stopped halfway would leave it at the wrong
  // size.
  RunnersScoutingDialog::Instance->RewardBagIcon->SetLocalScale(1);
  MainCanvas::Instance->UIPool->PoolObject(GetNode());
}

// The index is not passed to the draw, so the doors of a floor all have the same chance. It only
// selects the door that the animation plays on.
void Floor::PickDoor(int index) {
  if (locked) return;
  RunnersScoutingDialog& tab = *RunnersScoutingDialog::Instance;
  bool opened = false;
  RarityType chest{};
  // Without a key nothing was decided, so the floor stays unlocked and the player can pick again.
  if (!RunnersManager::Instance->TryPickAScoutingDoor(opened, chest)) return tab.ShowNotEnoughKeysTooltip();
  locked = true;
  tab.KeyConsumed();
  if (!opened) {
    // The payout starts to come down while this floor slides out below.
    tab.GameOver();
    return DoWrongDoorAnimation();
  }
  tab.UpdateBag();
  LoadChestIcon(ChestIcon, chest);
  _chestRarity = chest;
  DoRightDoorAnimation(index);
}

// Over the balances and the bag, so that the whole flight is seen.
void Floor::LendChestToFlightLayer() {
  const Ref<Node> layer = RunnersScoutingDialog::Instance->ChestFlightLayer;
  // Without a layer the chest flies inside the floor, which works because its path is worked out
  // relative to whatever parent it has.
  if (!layer || ChestIcon->GetNode()->Parent() == layer) return;
  const Vec2 size = ChestIcon->GetNode()->Size();
  ChestIcon->GetNode()->SetParent(layer, Keep::WorldPlacement);
  ChestIcon->GetNode()->SetSize(size);
}

// Does nothing when the chest is already at home, so it can be called at any point. Its position
// is not restored, because the next opened door sets it anew.
void Floor::TakeChestBack() {
  const Ref<Node> chest = ChestIcon->GetNode();
  if (chest->Parent() == GetNode()) return;
  const Vec2 size = chest->Size();
  chest->SetParent(GetNode(), Keep::LocalValues);
  chest->SetSize(size);
  chest->SetActive(false);
}

void Floor::OnDisable() {
  // A chest in the flight layer is not under this node and would stay visible when the floor is
  // disabled, so it is hidden by hand.
  if (ChestIcon->GetNode()->Parent() != GetNode()) ChestIcon->SetActive(false);
}

void Floor::DoRightDoorAnimation(int index) {
  const FloorSectionDoor& door = Doors.at(index);
  // The door's position holds within the floor, so the chest is placed before it is lent. The
  // start of the flight is read after that, in the coordinates of its new parent.
  ChestIcon->GetNode()->SetAnchoredPosition(door.Door->AnchoredPosition());
  LendChestToFlightLayer();
  const Vec2 start = ChestIcon->GetNode()->AnchoredPosition();
  ChestIcon->SetActive(true);
  // The steps take 0.25 for the lock, 0.5 for the fades, 0.5 of waiting, 0.5 for the flight and
  // 0.5 for the punch, so the next floor starts after 2.25 seconds.
  _animation =
      AnimateSequence()
          .Append(Animate(door.LockIcon).Scale(0, LOCK_SECONDS).Eased(Ease::InElastic))
          .Append(Animate(door.Cover).Fade(0.5f, STEP_SECONDS))
          .Join(Animate(ChestIcon).Fade(1, STEP_SECONDS))
          .AppendInterval(STEP_SECONDS)
          .Append(FlyChestToBag(start))
          .AppendCallback([this] {
            TakeChestBack();
            // The note hangs over a door: it stays while the floors change, as the next one comes in.
            RunnersScoutingDialog::Instance->ShowChestBagged(
                _chestRarity, STEP_SECONDS + SlideInSeconds(GetNode()->Size().y));
          })
          .Append(
              Animate(RunnersScoutingDialog::Instance->RewardBagIcon).PunchScale(Vec3(-0.3f), STEP_SECONDS))
          .OnComplete([this] {
            // An opened floor leaves in the same way as a lost one. It is still in use when
            // NewFloor takes an item from the pool, so the two cannot be the same.
            DoWrongDoorAnimation();
            RunnersScoutingDialog::Instance->NewFloor();
          });
}

// Has to be called after the chest was lent, as the target is converted to its current parent. The
// sine adds no height at either end and 100 at the middle of the path. With the easing, half the
// time covers only 0.0625 of the way, so the chest starts slowly and then rushes.
Tween Floor::FlyChestToBag(Vec2 from) {
  const Vec2 bag = GeneralZundHelper::GetRelativeAnchoredPosition(
      *RunnersScoutingDialog::Instance->RewardBagIcon, *ChestIcon->GetNode()->Parent());
  const auto place = [=, this](float way) {
    ChestIcon->GetNode()->SetAnchoredPosition(Lerp(from, bag, way) +
                                              Vec2(0, CHEST_ARC_HEIGHT * std::sin(way * PI)));
  };
  return AnimateValue(0.0f, 1, STEP_SECONDS, place).Eased(Ease::InQuart);
}

void Floor::DoWrongDoorAnimation() {
  _animation =
      Animate(this).AnchoredMoveY(-GetNode()->Size().y, STEP_SECONDS).OnComplete([this] { GiveBack(); });
}

}  // namespace Zund

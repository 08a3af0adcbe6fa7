#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Zund {

enum class RarityType;

struct FloorSectionDoor {
  static void Describe(Fields<FloorSectionDoor>& fields);

  Ref<Node> Door;
  // Darkens the door once it is open.
  Ref<Image> Cover;
  Ref<Node> LockIcon;
};

// One floor of the door game, with the doors of which the player picks one.
class RunnersScoutingFloorSectionGridItem final : public Component {
 public:
  static void Describe(Fields<RunnersScoutingFloorSectionGridItem>& fields);
  static std::string Title(int floor);
  // How long something that tall takes to come down into view.
  static float SlideInSeconds(float height);

  void Populate(int floorIndex);
  // Comes down from above, and takes a pick once it has arrived.
  void SlideIn();
  // Stops its animations and returns to the pool.
  void GiveBack();
  void SetInLocked(bool value) { locked = value; }
  bool TakesPicks() const { return !locked; }

 private:
  void OnDisable() override;
  void PickDoor(int index);
  void LendChestToFlightLayer();
  // Puts the chest back, hidden, from wherever its flight took it.
  void TakeChestBack();
  void DoRightDoorAnimation(int index);
  void DoWrongDoorAnimation();
  Tween FlyChestToBag(Vec2 from);

  Ref<Label> FloorLabel;
  std::vector<FloorSectionDoor> Doors;
  Ref<Image> ChestIcon;

  bool locked = false;
  RarityType _chestRarity{};
  Tween _animation;
};

}  // namespace Zund

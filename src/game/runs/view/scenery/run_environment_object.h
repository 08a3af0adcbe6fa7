#pragma once

#include "game/runs/view/path/run_object.h"

namespace Zund {

struct RunObjectGroup;

enum class EnvironmentAssetSlotType { BACK = 0, MIDDLE = 1, FRONT = 2 };

// A piece of scenery beside the path, which may offer places for other pieces to stand in.
class RunEnvironmentObject final : public RunObject {
 public:
  struct EnvironmentObjectSlot {
    static void Describe(Fields<EnvironmentObjectSlot>& fields);

    Vec3 GetPosition() const { return BaseTransform->PointToWorld(LocalPosition); }

    Vec3 LocalPosition{0};
    EnvironmentAssetSlotType Type = EnvironmentAssetSlotType::BACK;
    bool occupied = false;
    Ref<Node> BaseTransform;
  };

  static void Describe(Fields<RunEnvironmentObject>& fields);

  // Frees its slots.
  void Init() override;

  std::vector<EnvironmentObjectSlot> Slots;
  // Its offset from where it was asked to stand.
  Vec3 PositionVariation{0};
  // A note for designers, which the run does not read.
  std::shared_ptr<RunObjectGroup> Configuration;
};

}  // namespace Zund

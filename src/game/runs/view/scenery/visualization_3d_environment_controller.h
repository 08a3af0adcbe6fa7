#pragma once

#include "game/runs/race/run_types.h"
#include "game/runs/view/scenery/run_environment_object.h"

namespace Zund {

struct RunTheme;
class Skybox;

// Keeps one team's scenery filled while its path moves. The enemy's stands on the other side of the path,
// turned about.
class Visualization3DEnvironmentController {
 public:
  static constexpr Vec2 SKYBOX_XZ_POSITION{0, -4};

  explicit Visualization3DEnvironmentController(TeamType team) : _teamType(team) {}

  // Places every group of the theme but the excluded ones, and the skyboxes. The theme must outlast the run.
  void Load(Vec2 limits, const RunTheme& theme, const std::vector<std::string>& excludedGroups);
  // Sets the skyboxes going.
  void Init();
  // Each group then loses and gains at most one object.
  void Scroll(float distance);
  void ClearAll();

  Ref<RunEnvironmentObject> PlaceRunObject(const RunObjectGroup& group, float z, float baseHeight);

 private:
  using Slot = RunEnvironmentObject::EnvironmentObjectSlot;
  struct Row {
    const RunObjectGroup* Group;
    std::vector<Ref<RunEnvironmentObject>> Objects;
  };

  void FillRow(Row& row);
  void RenewRow(Row& row);
  Vec3 OccupySlotNear(Vec3 point, const std::string& objectName);

  TeamType _teamType;
  Vec2 _limits{0};
  std::vector<Row> _environmentObjects;
  std::vector<Ref<RunEnvironmentObject>> _slotOwners;
  std::vector<Ref<Skybox>> _skyboxes;
};

}  // namespace Zund

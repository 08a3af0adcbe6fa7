#pragma once

#include "game/game.h"

namespace Engine {
class ParticleSystem;
}

namespace KolbrinSdk {
struct GeneratorItemModel;
}

namespace Zund {

enum class PropType { OneByOne, TwoByOne, Goldcart };

// A place beside a building, which holds a plant while the site is not owned and later a prop.
struct Prop {
  static void Describe(Fields<Prop>& fields);

  PropType Type = PropType::OneByOne;
  // Relative to the building.
  Vec3 Position{0};
  float YRotation = 0;
  Ref<Node> Instance;
};

struct PropPlayerData {
  static void Describe(Fields<PropPlayerData>& fields);

  int Id = 0;
  float RandomYRotation = 0;
};

// On a prop or a plant: how far it may be turned, and the room that its crown takes.
class ExpeditionSiteBuildingProp final : public Component {
 public:
  static constexpr std::array<float, 2> OcclussionVolumeOriginsAlongTrunk{5, 8};
  static constexpr float OcclussionVolumeRadius = 3;

  static void Describe(Fields<ExpeditionSiteBuildingProp>& fields);

  std::vector<Vec3> GetObstructionPoints() const { return ObstructionPointsAt(GetNode()->Position()); }
  static std::vector<Vec3> ObstructionPointsAt(Vec3 foot);

  // Degrees either way.
  float RandomRotationRange = 0;
  bool IsTree = false;
};

// The 3D building of a site. It gains props as the site's level rises, always the same ones, and sends a
// worker to its cart whenever the site is collected.
class ExpeditionSiteBuilding final : public Component {
 public:
  static void Describe(Fields<ExpeditionSiteBuilding>& fields);

  void Initialize(std::shared_ptr<GeneratorItemModel> generatorItemModel);

  // Props
  void SetVisuals(int level);
  // Gives them back to the pool.
  void Clear();
  // Whether an owned site of that level fills the slot.
  static bool ShowsProp(int slot, int level);
  // In the world
  Vec3 PropPosition(int slot) const;
  std::vector<Vec3> GetWorldRopeAttachPoints() const;

  void DoUnlockAnimation();
  void DoRankUpAnimation();
  void SpawnWorker();

  // Relative to the building.
  std::vector<Vec3> RopeAttachPoints;
  // What a slot of each size may hold.
  std::vector<std::string> Prop1by1{"TentBlue", "TentOrange", "TentYellow", "RopeWorker", "ExcavationPit"};
  std::vector<std::string> Prop2by1{"ScaffoldWorkers"};
  // Shown while the site is not owned; may be unset.
  Ref<Node> VegetationAssets;
  Ref<ParticleSystem> UnlockParticles;
  Ref<ParticleSystem> RankUpParticles;
  std::vector<Prop> Props;
  Ref<Node> EntranceMarker;
  Ref<Node> RunnerMarker;
  std::string SiteName;

 private:
  void OnEnable() override;
  void GeneratorCollected(const std::string& site);
  void OrderProps();
  std::string DrawPropName(const Prop& slot) const;
  void Fill(Prop& slot, const std::string& objectName);

  std::shared_ptr<GeneratorItemModel> _generatorModel;
  bool _propsOrdered = false;
};

}  // namespace Zund

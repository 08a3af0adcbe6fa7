#pragma once

#include "game/game.h"
#include "game/runs/race/run_types.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Zund {

// A painted layer of the distance, whose picture drifts by while its team runs.
class Skybox final : public Component {
 public:
  static void Describe(Fields<Skybox>& fields);

  void SetSpeed(float speed) { Speed = speed; }
  void SetTeam(TeamType team);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Drift();

  float Speed = 0;
  float SpeedMultiplier = 0.1f;
  Asset<Engine::Material> Material;
  Ref<Engine::Renderer> Renderer;

  float _time = 0;
  TeamType _teamType = TeamType::PLAYER;
};

}  // namespace Zund

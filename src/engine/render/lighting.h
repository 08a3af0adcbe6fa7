#pragma once

#include "engine/core.h"
#include "engine/render/atmosphere.h"

namespace Engine {

class Camera;

// Gives cameras their sun, sky and fog. A camera takes the lighting on its own node, or else the last one
// enabled on a layer that it sees; one with a see-through background takes no sky or fog from it.
class Lighting final : public Component {
 public:
  static void Describe(Fields<Lighting>& fields);
  static Atmosphere For(const Camera& camera);

  Atmosphere Air;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine

#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

// A plain shape for materials that draw everything themselves: a sea, a cloud layer, a painted horizon.
class SheetRenderer final : public MeshRenderer {
 public:
  enum class Form {
    Level,    // A square of side 1 in the x-z plane, seen from above.
    Upright,  // The same in the x-y plane, seen from -z.
    Ring,     // A wall of diameter 1 and height 1 on y = 0, seen from inside; the picture goes round it.
  };

  static void Describe(Fields<SheetRenderer>& fields);

 private:
  void OnCreate() override;

  Form Shape = Form::Level;
  float Repeats = 1;  // How often the picture fits across. With 0, water has no shore.
};

}  // namespace Engine

/*
 * Measures a piece by its collider and tints it through its mesh's material; both are required
 * fields, which the methods use without a check.
 */
#include "game/runs/view/path/run_object.h"

#include "engine/render/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Zund {

REGISTER_TYPE(RunObject);

void RunObject::Describe(Fields<RunObject>& fields) {
  fields.Required("Collider", &RunObject::Collider).Required("Mesh", &RunObject::Mesh);
}

// World bounds follow the piece's rotation and scale, so this is its extent along world z as it
// stands now.
float RunObject::GetLength() const { return Collider->WorldBounds().Size().z; }

void RunObject::ApplyColorConfiguration(float hue, float brightness, float contrast, float saturation) {
  Material& material = *Mesh->OwnMaterial();
  material.SetFloat("_Hue", hue);
  material.SetFloat("_Brightness", brightness);
  material.SetFloat("_Contrast", contrast);
  material.SetFloat("_Saturation", saturation);
}

}  // namespace Zund

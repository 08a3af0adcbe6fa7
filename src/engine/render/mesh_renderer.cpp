#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Base<Renderer>()
      .Optional("tint", &MeshRenderer::Tint)
      .Optional("castsShadow", &MeshRenderer::CastsShadow)
      .Optional("stillShadow", &MeshRenderer::HasStillShadow);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) { _parts = {{std::move(mesh), GetNode(), nullptr}}; }

Bounds MeshRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Part& part : _parts) {
    if (part.Joint) bounds.Include(part.Shape->GetBounds().Transformed(part.Joint->LocalToWorld()));
  }
  return bounds;
}

void MeshRenderer::Submit(DrawList& list) {
  const Mat4* stand = HasStillShadow ? &GetNode()->LocalToWorld() : nullptr;
  for (const Part& part : _parts) {
    if (!part.Joint || !part.Joint->IsActiveInHierarchy()) continue;
    list.Add({part.Shape, part.Look ? part.Look : SharedMaterial(), part.Joint->LocalToWorld(),
              ToVector(Tint), CastsShadow, stand});
  }
}

}  // namespace Engine

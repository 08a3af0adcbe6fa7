/*
 * Hands a list of mesh parts to the draw list, each placed by its joint. When DrawsWhole allows
 * it, the parts without a material of their own are also merged into one mesh, which goes along
 * with each of them. That mesh is kept between frames, so whatever changes _parts must reset
 * _body.
 */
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
      .Optional("stillShadow", &MeshRenderer::HasStillShadow)
      .Optional("drawsWhole", &MeshRenderer::DrawsWhole);
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
  ClearParts();
  AddPart({std::move(mesh), GetNode(), nullptr});
}

void MeshRenderer::AddPart(Part part) {
  _parts.push_back(std::move(part));
  _body = nullptr;
}

void MeshRenderer::ClearParts() {
  _parts.clear();
  _body = nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Part& part : _parts) {
    // A part whose joint is gone has no place and is left out; one on an inactive joint still
    // counts.
    if (part.Joint) bounds.Include(part.Shape->GetBounds().Transformed(part.Joint->LocalToWorld()));
  }
  return bounds;
}

void MeshRenderer::Submit(DrawList& list) {
  const Mat4* stand = HasStillShadow ? &GetNode()->LocalToWorld() : nullptr;
  const std::shared_ptr<Mesh> body = Body();
  for (int index = 0; index < Count(_parts); ++index) {
    const Part& part = _parts[index];
    if (!part.Joint || !part.Joint->IsActiveInHierarchy()) continue;
    // The index is the part's place in _parts, gaps included, and so matches the number that
    // Body() writes into the vertices.
    list.Add({part.Shape, part.Look ? part.Look : SharedMaterial(), part.Joint->LocalToWorld(),
              ToVector(Tint), CastsShadow, stand, part.Look ? nullptr : body, index});
  }
}

// Null unless it can be drawn whole. Parts with a material of their own stay out of it.
std::shared_ptr<Mesh> MeshRenderer::Body() {
  // These tests come before the kept mesh is returned, because the material and DrawsWhole can
  // change between frames.
  if (!DrawsWhole || Count(_parts) > DrawList::MOST_BODY_PARTS) return nullptr;
  if (SharedMaterial()->Shader != "lit" || SharedMaterial()->Transparent) return nullptr;
  if (_body) return _body;
  MeshData data;
  for (int index = 0; index < Count(_parts); ++index) {
    if (_parts[index].Look) continue;
    const MeshData& part = _parts[index].Shape->Data();
    data.Append(part);
    // Parts are merged unplaced, each in its joint's space, and uv.x says which part a vertex
    // belongs to. If part 1 of three has its own Look, the vertices carry 0 and 2.
    for (Vertex& vertex : std::span(data.Vertices).last(part.Vertices.size())) vertex.Uv.x = index;
  }
  return _body = std::make_shared<Mesh>(std::move(data));
}

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

class Mesh;

// Draws meshes with one material: a single rigid one, or a jointed body with a part on each joint.
class MeshRenderer : public Renderer {
 public:
  struct Part {
    std::shared_ptr<Mesh> Shape;
    Ref<Node> Joint;                 // Where it stands; it hides while this node is inactive.
    std::shared_ptr<Material> Look;  // In place of the renderer's material, when set.
  };

  static void Describe(Fields<MeshRenderer>& fields);

  // One part, on the renderer's own node.
  void SetMesh(std::shared_ptr<Mesh> mesh);
  void AddPart(Part part);
  void ClearParts();
  const std::vector<Part>& Parts() const { return _parts; }

  Bounds WorldBounds() const;
  void Submit(DrawList& list) override;

  Color Tint;  // Multiplies its colours, and costs no draw call of its own.
  bool CastsShadow = true;
  // For a figure that only fidgets: its shadow keeps one pose until its node moves, and so is drawn once.
  bool HasStillShadow = false;
  // Draws all its parts in one call, but shares that call with no other: for a body that is one of a kind.
  bool DrawsWhole = false;

 private:
  std::shared_ptr<Mesh> Body();

  std::vector<Part> _parts;
  std::shared_ptr<Mesh> _body;
};

}  // namespace Engine

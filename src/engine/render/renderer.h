#pragma once

#include <memory>

#include "engine/core.h"

namespace Engine {

class DrawList;
class Material;

// Something that cameras draw while it is enabled and its node's layer is in their mask.
class Renderer : public Component {
 public:
  static void Describe(Fields<Renderer>& fields);

  // Adds what it shows to a camera's list.
  virtual void Submit(DrawList& list) = 0;

  // The material that it draws with, which others may share.
  const std::shared_ptr<Material>& SharedMaterial();
  void SetMaterial(std::shared_ptr<Material> material);
  // A copy of that material for this renderer alone, made on the first call.
  const std::shared_ptr<Material>& OwnMaterial();

 protected:
  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

  // What it draws with until it is given a material.
  virtual std::shared_ptr<Material> DefaultMaterial() const;

 private:
  Asset<Material> _authored;
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace Engine

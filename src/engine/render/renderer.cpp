/*
 * Settles which material a renderer draws with, and keeps it in the list of enabled renderers
 * while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/enabled_list.h"
#include "engine/render/material.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) { fields.Optional("material", &Renderer::_authored); }

// The first call settles on the authored material, or else the default, and later calls return the
// same one.
const std::shared_ptr<Material>& Renderer::SharedMaterial() {
  if (!_material) _material = _authored.Get();
  if (!_material) _material = DefaultMaterial();
  return _material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Setting the current material again must not clear the ownership flag, or OwnMaterial would
  // copy its own copy.
  if (material == _material) return;
  _material = std::move(material);
  _ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
  if (!_ownsMaterial) _material = SharedMaterial()->Copy();
  _ownsMaterial = true;
  return _material;
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const { return Material::Default(); }

void Renderer::OnEnable() { EnabledList<Renderer>::Join(this); }

void Renderer::OnDisable() { EnabledList<Renderer>::Leave(this); }

}  // namespace Engine

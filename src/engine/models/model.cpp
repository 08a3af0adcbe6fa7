/*
 * Turns a model's key and colours into joint nodes and drawable parts. Creation and SetModel both
 * end in Assemble, which fetches the shape, finds or makes the joint nodes, and then hangs each
 * piece on its joint.
 */
#include "engine/models/model.h"

#include "engine/models/model_shape.h"
#include "engine/render/material.h"

namespace Engine {

REGISTER_TYPE(Model);

void Model::Describe(Fields<Model>& fields) {
  fields.Base<MeshRenderer>().Optional("model", &Model::ModelKey).Optional("colors", &Model::Colors);
}

void Model::SetModel(std::string key, TextMap<std::string> colors) {
  ModelKey = std::move(key);
  Colors = std::move(colors);
  Assemble();
}

void Model::Assemble() {
  ClearParts();
  if (ModelKey.empty()) return;
  _shape = Assets::Require<ModelShape>(ModelShape::KeyFor(ModelKey, Colors));

  std::vector<Ref<Node>> joints;
  // A joint's parent must come before it in the list, since this looks only among the nodes
  // gathered so far.
  const auto nodeOf = [&](int index) { return index == ModelShape::ROOT ? GetNode() : joints[index]; };
  for (const ModelShape::Joint& joint : _shape->Joints) {
    const Ref<Node> parent = nodeOf(joint.Parent);
    // A node that exists is reused with all that hangs on it, but its layer, position and turn are
    // set anew.
    Ref<Node> node = parent->Find(joint.Name);
    if (!node) node = Node::Create(joint.Name, parent);
    node->SetLayer(GetNode()->Layer());
    node->SetLocalPosition(joint.Position);
    node->SetLocalEuler(joint.Turn);
    joints.push_back(node);
  }
  for (const ModelShape::Piece& piece : _shape->Pieces) {
    const auto material = piece.MaterialName.empty() ? nullptr : Material::Named(piece.MaterialName);
    AddPart({piece.Geometry, nodeOf(piece.JointIndex), material});
  }
}

}  // namespace Engine

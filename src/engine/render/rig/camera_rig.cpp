/*
 * Moves a camera to the shot of the highest ranked virtual camera in late update. A change of live
 * camera records where the real camera stands and starts a blend from there; each frame then films
 * the live one afresh, so the blend heads for a moving target. Cut makes the next change skip its
 * blend, as does enabling the rig.
 */
#include "engine/render/rig/camera_rig.h"

#include "engine/render/camera.h"

namespace Engine {

REGISTER_TYPE(CameraRig);

void CameraRig::Describe(Fields<CameraRig>& fields) {
  fields.Optional("cameras", &CameraRig::Cameras).Optional("blendSeconds", &CameraRig::BlendSeconds);
}

Ref<VirtualCamera> CameraRig::Live() const {
  const Ref<Node> root = Cameras ? Cameras : GetNode()->Parent();
  if (!root) return nullptr;
  Ref<VirtualCamera> live;
  for (const Ref<VirtualCamera>& camera : root->GetAllInChildren<VirtualCamera>()) {
    if (camera->IsEnabled() && camera->Priority() > 0 && (!live || camera->Outranks(*live))) live = camera;
  }
  return live;
}

void CameraRig::Cut() {
  // Forgetting the shown camera makes the next update count as a change even if the same one is
  // live.
  _shown = nullptr;
  _cutsNext = true;
}

void CameraRig::OnEnable() { Cut(); }

void CameraRig::OnLateUpdate() {
  const Ref<VirtualCamera> live = Live();
  if (!live) {
    _shown = nullptr;
    return;
  }
  if (live != _shown) {
    _shown = live;
    // Starting from the real camera's present state keeps a change in the middle of a blend from
    // jumping.
    _from = {GetNode()->Position(), GetNode()->Rotation(), Get<Camera>()->FieldOfView};
    _blend = std::exchange(_cutsNext, false) ? 1 : 0;
  }
  const float seconds = live->BlendSeconds.value_or(BlendSeconds);
  // With 0.6 seconds, a frame of 0.03 adds 0.05. A time of 0 goes straight to the end and avoids
  // the division.
  _blend = seconds > 0 ? Clamp01(_blend + Time::UnscaledDelta() / seconds) : 1;
  const CameraShot to = live->Film();
  const float t = Evaluate(Ease::InOutSine, _blend);
  Show({Lerp(_from.Position, to.Position, t), Slerp(_from.Rotation, to.Rotation, t),
        Lerp(_from.FieldOfView, to.FieldOfView, t)});
}

void CameraRig::Show(const CameraShot& shot) {
  GetNode()->SetPosition(shot.Position);
  GetNode()->SetRotation(shot.Rotation);
  Get<Camera>()->FieldOfView = shot.FieldOfView;
}

}  // namespace Engine

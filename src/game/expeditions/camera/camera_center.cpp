/*
 * Moves the camera to a marked node when a tutorial stage asks for it by event. The follower puts
 * such a marker on a site's building at run time and takes it off again.
 */
#include "game/expeditions/camera/camera_center.h"

#include "game/expeditions/camera/expedition_camera_controller.h"
#include "game/expeditions/tutorial_gates.h"

namespace Zund {

REGISTER_TYPE(CameraCenter);
REGISTER_TYPE(CameraCenterSiteFollower);

void CameraCenter::Describe(Fields<CameraCenter>& fields) {
  fields.Required("TutorialId", &CameraCenter::TutorialId).Required("Stage", &CameraCenter::Stage);
}

void CameraCenter::OnEnable() { ListenWhileEnabled(OnCenterCamera, &CameraCenter::Center); }

void CameraCenter::Center(const std::string& tutorialId, const std::string& stage) {
  // Every enabled marker hears the event, so both the id and the stage must match.
  if (tutorialId != TutorialId || stage != Stage) return;
  ExpeditionCameraController::Instance->CenterOnUninterrupted(GetNode());
}

void CameraCenterSiteFollower::Describe(Fields<CameraCenterSiteFollower>& fields) {
  fields.Required("TutorialId", &CameraCenterSiteFollower::TutorialId)
      .Required("Stage", &CameraCenterSiteFollower::Stage)
      .Required("Site", &CameraCenterSiteFollower::Site);
}

void CameraCenterSiteFollower::AddCameraCenter(const std::string& siteName, const Ref<Node>& target) {
  // One marker at a time: while one is held, further calls do nothing until ResetFollower lets it
  // go.
  if (siteName != Site || _component || IsTutorialCompleted(TutorialId)) return;
  _component = target->Add<CameraCenter>();
  _component->TutorialId = TutorialId;
  _component->Stage = Stage;
}

void CameraCenterSiteFollower::ResetFollower() {
  // Emptying the field first lets AddCameraCenter place a new marker and makes a repeated reset
  // harmless.
  const Ref<CameraCenter> marker = std::exchange(_component, nullptr);
  if (!marker) return;
  // Its building may stand at another site before the frame is over.
  marker->SetEnabled(false);
  marker->Remove();
}

}  // namespace Zund

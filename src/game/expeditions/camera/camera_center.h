#pragma once

#include "game/game.h"

namespace Zund {

// Marks the place that one stage of a tutorial centres the camera on.
class CameraCenter final : public Component {
 public:
  static void Describe(Fields<CameraCenter>& fields);

  // Raised by the stage, with its tutorial's id and its own name.
  static inline Event<std::string, std::string> OnCenterCamera;

  void Center(const std::string& tutorialId, const std::string& stage);

  std::string TutorialId;
  std::string Stage;

 private:
  void OnEnable() override;
};

// On the site overlay's template: puts a CameraCenter on the building of one site, until its tutorial is
// done.
class CameraCenterSiteFollower final : public Component {
 public:
  static void Describe(Fields<CameraCenterSiteFollower>& fields);

  void AddCameraCenter(const std::string& siteName, const Ref<Node>& target);
  void ResetFollower();

  std::string TutorialId;
  std::string Stage;
  std::string Site;

 private:
  Ref<CameraCenter> _component;
};

}  // namespace Zund

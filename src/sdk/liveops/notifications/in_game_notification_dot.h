#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Shows a node while its id is raised with the InGameNotificationManager.
class InGameNotificationDot : public Component {
 public:
  static void Describe(Fields<InGameNotificationDot>& fields);

  virtual void CheckIfShouldShowNotification();

  // A dot with an empty id never shows.
  std::string NotificationId;
  Ref<Node> Notif;

 protected:
  void OnCreate() override;
  void OnEnable() override;

  // As the manager announces changes
  virtual void CheckShowNotification(const std::string& id);
  virtual void CheckHideNotification(const std::string& id);
  virtual void ShowNotification() { Notif->SetActive(true); }
  virtual void HideNotification() { Notif->SetActive(false); }

  // As the dot looks its id up
  virtual void EnableNotification() { Notif->SetActive(true); }
  virtual void DisableNotification() { Notif->SetActive(false); }
};

}  // namespace KolbrinSdk

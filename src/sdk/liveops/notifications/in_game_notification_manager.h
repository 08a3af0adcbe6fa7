#pragma once

#include "sdk/core/loading/loadable.h"

namespace KolbrinSdk {

// Counts, by id, the reasons for drawing the player's eye to something. Nothing of it is saved.
class InGameNotificationManager : public LoadableSingleton<InGameNotificationManager> {
 public:
  // On every raise of an id, and when its last raise is cleared.
  static inline Event<std::string> OnShowNotification;
  static inline Event<std::string> OnHideNotification;

  void StartLoading() override;

  virtual void ShowNotification(const std::string& id);
  // Takes back one raise; false when there is none.
  virtual bool ClearNotification(const std::string& id);
  virtual bool HasActiveNotification(const std::string& id) const {
    return _activeNotifications.contains(id);
  }

 protected:
  virtual void CheckInitialNotifications() {}

 private:
  std::unordered_map<std::string, int> _activeNotifications;
};

}  // namespace KolbrinSdk

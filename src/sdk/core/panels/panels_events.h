#pragma once

#include "sdk/core/panels/panel_game_object.h"
#include "sdk/core/panels/panel_model.h"

namespace KolbrinSdk {

// Opens and closes screens by name. Each request names a panel manager's id, and only that manager acts:
//   PanelsEvents::Show<GearDialog>(*this, "GearDialog", PanelBehavior::KeepActive,
//                                  [this](GearDialog& dialog) { dialog.Populate(_runner); });
//   PanelsEvents::Back(0);
// A request may be served frames later, so its actions capture by value.
class PanelsEvents {
 public:
  // Requests
  // `preAction` runs just before the panel starts showing and `postAction` once it is fully shown. Neither
  // runs when the panel is on top already. Guard those that capture an object.
  static void ShowPanel(const std::string& panelName, PanelBehavior previousPanelBehavior,
                        PanelAction preAction = {}, PanelAction postAction = {}, int pmId = 0);
  // The same with a pre-action that gets the panel's Dialog component, and is skipped once `caller` is gone.
  template <class Dialog, std::invocable<Dialog&> Populate>
  static void Show(Owner& caller, const std::string& panelName, PanelBehavior previousPanelBehavior,
                   Populate populate, int pmId = 0) {
    const auto preAction = [populate](Ref<PanelGameObject> panel) { populate(*panel->Get<Dialog>()); };
    ShowPanel(panelName, previousPanelBehavior, caller.Guard(preAction), {}, pmId);
  }
  // For a `populate` that captures only values.
  template <class Dialog, std::invocable<Dialog&> Populate>
  static void Show(const std::string& panelName, PanelBehavior previousPanelBehavior, Populate populate,
                   int pmId = 0) {
    Show<Dialog>(LaunchOwner(), panelName, previousPanelBehavior, std::move(populate), pmId);
  }
  // For a panel that the manager's list need not hold. If it does, the listed configuration counts.
  static void ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                           PanelAction preAction, PanelAction postAction, int pmId);
  // Closes the top panel. Dropped while that manager is hiding one.
  static void Back(int pmId) { OnBack.Raise(pmId); }

  static void ShowPanelSystemManager(int psmId) { OnShowPanelSystemManager.Raise(psmId); }
  static void HidePanelSystemManager(int pmId) { OnHidePanelSystemManager.Raise(pmId); }
  static void ShowOverlay(int pmId, float duration) { OnShowOverlay.Raise(pmId, duration); }
  static void HideOverlay(int pmId, float duration) { OnHideOverlay.Raise(pmId, duration); }

  // What the managers announce, with the panel and their id
  static inline Event<PanelModel, int> OnPanelStartShowing;
  static inline Event<PanelModel, int> OnPanelShown;
  static inline Event<PanelModel, int> OnPanelStartHiding;
  static inline Event<PanelModel, int> OnPanelHidden;
  // Back has closed a manager's last panel, and none was queued.
  static inline Event<> OnPanelStackIsEmpty;

  static void PanelStartShowing(const PanelModel& panel, int pmId) { OnPanelStartShowing.Raise(panel, pmId); }
  static void PanelShown(const PanelModel& panel, int pmId) { OnPanelShown.Raise(panel, pmId); }
  static void PanelStartHiding(const PanelModel& panel, int pmId) { OnPanelStartHiding.Raise(panel, pmId); }
  static void PanelHidden(const PanelModel& panel, int pmId) { OnPanelHidden.Raise(panel, pmId); }
  static void PanelStackIsEmpty() { OnPanelStackIsEmpty.Raise(); }

  // The requests as the managers hear them
  static inline Event<std::string, PanelBehavior, PanelAction, PanelAction, int> OnShowPanel;
  static inline Event<PanelConfigModel, PanelBehavior, PanelAction, PanelAction, int> OnShowNewPanel;
  static inline Event<int> OnBack;
  static inline Event<int> OnShowPanelSystemManager;
  static inline Event<int> OnHidePanelSystemManager;
  static inline Event<int, float> OnShowOverlay;
  static inline Event<int, float> OnHideOverlay;
};

}  // namespace KolbrinSdk

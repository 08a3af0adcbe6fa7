#pragma once

#include "sdk/core/panels/panel_model.h"

namespace KolbrinSdk {

class ObjectPool;
class Overlay;

// Serves the requests of PanelsEvents that name its id. It takes each panel from its pool at first use, keeps
// it as a child, and keeps a stack of those that are open.
//
// The back key goes to the manager whose open panel is drawn in front of all others, and is answered by
// its top panel: a BackKeyTaker on the panel's root takes it, or else one of its BackButtons is pressed, or
// else the panel closes if its configuration accepts the key. A manager whose top panel passes the key, and
// does not answer it, is passed over as if it had none open. With no panel open anywhere, manager 0 raises
// OnAttemptToExit. Managers that do not use the back button are passed over. A screen that is no panel and is
// drawn over all of them, such as the comic that holds a new player's launch, or a button that a tutorial's
// stage lifts over its veil, comes before them all and before any hold while it wants the key: it is a
// BackKeyTaker added with AddBackKeyScreen, and answers the key itself.
//
// Show requests are served one after another, and wait for a Back that is under way. A panel joins the stack
// once it is fully shown; until then, and while it hides, its controls ignore the player. A panel that Back
// closes, and its veil, let touches through while they fade out, to what they uncover; a Back asked for
// meanwhile, by a control uncovered so, closes the next panel once this one is gone. One asked for in the
// frame in which the closing began is the same tap or call twice, and is dropped.
class PanelsManager final : public Component {
 public:
  static void Describe(Fields<PanelsManager>& fields);

  // The back key was pressed with no panel left on manager 0.
  static inline Event<> OnAttemptToExit;

  enum class BackKeyAnswer { Nothing, Exits, Closes, PressesButton, Taken };
  struct BackKeyRoute {
    // Null when no manager hears the key.
    Ref<PanelsManager> Manager;
    // The top panel that answers; empty with none.
    std::string PanelName;
    BackKeyAnswer Answer = BackKeyAnswer::Nothing;
    // The screen that takes the key in place of any panel; its node's name is the panel's name.
    Ref<Component> Screen;
    // A hold is on.
    bool Held = false;
  };
  // What the back key would do at this moment.
  static BackKeyRoute RouteBackKey();
  // While any hold is on, the back key does nothing, as behind a screen that covers every panel, unless a
  // screen added with AddBackKeyScreen wants it.
  static void HoldBackKey(bool hold);
  // The screen must be a BackKeyTaker. The one added last comes first.
  static void AddBackKeyScreen(Component& screen);
  static void RemoveBackKeyScreen(Component& screen);
  // For a screen's update: true in the frame in which the key is pressed and goes to it, and then taken.
  static bool TakeBackKeyFor(const Component& screen);

  // The top of the stack; null when it is empty.
  std::shared_ptr<PanelModel> GetActivePanel() const;
  // The stack holds a panel beneath its top, such as the screen that a popup was opened over.
  bool IsOverAnother() const { return _panelStack.size() > 1; }
  bool IsSamePanel(const std::string& panelName) const;

  // The handlers of the requests
  void ShowOrInstantiate(const std::string& panelName, PanelBehavior previousPanelBehavior,
                         const PanelAction& preAction, const PanelAction& postAction, int pmId);
  void ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                    const PanelAction& preAction, const PanelAction& postAction, int pmId);
  void Back(int pm);
  void ShowOverlay(int pmId, float duration);
  void HideOverlay(int pmId, float duration);
  void ShowPanelController(int pmId);
  void HidePanelController(int pmId);

  int ID = 0;
  bool UseOverlay = false;
  float OverlayAlpha = 0.5f;
  bool OverlayWithAnimation = false;
  std::vector<PanelConfigModel> Panels;
  // A manager inside a template is given its pool by code.
  Ref<ObjectPool> UIPool;
  bool UseExitPanel = true;
  bool UseBackButton = true;

 private:
  using Panel = std::shared_ptr<PanelModel>;
  struct QueuedPanel {
    std::string PanelName;
    PanelBehavior Behavior = PanelBehavior::KeepInStack;
    PanelAction PreAction;
    PanelAction PostAction;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  Panel OpenTop() const;
  void AnswerBackKey();
  void Submit(QueuedPanel request);
  Routine ServeRequests();
  Routine Serve(QueuedPanel request);
  RoutineOf<Panel> InstantiatePanel(std::string panelName);
  Routine TreatPrevious(PanelBehavior behavior, Panel nextPanel);
  Routine BackCoroutine();
  Routine BackOnceClosed();
  Routine Show(Panel panel);
  // `uncovers`: what lies beneath is what the player touches next, so the panel lets touches through.
  Routine Hide(Panel panel, Panel nextPanel, bool uncovers = false);
  const PanelConfigModel* FindConfig(const std::string& panelName) const;

  Ref<Overlay> GetOverlay();
  void OverlayIn(const PanelGameObject& panel);
  void OverlayOut(const PanelGameObject& panel, bool uncovers);

  std::vector<Panel> _panels;
  // Bottom first.
  std::vector<Panel> _panelStack;
  // Queue requests that wait for the stack to empty.
  std::deque<QueuedPanel> _panelsQueued;
  // Requests that wait for their turn.
  std::deque<QueuedPanel> _requests;
  bool _isServing = false;
  int _hidesRunning = 0;
  int _backsRunning = 0;
  int64_t _backStartFrame = -1;
  Ref<Overlay> _overlay;
};

}  // namespace KolbrinSdk

/*
 * Shows and hides panels one request at a time and decides who answers the back key. Show requests
 * enter _requests through Submit, and one ServeRequests routine makes the panel if needed, hides
 * the previous one, shows the new one and pushes it on _panelStack. Back runs in a routine of its
 * own, so the two keep apart through _hidesRunning and _backsRunning. _panels holds the panels
 * made so far, _panelsQueued the requests that wait for an empty stack. The managers share one
 * BackKey state, from which the route of a press is worked out.
 */
#include "sdk/core/panels/panels_manager.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/panels/overlay.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {
namespace {

constexpr int MAIN_MANAGER_ID = 0;
constexpr int INTERFACE_LAYER = 5;

// Counts a routine for as long as it runs, however it ends.
class Running {
 public:
  // The count is a member of the manager, so it is counted down only while the reference still
  // holds one.
  Running(Ref<PanelsManager> manager, int& count) : _manager(std::move(manager)), _count(count) { ++_count; }
  // A copy would count down a second time.
  Running(const Running&) = delete;
  ~Running() { End(); }

  // May be called early: the exchange empties the reference, so the destructor then does nothing.
  void End() {
    if (std::exchange(_manager, nullptr)) --_count;
  }

 private:
  Ref<PanelsManager> _manager;
  int& _count;
};

void SetTakesTaps(const PanelModel& panel, bool takes) {
  // The CanvasGroup is added at first use, so a panel's template needs none.
  if (panel.PanelGO) panel.PanelGO->GetNode()->GetOrAdd<CanvasGroup>()->SetInteractable(takes);
}

void SetBlocksTouches(const PanelModel& panel, bool blocks) {
  if (panel.PanelGO) panel.PanelGO->GetNode()->GetOrAdd<CanvasGroup>()->SetBlocksTouches(blocks);
}

bool IsMissing(const PanelModel& panel) {
  if (panel.PanelGO) return false;
  LogHelper::LogError("PanelsManager :: PanelGameObject is missing in panel: " + panel.Config.PanelName);
  return true;
}

void Track(const PanelModel& panel, const char* action) {
  if (!panel.Config.SendAnalyticsEvent) return;
  AnalyticsManager::TrackUIInteractionEvent(action, KolbrinSceneManager::GetActiveScene(),
                                            panel.Config.PanelName, "Panel");
}

struct BackKey {
  // The managers that are enabled, in the order in which they were.
  std::vector<Ref<PanelsManager>> Managers;
  // Searched from the back, so the screen added last is asked first.
  std::vector<Ref<Component>> Screens;
  // A count and not a flag: with two holders, both must let go before the managers get the key
  // again.
  int Holds = 0;
};

// Sibling indices from the top of the scene down to the node.
std::vector<int> TreePlace(Node& node) {
  // The walk goes upwards, so the reversal puts the root's index first and places compare from the
  // top: {0, 2, 1} comes after {0, 1, 5}, and also after its own parent {0, 2}.
  std::vector<int> place;
  for (Ref<Node> at = &node; at; at = at->Parent()) place.push_back(at->SiblingIndex());
  std::ranges::reverse(place);
  return place;
}

// Later in depth-first order, which is the order of drawing.
bool DrawnAfter(Node& node, Node& other) { return TreePlace(node) > TreePlace(other); }

// The first enabled taker on the panel's node. A disabled one is passed over, so it cannot hold on
// to the key.
BackKeyTaker* TakerOf(const PanelGameObject& panel) {
  for (const Ref<Component>& component : panel.GetNode()->GetAll<Component>()) {
    if (auto* taker = dynamic_cast<BackKeyTaker*>(component.Get()); taker && component->IsEnabled())
      return taker;
  }
  return nullptr;
}

Ref<Button> ShownBackButton(const PanelGameObject& panel) {
  for (const Ref<Button>& button : panel.BackButtons) {
    if (button && button->GetNode()->IsActiveInHierarchy()) return button;
  }
  return nullptr;
}

// The order is a taker that wants the key, then the back buttons, then closing. A panel that lists
// back buttons does not get as far as closing, even with AcceptHardwareBack on. PanelGO must be
// set.
PanelsManager::BackKeyAnswer AnswerOf(const PanelModel& top) {
  using enum PanelsManager::BackKeyAnswer;
  if (const BackKeyTaker* taker = TakerOf(*top.PanelGO); taker && taker->WantsBackKey()) return Taken;
  if (!top.PanelGO->BackButtons.empty()) {
    const Ref<Button> button = ShownBackButton(*top.PanelGO);
    // A shown button that accepts no input gives Nothing; the next one in the list is not tried.
    return button && button->AcceptsInput() ? PressesButton : Nothing;
  }
  return top.Config.AcceptHardwareBack ? Closes : Nothing;
}

void ApplySizeLimits(const PanelGameObject& panel) {
  Node& node = *panel.GetNode();
  // With a MaxWidth of 900, a node 1200 wide gets a preferred width of 900, and one of 800 is left
  // as it is.
  if (panel.MaxWidth != 0 && node.Size().x > panel.MaxWidth) {
    node.GetOrAdd<LayoutElement>()->SetPreferredWidth(panel.MaxWidth);
    node.GetOrAdd<SizeFitter>()->SetHorizontalFit(FitMode::Preferred);
  }
  if (panel.MaxHeight != 0 && node.Size().y > panel.MaxHeight) {
    node.GetOrAdd<LayoutElement>()->SetPreferredHeight(panel.MaxHeight);
    node.GetOrAdd<SizeFitter>()->SetVerticalFit(FitMode::Preferred);
  }
}

}  // namespace

REGISTER_TYPE(PanelsManager);

void PanelsManager::Describe(Fields<PanelsManager>& fields) {
  fields.Optional("ID", &PanelsManager::ID)
      .Optional("UseOverlay", &PanelsManager::UseOverlay)
      .Optional("OverlayAlpha", &PanelsManager::OverlayAlpha)
      .Optional("OverlayWithAnimation", &PanelsManager::OverlayWithAnimation)
      .Optional("Panels", &PanelsManager::Panels)
      .Optional("UIPool", &PanelsManager::UIPool)
      .Optional("UseExitPanel", &PanelsManager::UseExitPanel)
      .Optional("UseBackButton", &PanelsManager::UseBackButton);
}

void PanelsManager::OnCreate() {
  // These two are heard while the manager is disabled as well, or a hidden manager could not be
  // shown again.
  Listen(PanelsEvents::OnShowPanelSystemManager, &PanelsManager::ShowPanelController);
  Listen(PanelsEvents::OnHidePanelSystemManager, &PanelsManager::HidePanelController);
}

void PanelsManager::OnEnable() {
  LaunchState<BackKey>().Managers.emplace_back(this);
  ListenWhileEnabled(PanelsEvents::OnShowPanel, &PanelsManager::ShowOrInstantiate);
  ListenWhileEnabled(PanelsEvents::OnShowNewPanel, &PanelsManager::ShowNewPanel);
  ListenWhileEnabled(PanelsEvents::OnBack, &PanelsManager::Back);
  ListenWhileEnabled(PanelsEvents::OnShowOverlay, &PanelsManager::ShowOverlay);
  ListenWhileEnabled(PanelsEvents::OnHideOverlay, &PanelsManager::HideOverlay);
}

void PanelsManager::OnDisable() {
  std::erase(LaunchState<BackKey>().Managers, Ref<PanelsManager>(this));
  StopAllRoutines();
  // The routine that served these has been stopped. Were _isServing left true, Submit would start
  // no new one after the next enabling.
  _requests.clear();
  _isServing = false;
  // A panel caught on its way in or out would otherwise stay in view, with no Back to close it.
  for (const Panel& panel : _panels) {
    SetTakesTaps(*panel, true);
    SetBlocksTouches(*panel, true);
    if (panel->PanelGO && !Contains(_panelStack, panel)) panel->PanelGO->SetActive(false);
  }
  // Panels left on the stack keep their veil. Without them it goes, with a duration of 0.
  if (_overlay && _panelStack.empty()) _overlay->OverlayOut(0, true);
}

void PanelsManager::OnUpdate() {
  // While a panel comes or goes, the one beneath has not taken the screen yet.
  const bool busy = _isServing || _hidesRunning > 0 || _backsRunning > 0;
  // The route names at most one manager, so with several enabled one press is answered once.
  if (!Input::BackPressed() || busy || RouteBackKey().Manager != this) return;
  Input::TakeBack();
  AnswerBackKey();
}

// Calls must come in pairs, since each false takes one off with no lower limit.
void PanelsManager::HoldBackKey(bool hold) { LaunchState<BackKey>().Holds += hold ? 1 : -1; }

// The top of the stack if it is really in view, else null. A result that is not null has its
// PanelGO set, so callers use that without a check.
PanelsManager::Panel PanelsManager::OpenTop() const {
  const Panel top = GetActivePanel();
  return top && top->PanelGO && top->PanelGO->IsActiveInHierarchy() ? top : nullptr;
}

void PanelsManager::AddBackKeyScreen(Component& screen) {
  LaunchState<BackKey>().Screens.emplace_back(&screen);
}

void PanelsManager::RemoveBackKeyScreen(Component& screen) {
  std::erase(LaunchState<BackKey>().Screens, Ref<Component>(&screen));
}

// For a screen to ask about itself. When it gets true, the press is used up and the screen must do
// the answering, since TakeBackKey is not called here.
bool PanelsManager::TakeBackKeyFor(const Component& screen) {
  if (!Input::BackPressed() || RouteBackKey().Screen.Get() != &screen) return false;
  Input::TakeBack();
  return true;
}

// Reads the state without changing it, so OnUpdate, TakeBackKeyFor and AnswerBackKey can each ask
// and come to the same answer. Screens go first, then a hold, then the open panel drawn last, then
// the main manager.
PanelsManager::BackKeyRoute PanelsManager::RouteBackKey() {
  const BackKey& key = LaunchState<BackKey>();
  // A screen is drawn in front of whatever holds the key.
  for (const Ref<Component>& screen : std::views::reverse(key.Screens)) {
    if (!screen || !screen->IsEnabled()) continue;
    if (const auto* taker = dynamic_cast<const BackKeyTaker*>(screen.Get()); taker && taker->WantsBackKey())
      return {.PanelName = screen->NodeName(), .Answer = BackKeyAnswer::Taken, .Screen = screen};
  }
  // A hold stops the managers but not the screens, which have been asked above.
  if (key.Holds > 0) return {.Held = true};
  Ref<PanelsManager> front;
  Ref<PanelsManager> main;
  for (const Ref<PanelsManager>& manager : key.Managers) {
    if (!manager || !manager->UseBackButton) continue;
    // Remembered even without an open panel, since it answers when no panel does. If two share the
    // id, the one enabled first counts.
    if (manager->ID == MAIN_MANAGER_ID && !main) main = manager;
    const Panel top = manager->OpenTop();
    // PassesBackKey counts only when the panel would answer Nothing. With AcceptHardwareBack on
    // and no back buttons it answers Closes, so it still competes for the front.
    if (!top || (top->PanelGO->PassesBackKey && AnswerOf(*top) == BackKeyAnswer::Nothing)) continue;
    if (!front || DrawnAfter(*manager->GetNode(), *front->GetNode())) front = manager;
  }
  // Without a main manager the route names none, so the press is not taken. With one, it takes the
  // press even when the answer is Nothing.
  if (!front) return {main, "", main && main->UseExitPanel ? BackKeyAnswer::Exits : BackKeyAnswer::Nothing};

  const Panel top = front->OpenTop();
  return {front, top->Config.PanelName, AnswerOf(*top)};
}

// Runs when the route has named this manager. The answers that use the top panel come from its own
// OpenTop, so top is not null in those cases.
void PanelsManager::AnswerBackKey() {
  const Panel top = OpenTop();
  switch (RouteBackKey().Answer) {
    case BackKeyAnswer::Taken:
      TakerOf(*top->PanelGO)->TakeBackKey();
      break;
    case BackKeyAnswer::PressesButton:
      ShownBackButton(*top->PanelGO)->Click();
      break;
    case BackKeyAnswer::Closes:
      Back(ID);
      break;
    case BackKeyAnswer::Exits:
    case BackKeyAnswer::Nothing:
      break;
  }
  // Closing the last panel also counts as an attempt to leave.
  if (ID == MAIN_MANAGER_ID && UseExitPanel && _panelStack.empty()) OnAttemptToExit.Raise();
}

std::shared_ptr<PanelModel> PanelsManager::GetActivePanel() const {
  return _panelStack.empty() ? nullptr : _panelStack.back();
}

bool PanelsManager::IsSamePanel(const std::string& panelName) const {
  return !_panelStack.empty() && _panelStack.back()->Config.PanelName == panelName;
}

// The pointer leads into Panels and holds only until that list changes.
const PanelConfigModel* PanelsManager::FindConfig(const std::string& panelName) const {
  const auto found = std::ranges::find(Panels, panelName, &PanelConfigModel::PanelName);
  return found == Panels.end() ? nullptr : &*found;
}

void PanelsManager::ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                                 const PanelAction& preAction, const PanelAction& postAction, int pmId) {
  if (pmId != ID) return;
  // Once added, the panel can also be asked for by name through ShowPanel.
  if (!FindConfig(panel.PanelName)) Panels.push_back(panel);
  ShowOrInstantiate(panel.PanelName, previousPanelBehavior, preAction, postAction, pmId);
}

void PanelsManager::ShowOrInstantiate(const std::string& panelName, PanelBehavior previousPanelBehavior,
                                      const PanelAction& preAction, const PanelAction& postAction, int pmId) {
  if (pmId != ID || IsSamePanel(panelName)) return;
  Submit({panelName, previousPanelBehavior, preAction, postAction});
}

void PanelsManager::Submit(QueuedPanel request) {
  _requests.push_back(std::move(request));
  // The exchange sets the flag and tells whether a routine was running already. So one routine
  // serves at a time, and requests are taken in the order they came.
  if (!std::exchange(_isServing, true)) Start(ServeRequests());
}

Routine PanelsManager::ServeRequests() {
  while (!_requests.empty()) {
    // Taken out before it is served, since new requests may join the list during the wait.
    const QueuedPanel request = std::move(_requests.front());
    _requests.pop_front();
    // A request that throws is logged and the next one follows. Otherwise the loop would end with
    // _isServing still true, and later requests would stay unserved.
    try {
      co_await Serve(request);
    } catch (...) {
      Log::CurrentException();
    }
  }
  _isServing = false;
}

Routine PanelsManager::Serve(QueuedPanel request) {
  // A Back ends by bringing the panel beneath to the front, where it would cover this one.
  const auto noBackRunning = [this] { return _backsRunning == 0; };
  co_await Until(noBackRunning);
  // Tested again, since the stack may have changed since the request was made.
  if (IsSamePanel(request.PanelName)) co_return;

  Panel panel =
      FirstWhere(_panels, [&](const Panel& made) { return made->Config.PanelName == request.PanelName; });
  // A panel made before does not wait. The stored request becomes KeepInStack, because as Queue it
  // would go back in line if the stack had filled again before its turn.
  if (!panel && request.Behavior == PanelBehavior::Queue && !_panelStack.empty()) {
    request.Behavior = PanelBehavior::KeepInStack;
    _panelsQueued.push_back(std::move(request));
    co_return;
  }
  if (!panel) panel = co_await InstantiatePanel(request.PanelName);
  if (!panel) {
    LogHelper::LogError(fmt::format(
        "PanelsManager :: The panel you want to instanciate ({}) couldn't be instantiated or doesn't exist",
        request.PanelName));
    co_return;
  }

  // Asked a second time, since a Back may have started while the panel was being made.
  co_await Until(noBackRunning);
  co_await TreatPrevious(request.Behavior, panel);
  // A Back during the waits may have brought this very panel to the top. If it is in view there,
  // it is not shown again and neither action runs.
  if (GetActivePanel() == panel && panel->PanelGO && panel->PanelGO->IsActiveInHierarchy()) co_return;

  // The previous panel is gone by now, so this one is shown even if it could not be filled.
  Log::Catching([&] { Call(request.PreAction, panel->PanelGO); });
  // Taps are off until the panel is fully shown, so a button cannot be pressed halfway in.
  SetTakesTaps(*panel, false);
  co_await Show(panel);
  // Pushed after the showing, so until then GetActivePanel still gives the previous panel. One
  // that is already on top is not pushed twice.
  if (GetActivePanel() != panel) _panelStack.push_back(panel);
  SetTakesTaps(*panel, true);
  Call(request.PostAction, panel->PanelGO);
}

RoutineOf<PanelsManager::Panel> PanelsManager::InstantiatePanel(std::string panelName) {
  const PanelConfigModel* config = FindConfig(panelName);
  if (!config) co_return nullptr;
  // The configuration is copied before the wait below, as ShowNewPanel may add to Panels meanwhile
  // and move what config points to.
  const Panel panel = std::make_shared<PanelModel>(PanelModel{*config, nullptr});

  LogHelper::LogSdk("PanelSystemManager :: calling : " + panelName);
  const Ref<Node> node = co_await UIPool->GetObjectForTypeAsync(panelName, GetNode());
  if (!node) co_return nullptr;

  node->SetLocalScale(1);
  node->SetLocalRotation(NO_ROTATION);
  node->SetLocalPosition(panel->Config.Position);
  node->SetAnchoredPosition(Vec2(panel->Config.Position));
  panel->PanelGO = node->Get<PanelGameObject>();
  // A node without the component still yields a panel, which is why the helpers test PanelGO.
  if (panel->PanelGO) ApplySizeLimits(*panel->PanelGO);
  // Kept so that the next request for this name finds it in Serve and leaves the pool alone.
  _panels.push_back(panel);
  co_return panel;
}

Routine PanelsManager::TreatPrevious(PanelBehavior behavior, Panel nextPanel) {
  const Panel previous = GetActivePanel();
  // Queue gets this far when the panel was made before or the stack was empty, and then leaves the
  // previous panel in view.
  if (!previous || behavior == PanelBehavior::KeepActive || behavior == PanelBehavior::Queue) co_return;

  // KeepInStack matches neither this nor the next case: the previous panel is hidden below but
  // keeps its place for Back.
  if (behavior == PanelBehavior::RemoveFromStack) _panelStack.pop_back();
  if (behavior == PanelBehavior::ClearStack) {
    // Goes over a copy, since each Hide waits and the stack may change meanwhile. The top panel is
    // left for the last Hide, which is told what comes next.
    for (const Panel& stacked : std::vector(_panelStack)) {
      if (stacked != previous) co_await Hide(stacked, nullptr);
    }
    _panelStack.clear();
  }
  co_await Hide(previous, nextPanel);
}

// With no hide running it closes the top at once, even while an earlier Back is still showing the
// panel beneath. During a Back's hide, a call in a later frame waits its turn and one in the same
// frame is dropped. A call while a show request hides a panel is dropped too.
void PanelsManager::Back(int pm) {
  if (pm != ID || _panelStack.empty()) return;
  if (_hidesRunning == 0) {
    Start(BackCoroutine());
  } else if (_backsRunning > 0 && _backStartFrame != Time::Frame()) {
    Start(BackOnceClosed());
  }
}

Routine PanelsManager::BackOnceClosed() {
  co_await Until([this] { return _hidesRunning == 0 && _backsRunning == 0; });
  // Goes through Back again for its checks, since the stack may be empty after the wait.
  Back(ID);
}

Routine PanelsManager::BackCoroutine() {
  Running back(this, _backsRunning);
  _backStartFrame = Time::Frame();
  const Panel closing = _panelStack.back();
  // Popped before the hide, so that GetActivePanel gives the panel beneath and OverlayOut no
  // longer counts the closing one.
  _panelStack.pop_back();
  const Panel beneath = GetActivePanel();

  co_await Hide(closing, beneath, true);
  if (beneath) {
    co_await Show(beneath);
    co_return;
  }
  // Ended ahead of the routine, so that listeners to the empty stack and the request submitted
  // below find no Back running.
  back.End();
  if (_panelsQueued.empty()) {
    PanelsEvents::PanelStackIsEmpty();
    co_return;
  }
  // One waiting request is served for each time the stack empties; the next waits until it is
  // empty again.
  QueuedPanel queued = std::move(_panelsQueued.front());
  _panelsQueued.pop_front();
  Submit(std::move(queued));
}

Routine PanelsManager::Show(Panel panel) {
  if (IsMissing(*panel)) {
    co_await NextFrame();
    co_return;
  }
  const Ref<PanelGameObject> view = panel->PanelGO;
  // The veil moves to the last place first and the panel goes behind it in the order, so the panel
  // is drawn in front. The other way round, the veil would cover it.
  if (panel->Config.UseOverlay) OverlayIn(*view);
  PanelsEvents::PanelStartShowing(*panel, ID);
  view->GetNode()->SetAsLastSibling();
  // Active before StartShowing, which may play an animation on this node.
  view->SetActive(true);
  const float seconds = view->StartShowing();
  Track(*panel, "Show");

  if (panel->Config.WaitForPanelAnimations) co_await RealSeconds(seconds);
  // The panel may have been destroyed during the wait, so the reference is tested again.
  if (view) view->CompleteShowing();
  PanelsEvents::PanelShown(*panel, ID);
}

Routine PanelsManager::Hide(Panel panel, Panel nextPanel, bool uncovers) {
  if (IsMissing(*panel)) {
    co_await NextFrame();
    co_return;
  }
  const Running hide(this, _hidesRunning);
  const Ref<PanelGameObject> view = panel->PanelGO;
  SetTakesTaps(*panel, false);
  // When the panel beneath is being uncovered, touches already reach it through the closing one.
  // When another panel follows, the closing one goes on blocking them.
  SetBlocksTouches(*panel, !uncovers);
  PanelsEvents::PanelStartHiding(*panel, ID);
  const float seconds = view->StartHiding();
  // A next panel that uses the veil too keeps it up, so it does not fade out and in between the
  // two.
  if (panel->Config.UseOverlay && !(nextPanel && nextPanel->Config.UseOverlay)) OverlayOut(*view, uncovers);
  Track(*panel, "Hide");

  if (panel->Config.WaitForPanelAnimations) co_await RealSeconds(seconds);
  if (view) {
    view->CompleteHiding();
    view->SetActive(false);
  }
  // The panel is kept and shown again later, so both settings go back to normal.
  SetTakesTaps(*panel, true);
  SetBlocksTouches(*panel, true);
  PanelsEvents::PanelHidden(*panel, ID);
}

// Made at first use, since a panel may be asked for before the manager has started.
Ref<Overlay> PanelsManager::GetOverlay() {
  // Stays null without UseOverlay, so callers test the result before they use _overlay.
  if (_overlay || !UseOverlay) return _overlay;
  const Ref<Node> node = Node::Create("OVERLAY", GetNode());
  node->SetLayer(INTERFACE_LAYER);
  _overlay = node->Add<Overlay>();
  _overlay->Setup(OverlayAlpha, OverlayWithAnimation);
  return _overlay;
}

void PanelsManager::OverlayIn(const PanelGameObject& panel) {
  if (!GetOverlay()) return;
  // True stands for unscaled time, in step with the RealSeconds that the panel waits, so the veil
  // also fades while the time scale is 0.
  _overlay->OverlayIn(panel.InDuration, true);
  _overlay->GetNode()->SetAsLastSibling();
}

void PanelsManager::OverlayOut(const PanelGameObject& panel, bool uncovers) {
  if (!GetOverlay()) return;
  const auto usesOverlay = [](const Panel& stacked) {
    return stacked->PanelGO && stacked->Config.UseOverlay;
  };
  // With fewer than two stacked panels that use the veil it fades out. With two or more it stays
  // up and moves one place back among its siblings, such as from 3 to 2.
  if (std::ranges::count_if(_panelStack, usesOverlay) < 2) {
    _overlay->OverlayOut(panel.OutDuration, true);
    if (uncovers) _overlay->LetTouchesThrough();
    return;
  }
  _overlay->GetNode()->SetSiblingIndex(_overlay->GetNode()->SiblingIndex() - 1);
}

void PanelsManager::ShowOverlay(int pmId, float duration) {
  // Works on the same veil as the panels do, without a look at the stack.
  if (pmId == ID && GetOverlay()) _overlay->OverlayIn(duration, true);
}

void PanelsManager::HideOverlay(int pmId, float duration) {
  if (pmId == ID && GetOverlay()) _overlay->OverlayOut(duration, true);
}

void PanelsManager::ShowPanelController(int pmId) {
  if (pmId == ID) SetActive(true);
}

void PanelsManager::HidePanelController(int pmId) {
  // Disabling ends the running routines and drops the requests, but _panelStack is kept, so its
  // panels are there when the manager is shown again.
  if (pmId == ID) SetActive(false);
}

}  // namespace KolbrinSdk

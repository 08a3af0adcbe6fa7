/*
 * Shows rewards one presentation at a time. The public functions choose by the content of a grant
 * between a chest, a crafting, a runner's reveal and a flight to a counter, and hand the start of
 * it to Present, which queues it. Each route leads through CheckDialog, which may play a dialog,
 * to DialogEnded, which calls the caller back and begins the next in line. A route that did not
 * get there would hold up all that wait behind it.
 */
#include "game/progression/rewards/rewards_helper.h"

#include <deque>

#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/screen/expedition_dialog.h"
#include "game/progression/dialogs/dialog_segment.h"
#include "game/progression/dialogs/dialog_transaction.h"
#include "game/progression/rewards/artifact_crafting_animation.h"
#include "game/progression/rewards/chest_animation.h"
#include "game/progression/rewards/new_runner_animation.h"
#include "game/progression/rewards/reward_flight.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/resources/resource_manager.h"

namespace Zund {
namespace {

using Result = TransactionResultModel;

constexpr float BACKDROP_FADE_SECONDS = 0.25f;

// Begin starts the show and must lead to DialogEnded in the end; Callback runs there.
struct Presentation {
  Action Begin;
  Action Callback;
  // Goods of the grant that the top bar's counters leave out until the presentation has shown them.
  RewardFlight::TopBarAmounts Withheld;
};

struct Presentations {
  // The canvas on which they are shown. They end with it, and without their callbacks.
  Ref<MainCanvas> Stage;
  // The first is under way.
  std::deque<Presentation> Queue;
  // Set when a chest, a runner's reveal or a flight begins, and cleared in DialogEnded.
  bool RewardActive = false;
};

// Once the stage is gone, the queue and the flag are dropped and the present canvas becomes the
// stage. Without a canvas the stage stays empty, which Present checks for.
Presentations& State() {
  Presentations& state = LaunchState<Presentations>();
  if (!state.Stage) state = {MainCanvas::Instance, {}, false};
  return state;
}

// A chest's goods are withheld from the counters from the moment it is asked for, also while others go first.
// What is shown as the player's has been paid, and is saved now, so that a crash during its presentation or
// soon after it does not take it back.
void Present(Action callback, Action begin, const Result* withhold = nullptr) {
  if (PlayerManager::Instance) PlayerManager::Instance->SaveSoon();
  // With no canvas nothing is shown or withheld, and the caller goes on at once.
  if (!State().Stage) return Call(callback);
  // Queued before it begins, since a presentation may end within its own Begin, and DialogEnded
  // needs to find it at the front.
  State().Queue.push_back(
      {begin, std::move(callback),
       withhold ? RewardFlight::WithholdFromTopBar(*withhold) : RewardFlight::TopBarAmounts{}});
  // Only a presentation that is alone in the queue begins here; a second one makes the size 2 and
  // waits for DialogEnded to start it.
  if (State().Queue.size() == 1) begin();
}

// What the presentation under way still withholds, for the panel that shows it.
RewardFlight::TopBarAmounts TakeWithheld() {
  if (State().Queue.empty()) return {};
  // Taking empties the entry, so the same goods cannot be counted in twice: once a panel has them,
  // ReleaseShown finds nothing left.
  return std::exchange(State().Queue.front().Withheld, {});
}

// What it has not shown by the end is counted in then.
void ReleaseShown() { RewardFlight::ReleaseToTopBar(TakeWithheld()); }

void DialogEnded() {
  if (State().Queue.empty()) return;
  ReleaseShown();
  // The entry is still at the front while the callback runs, so a reward asked for by the callback
  // lines up behind it instead of starting at once. The callback is copied, as the queue may be
  // reset meanwhile.
  Log::Catching([callback = State().Queue.front().Callback] { Call(callback); });

  // Fetched again because the callback may have taken the canvas away, which empties the queue;
  // hence also the check before the pop.
  Presentations& state = State();
  state.RewardActive = false;
  if (!state.Queue.empty()) state.Queue.pop_front();
  // Begin runs from a copy: if it ends at once, DialogEnded removes the entry that holds it.
  if (!state.Queue.empty()) Call(Action(state.Queue.front().Begin));
}

// Of the resources only the points count; a grant with nothing but others is treated as having
// nothing to show.
bool HasValue(const Result& result) {
  return !result.Currencies.empty() || !result.Items.empty() ||
         result.Resources.contains(ResourceManager::POINTS);
}

bool HasDialog(const Result& result) { return result.CustomResult.contains(DialogTransaction::RESULT_KEY); }

// The common end of all routes: the camera goes off and the remaining goods are counted in before
// a dialog starts, and the queue moves on only after the dialog.
void CheckDialog(const Result& result) {
  AnimationCamera::Instance->DisableCamera();
  ReleaseShown();
  if (!HasDialog(result)) return DialogEnded();

  const Value* entry = std::get_if<Value>(&result.CustomResult.at(DialogTransaction::RESULT_KEY));
  const std::optional<int> segmentId = entry ? Text::ToInt(entry->ToText()) : std::nullopt;
  // An entry that cannot be read is logged and passed over, so that the queue still moves on.
  if (!segmentId) {
    LogHelper::LogError("The dialog segment of a reward is not a whole number");
    return DialogEnded();
  }
  DialogSegment::Play(*segmentId, &DialogEnded);
}

// For the ends at which no panel takes the backdrop away itself.
void LeaveBackdrop(const Result& result, bool fadeOutBackground) {
  if (fadeOutBackground) AnimationsBackground::Instance->Hide(BACKDROP_FADE_SECONDS, Ease::Linear);
  CheckDialog(result);
}

// The runners wait in the manager's list and not in the grant, so each reveal has to remove its
// own.
bool RunnersWait() { return !RunnersManager::Instance->GetRewardedRunners().empty(); }

// Reveals one runner per panel and calls itself for the next. With two waiting, the first panel's
// end finds one left and opens another, whose end finds none and goes on to CheckDialog.
void RevealRunners(const Result& result, bool fadeOutBackground) {
  if (!RunnersWait()) return LeaveBackdrop(result, fadeOutBackground);
  // The name is copied before the runner leaves the list.
  const std::string runner = RunnersManager::Instance->GetRewardedRunners().front()->RunnerName;
  RunnersManager::Instance->RemoveRewardedRunner();
  if (!HasValue(result)) return LeaveBackdrop(result, fadeOutBackground);

  State().RewardActive = true;
  const auto revealed = [=] {
    RunnersWait() ? RevealRunners(result, fadeOutBackground) : CheckDialog(result);
  };
  PanelsEvents::Show<NewRunnerAnimation>(
      NewRunnerAnimation::PANEL, PanelBehavior::RemoveFromStack,
      [=](NewRunnerAnimation& panel) { panel.Play(runner, revealed, fadeOutBackground); },
      PanelManagerId::REWARDS);
}

void ShowChestRewardInternal(const Result& result, bool skipAllImmediatelly, bool fadeOutBackground) {
  State().RewardActive = true;
  // Settled before the panel opens, as both the backdrop and the step after the chest depend on
  // it.
  const bool runnersFollow = RunnersWait();
  const auto closed = [=] { runnersFollow ? RevealRunners(result, fadeOutBackground) : CheckDialog(result); };
  PanelsEvents::Show<ChestAnimation>(
      ChestAnimation::PANEL, PanelBehavior::KeepActive,
      [=](ChestAnimation& panel) {
        // The backdrop stays when runners follow, since their panel needs it next. The withheld
        // goods pass to the panel here, when this presentation is at the front of the queue.
        panel.Play(result, TakeWithheld(), closed, fadeOutBackground && !runnersFollow, skipAllImmediatelly);
      },
      PanelManagerId::REWARDS);
}

// Gives its name; empty when there is none.
std::string RemoveArtifact(Result& result) {
  // Takes out the first artifact only; a second one would stay among the items and come in the
  // chest.
  const auto artifact = FirstWhere(result.Items, [](const auto& item) { return item->Class == "Artifact"; });
  RemoveFirst(result.Items, artifact);
  return artifact ? artifact->Name : "";
}

void CraftArtifact(const std::string& artifact, const Result& rest, bool fadeOutBackground) {
  const auto crafted = [=] {
    // An artifact that came alone leaves nothing for a chest.
    if (!HasValue(rest)) return LeaveBackdrop(rest, fadeOutBackground);
    ShowChestRewardInternal(rest, false, fadeOutBackground);
  };
  PanelsEvents::Show<ArtifactCraftingAnimation>(
      ArtifactCraftingAnimation::PANEL, PanelBehavior::KeepActive,
      [=](ArtifactCraftingAnimation& panel) { panel.Play(artifact, crafted); }, PanelManagerId::REWARDS);
}

void Fly(const Result& result, RewardFlight flight) {
  State().RewardActive = true;
  flight.Play([result] {
    const bool onExpedition = ExpeditionDialog::Instance && ExpeditionDialog::Instance->IsActiveInHierarchy();
    // The expedition is brought up before its dialog starts, unless it is on screen already.
    if (HasDialog(result) && !onExpedition) IdleSceneBottomDialog::Instance->ShowExpedition();
    CheckDialog(result);
  });
}

// Only the top bar's currencies can fly to it; a flight would leave anything else unseen.
bool FitsTopBar(const Result& result) {
  // A grant without currencies passes too, so points alone can fly.
  return result.Items.empty() && std::ranges::all_of(result.Currencies, [](const auto& entry) {
           return entry.first == "hard" || entry.first == "soft";
         });
}

// One flight stands for the whole grant, chosen in the order hard, soft, points: with 5 hard and
// 100 soft, the 5 hard fly. An empty grant gives none, without an error.
std::optional<RewardFlight> FlightToTopBar(const Result& result, const Ref<Node>& origin) {
  if (const int* hard = result.Currencies.Find("hard")) return RewardFlight{"hard", *hard, origin};
  if (const int* soft = result.Currencies.Find("soft")) return RewardFlight{"soft", *soft, origin};
  if (result.Resources.contains(ResourceManager::POINTS)) return RewardFlight{"points", 0, origin};
  if (HasValue(result)) LogHelper::LogError("Reward type not supported!");
  return std::nullopt;
}

}  // namespace

void RewardsHelper::ShowChestReward(Result& result, Action callback, bool fadeOutBackground) {
  // Removed before Present is called, so that both the withheld amounts and the copy kept for
  // later leave the artifact out. The caller's result loses it as well.
  const std::string artifact = RemoveArtifact(result);
  Present(
      std::move(callback),
      [=] {
        AnimationCamera::Instance->EnableCamera();
        if (!artifact.empty()) return CraftArtifact(artifact, result, fadeOutBackground);
        if (!HasValue(result)) return CheckDialog(result);
        ShowChestRewardInternal(result, false, fadeOutBackground);
      },
      &result);
}

void RewardsHelper::ShowChestReward(const Result& result, Action callback, bool fadeOutBackground) {
  // The other overload takes the artifact out of what it is given, so it gets a copy.
  Result copy = result;
  ShowChestReward(copy, std::move(callback), fadeOutBackground);
}

void RewardsHelper::ShowSummaryReward(const Result& result, Action callback) {
  // Goes straight to the chest with skipping on, and an artifact stays among its items instead of
  // being crafted first.
  Present(std::move(callback), [=] { ShowChestRewardInternal(result, true, true); }, &result);
}

void RewardsHelper::ShowNewRunnerReward(const Result& result, Action callback, bool fadeOutBackground) {
  Present(std::move(callback), [=] {
    // A presentation that this one has waited for may have taken the caller's backdrop away.
    if (RunnersWait()) AnimationsBackground::Instance->Keep(BACKDROP_FADE_SECONDS);
    RevealRunners(result, fadeOutBackground);
  });
}

void RewardsHelper::ShowTopUiReward(const Result& result, Ref<Node> origin, Action callback) {
  // Cogs or an item beside the scrolls come in a chest, with a card for each part of the grant.
  if (!FitsTopBar(result)) {
    // No flight will come to release the labels, so it is done here.
    RewardFlight::ReleaseCurrencyLabels();
    return ShowChestReward(result, std::move(callback), true);
  }
  // The counters wait for the goods, also while another presentation runs first.
  const RewardFlight::TopBarAmounts withheld =
      State().Stage ? RewardFlight::WithholdFromTopBar(result) : RewardFlight::TopBarAmounts{};
  // The withheld amounts travel in the closure and not in the queue's entry, so DialogEnded does
  // not release them. Both branches have to deal with them: the flight carries them, or they are
  // released by hand.
  Present(std::move(callback), [=] {
    if (auto flight = FlightToTopBar(result, origin)) {
      flight->Withheld = withheld;
      return Fly(result, *flight);
    }
    RewardFlight::ReleaseToTopBar(withheld);
    RewardFlight::ReleaseCurrencyLabels();
    CheckDialog(result);
  });
}

// Only the first item flies, with its AmountRemaining. When a runner waits, the grant comes in a
// chest instead, and the reveal follows it.
void RewardsHelper::ShowBottomUiReward(const Result& result, Ref<Node> origin, Action callback) {
  Present(std::move(callback), [=] {
    if (result.Items.empty()) return CheckDialog(result);
    if (RunnersWait()) return ShowChestRewardInternal(result, false, true);
    Fly(result, {"token", result.Items.front()->AmountRemaining, origin});
  });
}

void RewardsHelper::ShowPurchase(const Result& result, Ref<Node> origin, Action callback) {
  const bool hasToken = IsToken(result);
  // Equal answers mean both or neither: a token together with currency has no single place to fly
  // to, so it comes in a chest, as does a purchase that is neither.
  if (hasToken == IsCurrency(result)) return ShowChestReward(result, std::move(callback), true);
  if (hasToken) return ShowBottomUiReward(result, std::move(origin), std::move(callback));
  const bool hasPlaceInTopBar =
      result.Currencies.contains("hard") || result.Currencies.contains("soft") || !result.Resources.empty();
  if (!hasPlaceInTopBar) return ShowChestReward(result, std::move(callback), true);
  ShowTopUiReward(result, std::move(origin), std::move(callback));
}

bool RewardsHelper::RewardActive() {
  if (State().RewardActive) LogHelper::LogSdk("Some reward is active, so don't show a new one");
  return State().RewardActive;
}

}  // namespace Zund

/*
 * Loads a list of things, a limited number at a time and each after its dependencies. StartLoading
 * makes the plan and starts what is ready; from then on each finished thing drives the next step
 * through SomethingFinished. ThingsToLoad holds both waiting and running things, ThingsDoneLoading
 * those that succeeded, and _thingsLoading the slots in use. Once the list is empty, the load time
 * is tracked, the next scene is loaded if one is set, and OnEverythingLoaded is raised.
 */
#include "sdk/core/loading/dependency_manager.h"

#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/services/analytics/analytics_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(DependencyManager);

void DependencyManager::Describe(Fields<DependencyManager>& fields) {
  fields.Optional("StartLoadingAutomatically", &DependencyManager::StartLoadingAutomatically)
      .Optional("ShouldntDestroyOnLoad", &DependencyManager::ShouldntDestroyOnLoad)
      .Optional("LoadNextScene", &DependencyManager::LoadNextScene)
      .Optional("SceneToLoad", &DependencyManager::SceneToLoad)
      .RefersTo("scene")
      .Optional("ThingsToLoadAtTheSameTime", &DependencyManager::ThingsToLoadAtTheSameTime)
      .Optional("ThingsToLoad", &DependencyManager::ThingsToLoad)
      .Optional("Steps", &DependencyManager::Steps)
      .Action("StartLoading", &DependencyManager::StartLoading);
}

void DependencyManager::OnStart() {
  if (StartLoadingAutomatically) StartLoading();
}

void DependencyManager::StartLoading() {
  _initialTime = Time::Game();
  _currentScene = KolbrinSceneManager::GetActiveScene();
  if (ShouldntDestroyOnLoad) GetNode()->KeepAcrossScenes();

  ThingsToLoad = PlannedThings();
  _alreadyChecked.clear();
  CalculateThingsToLoad(ThingsToLoad);
  SeeIfThingsReadyToLoad();
  CheckIfFinished();
}

// Things listed directly come first, then those on the children of Steps in their order. One that
// is found twice is kept once.
std::vector<Ref<ILoadable>> DependencyManager::PlannedThings() const {
  std::vector<Ref<ILoadable>> things = ThingsToLoad;
  if (!Steps) return things;
  for (const Ref<Node>& step : Steps->Children()) {
    for (const Ref<ILoadable>& thing : step->GetAll<ILoadable>()) {
      if (!Contains(things, thing)) things.push_back(thing);
    }
  }
  return things;
}

void DependencyManager::CalculateThingsToLoad(const std::vector<Ref<ILoadable>>& things) {
  for (const Ref<ILoadable>& thing : things) {
    // The insert succeeds only for a new id, so a trigger shared by two parents is counted once
    // and a ring of triggers does not recurse forever.
    if (_alreadyChecked.insert(thing->Id).second) CalculateThingsToLoad(thing->Triggers);
  }
}

// A loadable may finish inside its own start and so change the list, which is why this goes by index.
void DependencyManager::SeeIfThingsReadyToLoad() {
  for (int i = 0; i < Count(ThingsToLoad) && _thingsLoading < ThingsToLoadAtTheSameTime; ++i) {
    if (IsReady(*ThingsToLoad[i])) Begin(ThingsToLoad[i]);
  }
}

bool DependencyManager::IsReady(const ILoadable& thing) const {
  const auto isDone = [this](const std::string& id) {
    return std::ranges::any_of(ThingsDoneLoading, [&](const auto& done) { return done && done->Id == id; });
  };
  // A running thing is still in the list, and IsLoading keeps it from being started again. One
  // without dependencies is ready at once, as all_of is true for an empty list.
  return !thing.IsLoading && std::ranges::all_of(thing.Dependencies, isDone);
}

// The Ref is taken by value because finishing removes the element from ThingsToLoad, and a
// reference into that list would then no longer stand for this thing.
void DependencyManager::Begin(Ref<ILoadable> thing) {
  LogHelper::LogSdk(fmt::format("{} Started Loading. Current Load time: {}", thing->Id, LoadTime()));
  // The slot is counted and the listener attached before the start, as the thing may finish inside
  // StartLoading and SomethingFinished then gives the slot back.
  ++_thingsLoading;
  const Subscription finish = Listen(thing->OnFinishedLoading, [this, thing] { SomethingFinished(thing); });
  thing->IsLoading = true;
  try {
    thing->StartLoading();
  } catch (...) {
    // The exception is logged and goes no further, so the loop that called Begin can carry on with
    // other things.
    Log::CurrentException();
    if (finish) thing->FinishedLoading(false);
  }
}

void DependencyManager::SomethingFinished(Ref<ILoadable> thing) {
  LogHelper::LogSdk(fmt::format("{} Finished Loading. Current Load time: {}", thing->Id, LoadTime()));
  StopListening(thing->OnFinishedLoading);
  // A failure is only reported: the thing stays in ThingsToLoad and its slot stays taken, so the
  // list does not become empty while it is there.
  if (!thing->IsLoaded) return OnSomethingFailed.Raise(thing->Id);

  --_thingsLoading;
  ThingsDoneLoading.push_back(thing);
  // The total holds the triggers from the start, so queueing them later does not push the value
  // back: 3 of 12 done is 0.25.
  _percentageLoaded =
      static_cast<float>(Count(ThingsDoneLoading)) / static_cast<float>(Count(_alreadyChecked));
  OnSomethingFinished.Raise(thing->Id);

  // Triggers must join the list before the check for the end, or a last thing that has triggers
  // would end the loading early.
  AppendTriggers(*thing);
  RemoveFirst(ThingsToLoad, thing);
  SeeIfThingsReadyToLoad();
  CheckIfFinished();
}

void DependencyManager::AppendTriggers(const ILoadable& parent) {
  for (const Ref<ILoadable>& trigger : parent.Triggers) {
    if (Contains(ThingsDoneLoading, trigger) || Contains(ThingsToLoad, trigger)) continue;
    // IsReady turns down whatever is marked as loading, so a trigger enters the list with the mark
    // cleared.
    trigger->IsLoading = false;
    ThingsToLoad.push_back(trigger);
  }
}

void DependencyManager::CheckIfFinished() {
  // Things that finish inside their own start nest these calls, so several checks can find the
  // list empty. The flag lets only the first one through, and it is set before the scene and the
  // listeners are reached.
  if (!ThingsToLoad.empty() || _changingScene) return;
  AnalyticsManager::TrackDependencyLoadEvent(static_cast<float>(LoadTime()), _currentScene);
  _changingScene = true;
  if (!SceneToLoad.empty() && LoadNextScene) KolbrinSceneManager::LoadScene(SceneToLoad, false);
  OnEverythingLoaded.Raise();
}

float DependencyManager::LoadTime() const { return static_cast<float>(Time::Game() - _initialTime); }

}  // namespace KolbrinSdk

#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/core/loading/singleton.h"

namespace KolbrinSdk {

// A scene's start-up loader. It starts the first loadable of its list whose dependencies have succeeded,
// one at a time by default, and when none is left goes on to the next scene, if it names one.
//
// A loadable that fails, or throws while starting, keeps its slot: loading then never ends.
class DependencyManager final : public Singleton<DependencyManager> {
 public:
  static void Describe(Fields<DependencyManager>& fields);

  static inline Event<> OnEverythingLoaded;
  // With the loadable's id
  static inline Event<std::string> OnSomethingFailed;
  static inline Event<std::string> OnSomethingFinished;

  void StartLoading();
  // 0 to 1.
  float PercentageLoaded() const { return _percentageLoaded; }
  // ThingsToLoad followed by the loadables of Steps, as loading will take them.
  std::vector<Ref<ILoadable>> PlannedThings() const;

  bool StartLoadingAutomatically = true;
  // Keeps its node, with all below it, across scene switches.
  bool ShouldntDestroyOnLoad = false;
  bool LoadNextScene = true;
  std::string SceneToLoad;
  int ThingsToLoadAtTheSameTime = 1;
  // Still to finish, in order of priority.
  std::vector<Ref<ILoadable>> ThingsToLoad;
  // The loadables on this node's children join the end of ThingsToLoad, in the children's order.
  Ref<Node> Steps;
  std::vector<Ref<ILoadable>> ThingsDoneLoading;

 private:
  void OnStart() override;
  void CalculateThingsToLoad(const std::vector<Ref<ILoadable>>& things);
  void SeeIfThingsReadyToLoad();
  bool IsReady(const ILoadable& thing) const;
  void Begin(Ref<ILoadable> thing);
  void SomethingFinished(Ref<ILoadable> thing);
  void AppendTriggers(const ILoadable& parent);
  void CheckIfFinished();
  float LoadTime() const;

  float _percentageLoaded = 0;
  int _thingsLoading = 0;
  bool _changingScene = false;
  double _initialTime = 0;
  std::string _currentScene;
  std::set<std::string> _alreadyChecked;
};

}  // namespace KolbrinSdk

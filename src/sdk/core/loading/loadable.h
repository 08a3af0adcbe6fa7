#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A step of a scene's start-up. The DependencyManager calls StartLoading once; the step ends, at once or
// later, with exactly one FinishedLoading. A subclass that overrides OnEnable calls this one first, and one
// with a Describe of its own starts it with Base<ILoadable>().
class ILoadable : public Component {
 public:
  static void Describe(Fields<ILoadable>& fields);

  virtual void StartLoading() = 0;
  void FinishedLoading(bool success);

  // The name of its node, taken when it is enabled.
  std::string Id;
  // The ids of the loadables that must have succeeded before this one starts.
  std::vector<std::string> Dependencies;
  Event<std::string> OnFinishedLoading;
  // Loadables that join the loader's list once this one has succeeded.
  std::vector<Ref<ILoadable>> Triggers;
  // Set by the loader when it starts this step; it stays set afterwards.
  bool IsLoading = false;
  bool IsLoaded = false;

 protected:
  void OnEnable() override;
};

// A loadable that is also the one instance of its class T, as a Singleton is.
template <class T>
class LoadableSingleton : public ILoadable {
 public:
  static inline Ref<T> Instance;

  void StartLoading() override {}

 protected:
  void OnCreate() override { Instance = static_cast<T*>(this); }
};

}  // namespace KolbrinSdk

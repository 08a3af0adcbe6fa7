#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/launch_state.h"

namespace Engine {

// The enabled components of one kind, in the order in which they were enabled. They join in OnEnable
// and leave in OnDisable.
template <class T>
class EnabledList {
 public:
  static const std::vector<Ref<T>>& All() { return LaunchState<EnabledList>()._members; }
  static void Join(T* member) { LaunchState<EnabledList>()._members.emplace_back(member); }
  static void Leave(const T* member) {
    std::erase_if(LaunchState<EnabledList>()._members,
                  [&](const Ref<T>& each) { return !each || each == member; });
  }

 private:
  std::vector<Ref<T>> _members;
};

}  // namespace Engine

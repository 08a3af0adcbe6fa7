#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A component that can be reached as the one instance of its class T. There is no duplicate check: the one
// created last is the instance. A subclass that overrides OnCreate calls this one first.
template <class T>
class Singleton : public Component {
 public:
  // False before one is created and after it is destroyed.
  static inline Ref<T> Instance;

 protected:
  void OnCreate() override { Instance = static_cast<T*>(this); }
};

}  // namespace KolbrinSdk

#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// The hub through which tutorials, their stages and their triggers talk.
// TODO: add the other events of TutorialsEvents.
struct TutorialsEvents {
  // With the tutorial's id.
  static inline Event<std::string> OnTutorialCompleted;
};

}  // namespace KolbrinSdk

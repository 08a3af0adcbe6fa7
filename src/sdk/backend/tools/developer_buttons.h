#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class DependencyManager;

// Moves the game's clock forward for good.
class TimeTravelButton final : public Component {
 public:
  static void Describe(Fields<TimeTravelButton>& fields);

  void ApplyTimeTravel();

  // In seconds.
  int Duration = 0;
};

// Wipes the player from the device and the cloud, and quits.
class ResetProgressButton final : public Component {
 public:
  static void Describe(Fields<ResetProgressButton>& fields);

  void ResetUser();
};

// Files a report of how far loading has come. Despite the name, the game goes on.
class CrashReportButton final : public Component {
 public:
  static void Describe(Fields<CrashReportButton>& fields);

  void Crash();

  // The scene's own loader when not set.
  Ref<DependencyManager> Dep;
};

}  // namespace KolbrinSdk

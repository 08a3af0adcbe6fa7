#pragma once

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Platform {

// The full-screen card that stands in for a video. It counts down in real time, and its close button or the
// back key ends it early.
class AdCard final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<AdCard>& fields);

  Engine::Event<> OnClicked;
  // Once, as it leaves, with whether it ran to its end.
  Engine::Event<bool> OnEnded;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void Click() { OnClicked.Raise(); }
  void Close() { End(false); }
  void End(bool completed);
  void ShowTimeLeft();

  Engine::Ref<Engine::Label> Countdown;
  Engine::Ref<Engine::Image> Ring;
  // Turns slowly, to show that something is playing.
  Engine::Ref<Engine::Node> Rays;
  float Length = 5;

  float _shownFor = 0;
};

}  // namespace Platform

#pragma once

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Platform {

// The full-screen card that stands in for a video. It counts down in real time from the frame in which it
// comes up, a second at most for each frame, and its close button or the back key ends it early, also a back
// key of that first frame. Its end is logged with how long it was shown and why it ended.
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
  void Close() { End(false, "its close button"); }
  void End(bool completed, std::string_view why);
  void ShowTimeLeft();

  Engine::Ref<Engine::Label> Countdown;
  Engine::Ref<Engine::Image> Ring;
  // Turns slowly, to show that something is playing.
  Engine::Ref<Engine::Node> Rays;
  float Length = 5;

  std::optional<double> _shownSince;
  int64_t _arrivalFrame = 0;
  float _shownFor = 0;
  // The back key came in the frame in which the card came up, ahead of the card's first look at it.
  bool _backOnArrival = false;
};

}  // namespace Platform

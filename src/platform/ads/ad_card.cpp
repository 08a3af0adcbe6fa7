#include "platform/ads/ad_card.h"

#include <cmath>

#include "engine/input/input.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr float RAY_DEGREES_PER_SECOND = -14;
// The most that one frame counts, so that a slow machine still shows every second of the countdown, its last
// as the ring closes, where a frame of more than a second would end the card while it read 2 or 3.
constexpr float LONGEST_COUNTED_FRAME = 1;

}  // namespace

REGISTER_TYPE(AdCard);

void AdCard::Describe(Fields<AdCard>& fields) {
  fields.Required("Countdown", &AdCard::Countdown)
      .Required("Ring", &AdCard::Ring)
      .Required("Rays", &AdCard::Rays)
      .Optional("Length", &AdCard::Length)
      .Action("Click", &AdCard::Click)
      .Action("Close", &AdCard::Close);
}

void AdCard::OnEnable() {
  // This frame's length is time spent before the card was there, such as the frame of the tap that asked for
  // it.
  if (!_shownSince) {
    _shownSince = Time::Unscaled();
    _arrivalFrame = Time::Frame();
  }
  ShowTimeLeft();
  // Ahead of the screens below, which would otherwise close as well.
  ListenWhileEnabled(Input::OnFrame(), [this] {
    if (Input::TakeBack()) End(false, "the back key");
  });
  // A card that comes up while this frame's input is handled, on a tap, hears of that input from the next
  // frame on. A back key of this frame is still the card's: whoever would answer it later in the frame is
  // beneath the card.
  if (Input::TakeBack()) _backOnArrival = true;
}

void AdCard::OnUpdate() {
  // Here and not in OnEnable, as the card's end is never told inside the call that showed it.
  if (_backOnArrival) return End(false, "the back key, pressed as it came up");
  if (Time::Frame() != _arrivalFrame) _shownFor += std::min(Time::UnscaledDelta(), LONGEST_COUNTED_FRAME);
  if (_shownFor >= Length) return End(true, "its countdown ran out");
  ShowTimeLeft();
}

void AdCard::ShowTimeLeft() {
  Countdown->SetText(fmt::format("{}", std::ceil(Length - _shownFor)));
  Ring->SetFillAmount(1 - _shownFor / Length);
  Rays->SetLocalEuler({0, 0, _shownFor * RAY_DEGREES_PER_SECOND});
}

void AdCard::End(bool completed, std::string_view why) {
  if (!IsActiveSelf()) return;
  Log::Info(fmt::format("The advert {} after {:.2f} s of its {:g} s: {}",
                        completed ? "was watched" : "was skipped", Time::Unscaled() - *_shownSince, Length,
                        why));
  SetActive(false);
  GetNode()->Destroy();
  OnEnded.Raise(completed);
}

}  // namespace Platform

/*
 * Lets a caller wait for a popup, and lets popups offer a rewarded video. The stored ending also
 * serves as the open state: it is emptied as it runs, so a later way out finds nothing to run.
 * ShowVideo starts a wait that ends when the video closes, fails to show or the popup is disabled.
 * All three go through EndVideoWait, where only the first one takes effect.
 */
#include "game/liveops/ads/offer_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/loading/spinner_manager.h"
#include "platform/window/device.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/liveops/ads/ads_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

namespace {

constexpr double ASKING_SECONDS = 2;

}  // namespace

void AwaitedPopup::OnEnable() {
  ListenWhileEnabled(PanelsEvents::OnPanelStartHiding, [this](const PanelModel& panel) {
    // The event is raised for other panels too, so the node is compared first. This catches the
    // exits that do not go through Leave.
    if (panel.PanelGO->GetNode() == GetNode()) RunEnding();
  });
}

void AwaitedPopup::Leave() {
  if (!IsOpen()) return;
  PanelsEvents::Back(PanelManagerId::MAIN);
  RunEnding();
}

void AwaitedPopup::LeaveWithoutEnding() {
  // Dropped before going back, since the hiding that follows would otherwise run it.
  _ending = {};
  PanelsEvents::Back(PanelManagerId::MAIN);
}

void OfferPopup::Describe(Fields<OfferPopup>& fields) {
  fields.Required("VideoButton", &OfferPopup::VideoButton)
      .Required("HardButton", &OfferPopup::HardButton)
      .Required("ActiveColorText", &OfferPopup::ActiveColorText)
      .Required("DeactiveColorText", &OfferPopup::DeactiveColorText);
}

void OfferPopup::OnEnable() {
  AwaitedPopup::OnEnable();
  ListenWhileEnabled(AdsManager::OnRewardedVideoLoaded, &OfferPopup::UpdateVideoButton);
  ListenWhileEnabled(AdsManager::OnRewardedVideoShowFailed, [this] {
    if (EndVideoWait()) UpdateVideoButton();
  });
  ListenWhileEnabled(AdsManager::OnRewardedVideoClosed, [this](bool completed) {
    // The wait is ended first, so sound and spinner recover even if the popup has been left; only
    // an open one is told of the result.
    if (EndVideoWait() && IsOpen()) RewardVideoClosed(completed);
  });
  Start(KeepAskingForVideo());
}

// After a failed load, only asking has another video loaded.
Routine OfferPopup::KeepAskingForVideo() {
  while (true) {
    co_await RealSeconds(ASKING_SECONDS);
    // No refresh while a video is awaited.
    if (!_video) UpdateVideoButton();
  }
}

void OfferPopup::ShowVideo(const std::string& placement, Sound sound) {
  if (_video || !IsOpen() || !IsVideoAvailable()) return;

  _video = sound;
  Platform::Device::Current().SetKeepAwake(true);
  AdsManager::Instance->ShowRewardedVideo(placement);
  SpinnerManager::Instance->ShowSpinner();
  if (sound == Sound::Silenced) AudioManager::Instance->SilenceBuses();
}

bool OfferPopup::EndVideoWait() {
  const std::optional<Sound> sound = std::exchange(_video, std::nullopt);
  if (!sound) return false;

  Platform::Device::Current().SetKeepAwake(false);
  // This also runs from OnDisable, when the managers may already be gone.
  if (SpinnerManager::Instance) SpinnerManager::Instance->HideSpinner();
  if (sound == Sound::Silenced && AudioManager::Instance) AudioManager::Instance->RestoreBuses();
  return true;
}

void OfferPopup::UpdateButton(const Ref<Button>& button, const Ref<Label>& label, bool active,
                              const ButtonSprites& sprites) const {
  PaintButton(button, active, sprites);
  if (label) label->SetColor(active ? ActiveColorText : DeactiveColorText);
}

}  // namespace Zund

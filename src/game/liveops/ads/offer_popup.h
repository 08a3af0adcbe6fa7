#pragma once

#include "game/liveops/ads/video_offer.h"

namespace Engine {
class Label;
}

namespace Zund {

// A popup of the main panel manager that someone waits for. Its ending runs exactly once, however it leaves:
// by one of its buttons, by the back key or with a cleared stack.
class AwaitedPopup : public Component {
 protected:
  void OnEnable() override;

  void SetEnding(Action ending) { _ending = std::move(ending); }
  // True until the ending has run, or has been dropped.
  bool IsOpen() const { return _ending != nullptr; }
  // Closes it and runs the ending; nothing the second time.
  void Leave();
  // Closes it when another popup is to carry the ending on.
  void LeaveWithoutEnding();

 private:
  void RunEnding() { Call(std::exchange(_ending, {})); }

  Action _ending;
};

// A popup that offers something for a video or for hard currency. A video that cannot be shown leaves the
// offer standing.
class OfferPopup : public AwaitedPopup {
 public:
  static void Describe(Fields<OfferPopup>& fields);

 protected:
  enum class Sound { PlaysOn, Silenced };

  void OnEnable() override;
  void OnDisable() override { EndVideoWait(); }

  // Covers the screen and keeps it awake until the video is over. Nothing when none is ready.
  void ShowVideo(const std::string& placement, Sound sound);
  // Once for each video that ShowVideo has shown.
  virtual void RewardVideoClosed(bool completed) = 0;
  virtual void UpdateVideoButton() = 0;

  // The label may be unset.
  void UpdateButton(const Ref<Button>& button, const Ref<Label>& label, bool active,
                    const ButtonSprites& sprites) const;

  Ref<Button> VideoButton;
  Ref<Button> HardButton;
  Color ActiveColorText;
  Color DeactiveColorText;

 private:
  Routine KeepAskingForVideo();
  // False when it was not waiting.
  bool EndVideoWait();

  // Set while it waits for its video.
  std::optional<Sound> _video;
};

}  // namespace Zund

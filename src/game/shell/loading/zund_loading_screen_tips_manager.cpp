/*
 * Sets a random tip text on the label each time loading of the scene named Idle starts; other
 * scenes leave the label as it is.
 */
#include "engine/ui/label.h"
#include "game/game.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/scenes/scene_events.h"

namespace Zund {

// Picks a tip for the loading screen whenever the idle scene is loaded.
class ZundLoadingScreenTipsManager final : public Component {
 public:
  static void Describe(Fields<ZundLoadingScreenTipsManager>& fields) {
    fields.Required("TipsLabel", &ZundLoadingScreenTipsManager::TipsLabel);
  }

 private:
  static constexpr float TIPS_AMOUNT = 10;

  void OnCreate() override {
    Listen(SceneEvents::OnStartLoadingScene, &ZundLoadingScreenTipsManager::ShowTip);
  }

  void ShowTip(const std::string& sceneName) {
    if (sceneName != "Idle") return;
    // Truncation turns the random float into a whole number, so a draw of 7.8 asks for GameTip_7
    // and the keys count from 0.
    TipsLabel->SetText(
        Localization::Get(fmt::format("GameTip_{}", TruncateToInt(Random::Float(0, TIPS_AMOUNT)))));
  }

  Ref<Label> TipsLabel;
};

REGISTER_TYPE(ZundLoadingScreenTipsManager);

}  // namespace Zund

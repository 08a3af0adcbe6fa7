/*
 * Tells whether a rewarded video is ready, and dresses a button for its active or inactive state.
 */
#include "game/liveops/ads/video_offer.h"

#include "engine/ui/button.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/liveops/ads/ads_manager.h"

namespace Zund {

bool IsVideoAvailable() { return AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO); }

void PaintButton(const Ref<Button>& button, bool active, const ButtonSprites& sprites) {
  ZundSpriteManager::Load(button->GetImage(), "UI", active ? sprites.Active : sprites.Inactive);
  // An inactive button gets the same sprite for its pressed state, so a tap does not change its
  // look.
  ZundSpriteManager::GetSpriteFromSpriteAtlas(
      *button, "UI", active ? sprites.Pressed : sprites.Inactive,
      [button](std::shared_ptr<Sprite> pressed) { button->SetStateSprites(std::move(pressed)); });
}

}  // namespace Zund

/*
 * Shows a tier as a row of stars or as one numbered star, both coloured by the same sprite name.
 * For the row, a new value hides the stars and asks for its sprites, and each arrival tries to
 * draw, which does nothing until both the filled and the empty star are there.
 */
#include "game/runners/widgets/tier_indicator.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {

REGISTER_TYPE(TierIndicator);
REGISTER_TYPE(SingleStarTierIndicator);

namespace {

constexpr int TIERS_PER_COLOR = 5;

// Tiers 1 to 5 give 0 and 6 to 10 give 1; without the minus one, tier 5 would already take the
// next colour. Tier 0 also gives 0, since integer division drops the fraction.
int ColorsBelow(int tier) { return (tier - 1) / TIERS_PER_COLOR; }
std::string StarSprite(int tier) { return fmt::format("star_big{}", ColorsBelow(tier) + 1); }

}  // namespace

void TierIndicator::Describe(Fields<TierIndicator>& fields) {
  fields.Optional("HideStars", &TierIndicator::HideStars)
      .Optional("CurrentTier", &TierIndicator::CurrentTier)
      .Required("Stars", &TierIndicator::Stars);
}

void TierIndicator::SetValue(int tier) {
  // Screens set it on every refresh, and the stars would blink while their sprite comes again.
  if (tier == CurrentTier && _star) return;
  CurrentTier = tier;
  UpdateIndicator();
}

void TierIndicator::UpdateIndicator() {
  _tierOffset = ColorsBelow(CurrentTier) * TIERS_PER_COLOR;
  // Keeps SetImages from drawing the old colour if the empty star arrives first.
  _star = nullptr;
  for (const auto& star : Stars) star->SetActive(false);

  ZundSpriteManager::GetSpriteFromSpriteAtlas(*this, "UI", StarSprite(CurrentTier), [this](auto sprite) {
    _star = std::move(sprite);
    SetImages();
  });
  // The empty star is the same for every tier, so once loaded it is kept.
  if (_starEmpty) return;
  ZundSpriteManager::GetSpriteFromSpriteAtlas(*this, "UI", "star_big_empty", [this](auto sprite) {
    _starEmpty = std::move(sprite);
    SetImages();
  });
}

void TierIndicator::SetImages() {
  if (!_star || !_starEmpty) return;
  for (int i = 0; i < Count(Stars); ++i) {
    // Tier 7 has an offset of 5, so the first two stars are filled.
    const bool filled = i < CurrentTier - _tierOffset;
    Stars[i]->SetSprite(filled ? _star : _starEmpty);
    Stars[i]->SetActive(filled || !HideStars);
  }
}

void SingleStarTierIndicator::Describe(Fields<SingleStarTierIndicator>& fields) {
  fields.Optional("CurrentTier", &SingleStarTierIndicator::CurrentTier)
      .Required("Star", &SingleStarTierIndicator::Star)
      .Required("Text", &SingleStarTierIndicator::Text);
}

void SingleStarTierIndicator::SetValue(int tier) {
  CurrentTier = tier;
  UpdateIndicator();
}

void SingleStarTierIndicator::UpdateIndicator() {
  ZundSpriteManager::Load(Star, "UI", StarSprite(CurrentTier));
  Text->SetText(std::to_string(CurrentTier));
}

}  // namespace Zund

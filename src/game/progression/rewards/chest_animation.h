#pragma once

#include "game/game.h"
#include "game/progression/rewards/reward_flight.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace KolbrinSdk {
struct TransactionResultModel;
}

namespace Zund {

class RewardGridItem;

// The panel on which a chest falls in, opens at a tap and deals a card for each reward. Every wait can be cut
// short by a tap, and the skip button lays all the cards out at once. It runs in real time.
class ChestAnimation final : public Component {
 public:
  static constexpr const char* PANEL = "ChestAnimation";

  // Durations are seconds.
  struct ChestAnimationParameters {
    static void Describe(Fields<ChestAnimationParameters>& fields);

    float DelayBetweenSkips = 0.1f;
    Vec3 ChestInitialPosition{0, -1000, 0};
    float ChestFadeInDuration = 0.3f;
    Ease ChestFadeInEasing = Ease::Linear;
    float ChestShadowFadeOutDuration = 0.3f;
    Ease ChestShadowFadeOutEasing = Ease::InQuart;
    float BackgroundFadeInDuration = 0.3f;
    Ease BackgroundFadeInEasing = Ease::Linear;
    float ItemAppearDuration = 0.3f;
    Ease ItemAppearEasing = Ease::OutBack;
    float ItemDissappearDelay = 0.15f;
    float ItemDissappearDuration = 0.3f;
    Ease ItemDissappearEasing = Ease::InQuart;
    float GlowAppearDuration = 0.2f;
    Ease GlowAppearEasing = Ease::Linear;
    float GlowDissappearDelay = 0.15f;
    float GlowDissappearDuration = 0.3f;
    Ease GlowDissappearEasing = Ease::InQuart;
    float ItemTitleAppearDelay = 0.15f;
  };

  static void Describe(Fields<ChestAnimation>& fields);

  // `callback` runs once, after the panel has closed. `skipAllImmediatelly` leaves the chest out. What is
  // `withheld` from the top bar is released to it as the card of each good is shown, and the rest as the
  // panel closes.
  void Play(const TransactionResultModel& result, RewardFlight::TopBarAmounts withheld, Action callback,
            bool fadeOutBackground, bool skipAllImmediatelly);
  void SkipAll(bool maximizedItems);

 private:
  struct ChestAnimationItem {
    std::string Name;
    std::string Class;
    double Amount = 0;
  };

  // What a tap means in each phase. It acts once.
  using TapHandler = void (ChestAnimation::*)();
  void OnTap();
  void AwaitTap(TapHandler handler, bool hint = false);
  void OnClickToSkipFall();
  void OnChestClicked();
  void OnClickToSkipOpen();
  void OnItemClicked();
  void InstantNextItem();
  void EndSkip();

  void OnDisable() override;
  void ListItems(const TransactionResultModel& result);
  void Release(const ChestAnimationItem& item);
  void ReleaseAll();
  void PlaceChest();
  Routine Intro();
  Routine Summary();
  Routine OpenChest();
  Routine BurstOpen();
  Routine ShowCard(bool instant);
  Routine HideCard();
  Routine Leave();
  void Close();

  Ref<RewardGridItem> Deal(const ChestAnimationItem& item, const Ref<Node>& parent, bool maximized);
  void ReturnCard();
  void HideChestAndGlow();
  void FitSkipLayout();
  void FadeOutBackground() const;
  bool CardsRemain() const { return _cardsDealt < Count(_allItems); }

  Ref<Node> RenderTextureRect;
  Ref<Image> RenderTextureImage;
  Ref<Image> ChestShadow;
  Ref<Node> GlowParticle;
  // Plays when it is shown.
  Ref<Node> OpeningEffect;
  Ref<Node> SkipLayout;
  Ref<Node> SkipButton;
  // Shown whenever a tap is waited for.
  Ref<Node> TapHint;
  ChestAnimationParameters AnimationParameters;

  Ref<Animator> _chestInstance;
  Action _callback;
  TapHandler _onTap = nullptr;
  std::vector<ChestAnimationItem> _allItems;
  // How many have been on show, the selected one included.
  int _cardsDealt = 0;
  Ref<RewardGridItem> _selectedCard;
  std::vector<Ref<RewardGridItem>> _allRewardGridItems;
  bool _fadeOutBackground = false;
  RewardFlight::TopBarAmounts _withheld;
};

}  // namespace Zund

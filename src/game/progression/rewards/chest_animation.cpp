/*
 * Runs a chest opening as a chain of routines, in which each phase sets what the next tap will do.
 * Play leads to Intro, OpenChest and BurstOpen, then ShowCard and HideCard take turns until no
 * card remains and Leave closes the panel. A tap goes through OnTap, which stops the running
 * routines and lets the phase's handler start the next one. SkipAll leaves the chain at any phase,
 * lays out the whole list and ends in EndSkip. The phases share `_allItems`, with `_cardsDealt` as
 * the place reached in it, and `_withheld`, which is emptied as goods are shown.
 */
#include "game/progression/rewards/chest_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "game/progression/rewards/reward_grid_item.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {
namespace {

// These three follow the chest's animation.
constexpr float FALL_SECONDS = 0.5f;
constexpr float SHAKE_SECONDS = 0.8f;
constexpr float OPEN_SECONDS = 1.5f;
constexpr char OPEN_STATE[] = "openup";

constexpr float PICTURE_Y = 63;
// Added to the panel's width when a card slides out, so that the card's own width clears the edge
// too.
constexpr float CARD_EXIT_MARGIN = 200;
// The cards that the laid-out grid holds at full size.
constexpr float GRID_COLUMNS = 3;
constexpr float GRID_ROWS = 4;

// Shows the owned parts, less `withheld`, on the card of an artifact's part. Gives the animation's seconds.
float ShowParts(RewardGridItem& card, int withheld, bool animated) {
  // A result of 0 tells ShowCard that there is no counting to wait for. Cards of other types and
  // parts of an unknown artifact end here.
  if (card.Type() != "ArtifactPart") return 0;
  const auto artifact = ArtifactsManager::Instance->GetArtifact(ArtifactOfPart(card.Key()));
  if (!artifact) return 0;
  // The balance is taken to include the part just won. With 3 owned, ShowCard first shows 3 - 1 =
  // 2 and then counts up to 3.
  const int owned = PlayerManager::Instance->GetItemBalance(card.Key(), GameModeManager::CurrentGameMode());
  return card.SetArtifactPartsCount(owned - withheld, artifact->PartsCount, animated);
}

void SetOpacity(const Ref<Image>& image, float alpha) {
  // A fade still running would overwrite the new alpha on its next step.
  Tweens::Kill(image);
  image->SetColor(Color::WHITE.WithAlpha(alpha));
}

}  // namespace

REGISTER_TYPE(ChestAnimation);

void ChestAnimation::ChestAnimationParameters::Describe(Fields<ChestAnimationParameters>& fields) {
  using Self = ChestAnimationParameters;
  fields.Optional("DelayBetweenSkips", &Self::DelayBetweenSkips)
      .Optional("ChestInitialPosition", &Self::ChestInitialPosition)
      .Optional("ChestFadeInDuration", &Self::ChestFadeInDuration)
      .Optional("ChestFadeInEasing", &Self::ChestFadeInEasing)
      .Optional("ChestShadowFadeOutDuration", &Self::ChestShadowFadeOutDuration)
      .Optional("ChestShadowFadeOutEasing", &Self::ChestShadowFadeOutEasing)
      .Optional("BackgroundFadeInDuration", &Self::BackgroundFadeInDuration)
      .Optional("BackgroundFadeInEasing", &Self::BackgroundFadeInEasing)
      .Optional("ItemAppearDuration", &Self::ItemAppearDuration)
      .Optional("ItemAppearEasing", &Self::ItemAppearEasing)
      .Optional("ItemDissappearDelay", &Self::ItemDissappearDelay)
      .Optional("ItemDissappearDuration", &Self::ItemDissappearDuration)
      .Optional("ItemDissappearEasing", &Self::ItemDissappearEasing)
      .Optional("GlowAppearDuration", &Self::GlowAppearDuration)
      .Optional("GlowAppearEasing", &Self::GlowAppearEasing)
      .Optional("GlowDissappearDelay", &Self::GlowDissappearDelay)
      .Optional("GlowDissappearDuration", &Self::GlowDissappearDuration)
      .Optional("GlowDissappearEasing", &Self::GlowDissappearEasing)
      .Optional("ItemTitleAppearDelay", &Self::ItemTitleAppearDelay);
}

void ChestAnimation::Describe(Fields<ChestAnimation>& fields) {
  fields.Required("RenderTextureRect", &ChestAnimation::RenderTextureRect)
      .Required("RenderTextureImage", &ChestAnimation::RenderTextureImage)
      .Required("ChestShadow", &ChestAnimation::ChestShadow)
      .Required("GlowParticle", &ChestAnimation::GlowParticle)
      .Required("OpeningEffect", &ChestAnimation::OpeningEffect)
      .Required("SkipLayout", &ChestAnimation::SkipLayout)
      .Required("SkipButton", &ChestAnimation::SkipButton)
      .Required("TapHint", &ChestAnimation::TapHint)
      .Optional("AnimationParameters", &ChestAnimation::AnimationParameters)
      .Action("OnTap", &ChestAnimation::OnTap)
      .Action("SkipAll", &ChestAnimation::SkipAll);
}

// The callback also marks the panel as in use: SkipAll does nothing while it is empty, so Play
// needs a real one.
void ChestAnimation::Play(const TransactionResultModel& result, RewardFlight::TopBarAmounts withheld,
                          Action callback, bool fadeOutBackground, bool skipAllImmediatelly) {
  // Amounts left from an earlier play must go out before `_withheld` is overwritten, or the top
  // bar would lack them for good.
  ReleaseAll();
  _withheld = std::move(withheld);
  _callback = std::move(callback);
  _fadeOutBackground = fadeOutBackground;
  ListItems(result);
  AwaitTap(nullptr);
  HideChestAndGlow();
  // SkipAll takes an active layout to mean that the cards are already laid out, so it must be off
  // before a new play.
  SkipLayout->SetActive(false);
  SkipButton->SetActive(!skipAllImmediatelly);
  SetActive(true);

  AnimationsBackground::Instance->Show(AnimationParameters.BackgroundFadeInDuration,
                                       AnimationParameters.BackgroundFadeInEasing);
  Start(skipAllImmediatelly ? Summary() : Intro());
}

// Fixes the order of the cards: currencies, then items, then points. Other resources get no card.
// The factor 1.0 makes the amounts double, as a braced initialiser refuses a narrowing conversion.
void ChestAnimation::ListItems(const TransactionResultModel& result) {
  _allItems.clear();
  _cardsDealt = 0;
  for (const auto& [key, amount] : result.Currencies) _allItems.push_back({key, "Currency", 1.0 * amount});
  for (const auto& item : result.Items)
    _allItems.push_back({item->Name, item->Class, 1.0 * item->AmountRemaining});
  if (const double* points = result.Resources.Find(ResourceManager::POINTS)) {
    _allItems.push_back({ResourceManager::POINTS, "Resource", *points});
  }
}

// Covers a panel that is switched off before Close. After Close it finds nothing left to release.
void ChestAnimation::OnDisable() { ReleaseAll(); }

// Finds the top bar's entry for a card. Currencies go by their own name and points by the key
// "points".
void ChestAnimation::Release(const ChestAnimationItem& item) {
  const std::string key = item.Class == "Currency"                                           ? item.Name
                          : item.Class == "Resource" && item.Name == ResourceManager::POINTS ? "points"
                                                                                             : "";
  const auto withheld = _withheld.find(key);
  // The entry is erased below with its full amount, so a second card of the same good finds none
  // and adds nothing twice.
  if (withheld == _withheld.end()) return;
  RewardFlight::ReleaseToTopBar({*withheld});
  _withheld.erase(withheld);
}

void ChestAnimation::ReleaseAll() { RewardFlight::ReleaseToTopBar(std::exchange(_withheld, {})); }

// The hint comes with the closed chest, a card at rest and the laid-out grid. In the other phases
// a tap cuts the wait short without being asked for.
void ChestAnimation::AwaitTap(TapHandler handler, bool hint) {
  _onTap = handler;
  TapHint->SetActive(hint);
}

void ChestAnimation::OnTap() {
  // The handler is copied and cleared first, because the phase it starts sets a new one that must
  // not be wiped. Tweens are not routines and keep running, so handlers that skip ahead settle
  // them themselves. A tap without a handler leaves the routines alone.
  const TapHandler handler = _onTap;
  AwaitTap(nullptr);
  if (!handler) return;
  StopAllRoutines();
  (this->*handler)();
}

void ChestAnimation::PlaceChest() {
  // The chest is taken from the pool once and kept for later plays.
  if (!_chestInstance) _chestInstance = MainCanvas::Instance->Pool3D->Take<Animator>("chest", nullptr);
  AnimationCamera::Instance->Film(_chestInstance->GetNode(), AnimationParameters.ChestInitialPosition);
  _chestInstance->SetActive(true);
  _chestInstance->Rebind();

  RenderTextureImage->SetTexture(AnimationCamera::Instance->GetRenderTexture());
  // Leave slides the picture down and does not bring it back, so the next play has to stop that
  // tween and restore the height.
  Tweens::Kill(RenderTextureRect);
  RenderTextureRect->SetAnchoredY(PICTURE_Y);
  RenderTextureRect->SetActive(true);
}

Routine ChestAnimation::Intro() {
  const ChestAnimationParameters& timing = AnimationParameters;
  AudioManager::Play("chest_bounce");
  PlaceChest();
  SetOpacity(RenderTextureImage, 0);
  Animate(RenderTextureImage).Fade(1, timing.ChestFadeInDuration).Eased(timing.ChestFadeInEasing).Unscaled();
  SetOpacity(ChestShadow, 0);
  Animate(ChestShadow)
      .Fade(1, timing.BackgroundFadeInDuration)
      .Eased(timing.BackgroundFadeInEasing)
      .Unscaled();
  // Set after PlaceChest, because the handler uses the chest.
  AwaitTap(&ChestAnimation::OnClickToSkipFall);
  co_await RealSeconds(FALL_SECONDS);

  AwaitTap(&ChestAnimation::OnChestClicked, true);
  // The loop has no exit of its own. The routine is stopped by OnTap or SkipAll.
  while (true) {
    co_await RealSeconds(SHAKE_SECONDS);
    AudioManager::Play("chest_shake");
  }
}

// Jumps to the opening, so the chest and its shadow go straight to the opacity their fades were
// heading for.
void ChestAnimation::OnClickToSkipFall() {
  _chestInstance->Play(OPEN_STATE);
  SetOpacity(RenderTextureImage, 1);
  SetOpacity(ChestShadow, 1);
  AnimationsBackground::Instance->ForceStop();
  Start(OpenChest());
}

void ChestAnimation::OnChestClicked() {
  _chestInstance->SetTrigger("Open");
  Start(OpenChest());
}

Routine ChestAnimation::OpenChest() {
  AwaitTap(&ChestAnimation::OnClickToSkipOpen);
  co_await RealSeconds(OPEN_SECONDS);
  // From here until the end of ShowCard a tap does nothing, so the burst cannot be started twice.
  AwaitTap(nullptr);
  co_await BurstOpen();
}

Routine ChestAnimation::BurstOpen() {
  AudioManager::Play("chest_open");
  OpeningEffect->SetActive(true);
  co_await ShowCard(false);
}

// OnTap has already stopped OpenChest, so its own call to BurstOpen does not follow.
void ChestAnimation::OnClickToSkipOpen() {
  _chestInstance->Play(OPEN_STATE, 1);
  Start(BurstOpen());
}

Ref<RewardGridItem> ChestAnimation::Deal(const ChestAnimationItem& item, const Ref<Node>& parent,
                                         bool maximized) {
  const auto card = MainCanvas::Instance->UIPool->Take<RewardGridItem>("RewardGridItem", parent);
  // A pooled card may come back from where HideCard slid it, so it is centred again.
  card->GetNode()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  card->GetNode()->SetAnchoredPosition(Vec2(0));
  card->Populate(item.Class, item.Name, item.Amount, maximized);
  return card;
}

// Deals the next card, or leaves when none remains. By default the animated way takes 0.15 + 0.3 +
// 0.1 seconds, plus any counting of parts, before a tap counts. The instant way waits for the last
// 0.1 alone.
Routine ChestAnimation::ShowCard(bool instant) {
  const ChestAnimationParameters& timing = AnimationParameters;
  if (!CardsRemain()) co_return co_await Leave();
  ReturnCard();
  Release(_allItems[_cardsDealt]);
  // The count moves on as the card is dealt. With 3 items it is 3 while the last card shows, so
  // the next call leaves.
  _selectedCard = Deal(_allItems[_cardsDealt++], GetNode(), true);
  ShowParts(*_selectedCard, instant ? 0 : 1, false);
  Tweens::Kill(GlowParticle);
  GlowParticle->SetLocalScale(instant ? 1 : 0);

  if (instant) {
    AudioManager::Play("chest_reward_common");
  } else {
    _selectedCard->GetNode()->SetLocalScale(0);
    Animate(_selectedCard).Scale(1, timing.ItemAppearDuration).Eased(timing.ItemAppearEasing).Unscaled();
    Animate(GlowParticle).Scale(1, timing.GlowAppearDuration).Eased(timing.GlowAppearEasing).Unscaled();
    co_await RealSeconds(timing.ItemTitleAppearDelay);
    AudioManager::Play("chest_reward_common");
    co_await RealSeconds(std::max(timing.ItemAppearDuration, timing.BackgroundFadeInDuration));
    if (const float seconds = ShowParts(*_selectedCard, 0, true); seconds > 0) co_await RealSeconds(seconds);
  }
  co_await RealSeconds(timing.DelayBetweenSkips);
  AwaitTap(&ChestAnimation::OnItemClicked, true);
}

void ChestAnimation::OnItemClicked() {
  if (_selectedCard) _selectedCard->FinishCounting();
  Start(HideCard());
}

// With the default timings the card starts to slide at 0.15 seconds, the glow shrinks from 0.3 and
// the next card comes at 0.6. After the last card the glow is not waited for, and leaving starts
// at 0.3.
Routine ChestAnimation::HideCard() {
  const ChestAnimationParameters& timing = AnimationParameters;
  AwaitTap(&ChestAnimation::InstantNextItem);
  co_await RealSeconds(timing.ItemDissappearDelay);
  Animate(_selectedCard)
      .AnchoredMoveX(GetNode()->Size().x + CARD_EXIT_MARGIN, timing.ItemDissappearDuration)
      .Eased(timing.ItemDissappearEasing)
      .Unscaled()
      .OnComplete([this] { ReturnCard(); });
  co_await RealSeconds(timing.GlowDissappearDelay);
  Animate(GlowParticle).Scale(0, timing.GlowDissappearDuration).Eased(timing.GlowDissappearEasing).Unscaled();

  if (CardsRemain()) co_await RealSeconds(timing.GlowDissappearDuration);
  AwaitTap(nullptr);
  co_await ShowCard(false);
}

void ChestAnimation::InstantNextItem() {
  ReturnCard();
  Tweens::Kill(GlowParticle);
  // Matters when no card remains: ShowCard then leaves without touching the glow.
  GlowParticle->SetLocalScale(0);
  Start(ShowCard(true));
}

// Can be called with no card out. The tween is killed first, or it would go on moving a card that
// the pool may have handed to someone else.
void ChestAnimation::ReturnCard() {
  if (!_selectedCard) return;
  Tweens::Kill(_selectedCard->GetNode());
  MainCanvas::Instance->UIPool->PoolObject(std::exchange(_selectedCard, nullptr));
}

Routine ChestAnimation::Leave() {
  const ChestAnimationParameters& timing = AnimationParameters;
  // Hidden first, so the skip button cannot be pressed while the panel is on its way out.
  SkipButton->SetActive(false);
  Animate(RenderTextureRect)
      .AnchoredMoveY(-GetNode()->Size().y, timing.ItemDissappearDuration)
      .Eased(timing.ItemDissappearEasing)
      .Unscaled();
  FadeOutBackground();
  Animate(ChestShadow)
      .Fade(0, timing.ChestShadowFadeOutDuration)
      .Eased(timing.ChestShadowFadeOutEasing)
      .Unscaled();
  co_await RealSeconds(timing.ChestShadowFadeOutDuration);
  Close();
}

Routine ChestAnimation::Summary() {
  co_await Seconds(AnimationParameters.BackgroundFadeInDuration);
  // A single reward gets a full-size card. SkipAll stops this very routine, so nothing may be
  // added after the call.
  SkipAll(_allItems.size() == 1);
}

void ChestAnimation::SkipAll(bool maximizedItems) {
  // Ignores a panel that has closed or whose cards are already laid out.
  if (!_callback || SkipLayout->IsActiveSelf()) return;
  StopAllRoutines();
  ReturnCard();
  HideChestAndGlow();
  SkipButton->SetActive(false);
  // With the last card already seen, or an empty result, there is nothing to lay out and the panel
  // closes at once.
  if (!CardsRemain()) return EndSkip();

  SkipLayout->SetActive(true);
  FitSkipLayout();
  // Starts from the first item, so cards already seen are laid out again: after 2 of 5, the grid
  // holds 5.
  for (const ChestAnimationItem& item : _allItems) {
    _allRewardGridItems.push_back(Deal(item, SkipLayout, maximizedItems));
    ShowParts(*_allRewardGridItems.back(), 0, false);
  }
  ReleaseAll();
  AwaitTap(&ChestAnimation::EndSkip, true);
}

// A bagful of chests gives more cards than fit: the grid then gains columns and shrinks.
void ChestAnimation::FitSkipLayout() {
  // Keeps the grid near 3 by 4 in shape. 12 cards give sqrt(9) = 3 columns and scale 1. 20 cards
  // give sqrt(15), rounded up to 4, and scale 0.75.
  const float columns = std::ceil(std::sqrt(static_cast<float>(_allItems.size()) * GRID_COLUMNS / GRID_ROWS));
  const float scale = GRID_COLUMNS / std::max(GRID_COLUMNS, columns);
  // Size times scale stays the same, so the layout covers the same area on screen. Multiplying by
  // the old scale first undoes the last fit: 1200 at 0.75 goes back to 900 at 1.
  SkipLayout->SetSize(SkipLayout->Size() * SkipLayout->LocalScale().x / scale);
  SkipLayout->SetLocalScale(scale);
}

void ChestAnimation::EndSkip() {
  MainCanvas::Instance->UIPool->PoolAll(_allRewardGridItems);
  FadeOutBackground();
  Close();
}

void ChestAnimation::HideChestAndGlow() {
  // There is no chest until the first Intro, and Play calls this before that.
  if (_chestInstance) _chestInstance->SetActive(false);
  RenderTextureRect->SetActive(false);
  OpeningEffect->SetActive(false);
  Tweens::Kill(GlowParticle);
  GlowParticle->SetLocalScale(0);
}

void ChestAnimation::FadeOutBackground() const {
  if (!_fadeOutBackground) return;
  AnimationsBackground::Instance->Hide(AnimationParameters.ChestShadowFadeOutDuration, Ease::Linear);
}

void ChestAnimation::Close() {
  // Emptied first, which makes SkipAll do nothing from here on and lets the callback start a new
  // play with its own callback.
  const Action callback = std::exchange(_callback, nullptr);
  ReleaseAll();
  AwaitTap(nullptr);
  ReturnCard();
  HideChestAndGlow();
  PanelsEvents::Back(PanelManagerId::REWARDS);
  Call(callback);
}

}  // namespace Zund

/*
 * Draws one cell in either of two roles, set by IsTokenToBuy: a stack of a runner's tokens to
 * spend, or a rarity to buy. Populate fills the cell, SelectAmount reads the holdings and records
 * how many are taken, and ShowSelected gives the visual feedback. The cell decides nothing about
 * the exchange: its clicks go out through the static OnClick, and the dialog and the selector each
 * ignore cells that are not their own.
 */
#include "game/runners/exchange/runner_token_grid_item.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {
namespace {

constexpr float RESIZE_SECONDS = 0.25f;
constexpr float SELECTED_SIZE = 271;
constexpr float UNSELECTED_SIZE = 183;
constexpr float UNSELECTED_ALPHA = 0.8f;

}  // namespace

REGISTER_TYPE(RunnerTokenGridItem);

void RunnerTokenGridItem::Describe(Fields<RunnerTokenGridItem>& fields) {
  using Cell = RunnerTokenGridItem;
  fields.Optional("IsTokenToBuy", &Cell::IsTokenToBuy)
      .Optional("Rarity", &Cell::Rarity)
      .Required("BackgroundImage", &Cell::BackgroundImage)
      .Required("PortraitImage", &Cell::PortraitImage)
      .Required("UnknownRunnerIcon", &Cell::UnknownRunnerIcon)
      .Optional("RunnerIcon", &Cell::RunnerIcon)
      .Optional("TokensAmountContainer", &Cell::TokensAmountContainer)
      .Required("TokensAmountLabel", &Cell::TokensAmountLabel)
      .Required("Content", &Cell::Content)
      .Optional("SelectionCover", &Cell::SelectionCover)
      .Required("CanvasGroup", &Cell::CanvasGroup)
      .Action("Click", &Cell::Click);
}

void RunnerTokenGridItem::Populate(std::shared_ptr<RunnerModel> model) {
  _model = std::move(model);
  UnknownRunnerIcon->SetActive(!_model);
  if (RunnerIcon) RunnerIcon->SetActive(_model != nullptr);
  if (TokensAmountContainer) TokensAmountContainer->SetActive(_model != nullptr);
  // Handed to the sprite requests below, so that Content is shown by the group's callback and not
  // directly by this method.
  const SpriteGroup sprites{this, [this] { Content->SetActive(true); }};
  if (_model) {
    if (RunnerIcon) RunnerSprites::Icon(RunnerIcon, *_model, sprites);
    // Needs _model to be set, as the token's name is built from it. With 35 tokens held, the label
    // then reads 0/35.
    SelectAmount(0);
    // With no runner, the Rarity set in the content stays and picks the background and frame.
    Rarity = _model->Rarity;
  }
  RunnerSprites::Background(BackgroundImage, Rarity, sprites);
  if (IsTokenToBuy) {
    RunnerSprites::TokenFrame(PortraitImage, Rarity, sprites);
  } else {
    RunnerSprites::Frame(PortraitImage, Rarity, sprites);
  }
  if (SelectionCover) SelectionCover->SetActive(false);
}

std::string RunnerTokenGridItem::TokenName() const {
  return std::string(RunnersManager::TOKEN_PREFIX) + RunnerName();
}

void RunnerTokenGridItem::SelectAmount(int amount) {
  const PlayerItems stacks =
      PlayerManager::Instance->GetPlayerItemsByName(TokenName(), GameModeManager::CurrentGameMode());
  // The first stack stands for the whole holding, as it does when the dialog spends it. No stack
  // counts as 0.
  TokensAmount = stacks.empty() ? 0 : stacks.front()->AmountRemaining;
  // Taken as given, so the caller has to cap it beforehand.
  TokensSelectedAmount = amount;
  TokensAmountLabel->SetText(fmt::format("{}/{}", amount, TokensAmount));
}

void RunnerTokenGridItem::ShowSelected(bool selected) {
  if (!IsTokenToBuy) {
    if (SelectionCover) SelectionCover->SetActive(selected);
    return;
  }
  // A tween still running from the last choice would fight the new one over size and alpha.
  _resize.Kill();
  // Rebuilding the parent's layout at each step moves the neighbours along as the cell grows or
  // shrinks, so the parent must have a LayoutGroup.
  _resize =
      AnimateSequence()
          .Append(Animate(CanvasGroup).Fade(selected ? 1 : UNSELECTED_ALPHA, RESIZE_SECONDS))
          .Join(Animate(this).SizeDelta(Vec2(selected ? SELECTED_SIZE : UNSELECTED_SIZE), RESIZE_SECONDS))
          .OnUpdate([this] { GetNode()->Parent()->Get<LayoutGroup>()->Rebuild(); });
}

}  // namespace Zund

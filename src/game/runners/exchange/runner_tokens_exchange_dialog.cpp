/*
 * Trades tokens of one rarity for random tokens of the next. Populate makes sure that a rarity is
 * chosen, lists the stacks that can pay for it and prices the order. A later change of amount or
 * selection ends in CalculateNecessaryPoints, which deals the price out over _selectedTokens, sets
 * _tokensSelectedAmount and refreshes the widgets. Exchange only asks for confirmation;
 * ExchangeConfirmation checks the holdings again, grants, spends and starts over.
 */
#include "game/runners/exchange/runner_tokens_exchange_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/liveops/shop/confirmation_purchase_dialog.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/exchange/runner_token_grid_item.h"
#include "game/runners/exchange/token_grid_item_selector.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {
namespace {

using Tab = RunnerTokensExchangeDialog;

// Degrees a second.
constexpr float GLOW_ROTATION_SPEED = -45;

}  // namespace

REGISTER_TYPE(RunnerTokensExchangeDialog);

void Tab::Describe(Fields<Tab>& fields) {
  fields.Required("RunnersToBurnPool", &Tab::RunnersToBurnPool)
      .Required("NoTokens", &Tab::NoTokens)
      .Required("Glow", &Tab::Glow)
      .Required("TokenToBuySelector", &Tab::TokenToBuySelector)
      .Required("TokensCollectedBar", &Tab::TokensCollectedBar)
      .Required("AmountToBuyLabel", &Tab::AmountToBuyLabel)
      .Required("ExchangeButton", &Tab::ExchangeButton)
      .Required("AmountMinusButton", &Tab::AmountMinusButton)
      .Required("AmountPlusButton", &Tab::AmountPlusButton)
      .Action("AmountToBuyPlus", &Tab::AmountToBuyPlus)
      .Action("AmountToBuyMinus", &Tab::AmountToBuyMinus)
      .Action("AutoSelect", &Tab::AutoSelect)
      .Action("Exchange", &Tab::Exchange);
}

void Tab::OnEnable() { ListenWhileEnabled(RunnerTokenGridItem::OnClick, &Tab::RunnerTokenGridItemClick); }

void Tab::OnUpdate() {
  // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
  // seconds turns it by 0.9 degrees.
  Glow->SetRotation(AroundAxis(GLOW_ROTATION_SPEED * Time::Delta(), Axis::FORWARD) * Glow->Rotation());
}

void Tab::Populate() {
  // Dropped before the cells go back to the pool, or the selection would still refer to cells
  // reused for other runners.
  _selectedTokens.clear();
  for (const auto& cell : TokenToBuySelector->Children) cell->Populate();
  // Done once, so that later calls keep the player's choice. It has to come before the listing and
  // the pricing, which both read SelectedTokenToBuy.
  if (!TokenToBuySelector->Initialized) TokenToBuySelector->Initialize();
  ListSpendableTokens();
  UpdatePlusAndMinusButtons();
  CalculateNecessaryPoints();
}

void Tab::ListSpendableTokens() {
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  pool.PoolAll(_tokensPool);
  for (const auto& tokens : PlayerManager::Instance->GetPlayerItemsByClass(
           RunnersManager::TOKEN_CLASS, GameModeManager::CurrentGameMode())) {
    // The reverse of RunnerTokenGridItem::TokenName: without the prefix, the runner's name is
    // left.
    const auto runner = RunnersManager::Instance->GetRunnerModel(
        Text::Replace(tokens->Name, RunnersManager::TOKEN_PREFIX, ""));
    // Only the rarity one step below can pay: to buy a rarity of value 3, a runner of value 2 is
    // listed, as 2 + 1 = 3. Tokens with no known runner are passed over.
    if (!runner || static_cast<int>(runner->Rarity) + 1 != static_cast<int>(SelectedTokenToBuy->Rarity))
      continue;
    _tokensPool.push_back(
        pool.Take<RunnerTokenGridItem>("RunnerTokenGridItem", RunnersToBurnPool->GetNode()));
    _tokensPool.back()->Populate(runner);
  }
  RunnersToBurnPool->Rebuild();
  NoTokens->SetActive(_tokensPool.empty());
}

// At a BuyingPrice of 10, 3 tokens cost 30. A rarity that is not found gives 0, and then no cell
// can be selected, as 0 selected is not below 0.
int Tab::GetTotalPrice() const {
  const auto rarity = RunnersManager::Instance->GetRunnerRarity(SelectedTokenToBuy->Rarity);
  return rarity ? rarity->BuyingPrice * _amountToBuy : 0;
}

void Tab::ChangeAmountToBuy(int step) {
  _amountToBuy = std::clamp(_amountToBuy + step, 1, AMOUNT_TO_BUY_MAX_VALUE);
  UpdatePlusAndMinusButtons();
  // A lower price may leave the last chosen cells with nothing to give, and this drops them.
  CalculateNecessaryPoints();
}

void Tab::UpdatePlusAndMinusButtons() {
  AmountPlusButton->SetInteractable(_amountToBuy < AMOUNT_TO_BUY_MAX_VALUE);
  AmountMinusButton->SetInteractable(_amountToBuy > 1);
}

void Tab::RunnerTokenGridItemClick(Ref<RunnerTokenGridItem> cell) {
  // OnClick is shared by all cells, including those of the selector.
  if (!Contains(_tokensPool, cell)) return;
  if (RemoveFirst(_selectedTokens, cell)) {
    // Reset here because the recalculation below visits only cells that are still selected.
    cell->SelectAmount(0);
    cell->Unselect();
  } else if (_tokensSelectedAmount < GetTotalPrice()) {
    // Reached only while the price is not yet covered. The cell gets its amount in the
    // recalculation below.
    _selectedTokens.push_back(cell);
    cell->Select();
  }
  CalculateNecessaryPoints();
}

void Tab::AutoSelect() {
  ClearSelection();
  // Takes cells in listed order until the price is met. For a price of 30 and stacks of 12, 25 and
  // 9, the first gives 12, the second 18, and the third is left alone.
  for (const auto& cell : _tokensPool) {
    if (_tokensSelectedAmount < GetTotalPrice()) RunnerTokenGridItemClick(cell);
  }
}

void Tab::ClearSelection() {
  // The exchange empties the member before the loop, so the recalculation afterwards finds no
  // cells and sets the total to 0.
  for (const auto& cell : std::exchange(_selectedTokens, {})) {
    cell->Unselect();
    cell->SelectAmount(0);
  }
  CalculateNecessaryPoints();
}

void Tab::CalculateNecessaryPoints() {
  const int price = GetTotalPrice();
  _tokensSelectedAmount = 0;
  // Loops over a copy, because cells are removed from _selectedTokens on the way.
  for (const auto& cell : std::vector(_selectedTokens)) {
    // Each cell gives what it holds, up to what is still missing. If cells of 12 and 25 cover a
    // price of 30 and the price falls to 10, the first gives 10 and the second 0, which unselects
    // it.
    cell->SelectAmount(std::max(0, std::min(cell->TokensAmount, price - _tokensSelectedAmount)));
    _tokensSelectedAmount += cell->TokensSelectedAmount;
    if (cell->TokensSelectedAmount > 0) continue;
    cell->Unselect();
    RemoveFirst(_selectedTokens, cell);
  }
  AmountToBuyLabel->SetText(std::to_string(_amountToBuy));
  ExchangeButton->SetInteractable(IsPriceCovered());
  TokensCollectedBar->UpdateValues(_tokensSelectedAmount, price);
  TokensCollectedBar->SetLabelValue(fmt::format("{}/{}", _tokensSelectedAmount, price));
}

bool Tab::IsPriceCovered() const {
  // The test for an empty selection matters when the price is 0, which a total of 0 would
  // otherwise cover.
  return !_selectedTokens.empty() && _tokensSelectedAmount >= GetTotalPrice();
}

void Tab::Exchange() {
  if (!IsPriceCovered()) return;
  ConfirmationPurchaseDialog::Givers given;
  for (const auto& cell : _selectedTokens) given.emplace_back(cell->RunnerName(), cell->TokensSelectedAmount);
  // One rarity speaks for all the selected cells, as the listing holds only one. The front exists
  // because a covered price implies a selection.
  const auto populate = [this, given,
                         spent = _selectedTokens.front()->Rarity](ConfirmationPurchaseDialog& popup) {
    popup.Populate(given, spent, _amountToBuy, SelectedTokenToBuy->Rarity, Guard(&Tab::ExchangeConfirmation),
                   {});
  };
  PanelsEvents::Show<ConfirmationPurchaseDialog>(*this, "ConfirmationPurchaseDialog",
                                                 PanelBehavior::KeepActive, populate);
}

void Tab::ExchangeConfirmation() {
  // The holdings may have changed while the question stood.
  for (const auto& cell : _selectedTokens) cell->SelectAmount(0);
  // SelectAmount(0) has just renewed each TokensAmount, and this deals the price out again by
  // those counts. On its own it would cap by the older ones.
  CalculateNecessaryPoints();
  if (!IsPriceCovered()) return;
  const auto grant = RewardsHelper::GenerateRandomTokenTransation(_amountToBuy, SelectedTokenToBuy->Rarity);
  // A catalogue with no tokens of that rarity has nothing to sell.
  if (grant->Transactions.empty()) return;
  const TransactionResultModel result = grant->ApplyTransaction("", true);
  // Comes after the return for an empty grant, so that nothing is spent when nothing can be given.
  SpendSelectedTokens();
  RewardsHelper::ShowSummaryReward(result, Guard([this] {
                                     _amountToBuy = 1;
                                     Populate();
                                   }));
}

void Tab::SpendSelectedTokens() {
  PlayerManager& player = *PlayerManager::Instance;
  PlayerItems spent;
  for (const auto& cell : _selectedTokens) {
    // A copy, since its AmountRemaining is overwritten with the amount to consume: 18 out of a
    // stack of 25, say. The player's own record must not be changed that way. The stack exists
    // because cells without tokens were dropped from the selection.
    spent.push_back(std::make_shared<PlayerItemModel>(
        *player.GetPlayerItemsByName(cell->TokenName(), GameModeManager::CurrentGameMode()).front()));
    spent.back()->AmountRemaining = cell->TokensSelectedAmount;
  }
  player.ConsumeItems(spent, GameModeManager::CurrentGameMode());
  ClearSelection();
}

}  // namespace Zund

#pragma once

#include "game/game.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace KolbrinSdk {
class LayoutGroup;
class ProgressBar;
}  // namespace KolbrinSdk

namespace Zund {

class RunnerTokenGridItem;
class TokenGridItemSelector;

// The token exchange: tokens of one rarity buy random tokens of the next. The cells chosen first are used
// up first, and the last gives only what is still missing.
class RunnerTokensExchangeDialog final : public Component {
 public:
  static constexpr int AMOUNT_TO_BUY_MAX_VALUE = 12;
  static void Describe(Fields<RunnerTokensExchangeDialog>& fields);

  void Populate();
  int GetTotalPrice() const;
  // The exchange itself; nothing unless the chosen tokens are still there to cover the price.
  void ExchangeConfirmation();

  // The selector's cell of the rarity to buy.
  Ref<RunnerTokenGridItem> SelectedTokenToBuy;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void ListSpendableTokens();
  void AmountToBuyPlus() { ChangeAmountToBuy(1); }
  void AmountToBuyMinus() { ChangeAmountToBuy(-1); }
  void ChangeAmountToBuy(int step);
  void UpdatePlusAndMinusButtons();
  void RunnerTokenGridItemClick(Ref<RunnerTokenGridItem> cell);
  void AutoSelect();
  void ClearSelection();
  void CalculateNecessaryPoints();
  bool IsPriceCovered() const;
  void Exchange();
  void SpendSelectedTokens();

  Ref<LayoutGroup> RunnersToBurnPool;
  Ref<Node> NoTokens;
  Ref<Node> Glow;
  Ref<TokenGridItemSelector> TokenToBuySelector;
  Ref<ProgressBar> TokensCollectedBar;
  Ref<Label> AmountToBuyLabel;
  Ref<Button> ExchangeButton;
  Ref<Button> AmountMinusButton;
  Ref<Button> AmountPlusButton;

  std::vector<Ref<RunnerTokenGridItem>> _tokensPool;
  // In the order chosen.
  std::vector<Ref<RunnerTokenGridItem>> _selectedTokens;
  int _amountToBuy = 1;
  int _tokensSelectedAmount = 0;
};

}  // namespace Zund

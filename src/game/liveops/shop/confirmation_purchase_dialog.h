#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {
class CurrencyCost;
}

namespace Zund {

enum class RarityType;

// Asks before hard currency or tokens are spent. Each filling takes one answer; the callbacks may be empty.
class ConfirmationPurchaseDialog final : public Singleton<ConfirmationPurchaseDialog> {
 public:
  static constexpr const char* PANEL = "ConfirmationPurchaseDialog";

  static void Describe(Fields<ConfirmationPurchaseDialog>& fields);

  // `what` is the name of the offer, as its tile shows it.
  void Populate(const CurrencyCost& cost, const std::string& what, Action confirmCallback,
                Action cancelCallback);
  // Whose tokens an exchange gives: a runner's name and how many of hers.
  using Givers = std::vector<std::pair<std::string, int>>;
  // For an exchange of tokens, naming whose tokens go.
  void Populate(const Givers& given, RarityType inputTokensRarity, int outputTokensAmount,
                RarityType outputTokensRarity, Action confirmCallback, Action cancelCallback);

  // Its buttons
  void Yes() { Answer(_confirmCallback); }
  void Close() { Answer(_cancelCallback); }

 private:
  void Ask(std::string title, std::string description, Action confirmCallback, Action cancelCallback);
  void Answer(Action callback);

  Ref<Label> Title;
  Ref<Label> Description;

  bool _isAsking = false;
  Action _confirmCallback;
  Action _cancelCallback;
};

}  // namespace Zund

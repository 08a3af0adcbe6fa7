#pragma once

#include "game/game.h"
#include "sdk/backend/economy/transaction.h"

namespace Zund {

// A handful of particles that burst from a widget and fly to one of the bars, in real time.
struct RewardFlight {
  void Play(Action landed) const;

  // The top bar's currency labels: held from before a grant, so that they count up when the particles arrive;
  // released, they catch up with their balances and follow them again.
  static void HoldCurrencyLabels();
  static void ReleaseCurrencyLabels();

  // What a grant adds to the balances of the top bar's labels, by "hard", "soft" and "points".
  using TopBarAmounts = std::map<std::string, double>;
  // For goods that are granted now and shown arriving later: the top bar's labels show their balances less
  // the grant's goods until these are released. Gives what was withheld, which is nothing without a top bar.
  static TopBarAmounts WithholdFromTopBar(const TransactionResultModel& result);
  static void ReleaseToTopBar(const TopBarAmounts& amounts);

  // "hard", "soft" or "points" for the top bar, or "token" for the bottom one.
  std::string RewardType;
  // A particle for each, up to ten; ten for 0.
  int Amount = 0;
  // The middle of the screen when it is gone.
  Ref<Node> Origin;
  // Released to the top bar as the particles land.
  TopBarAmounts Withheld;
};

}  // namespace Zund

// What the content check requires of the rarities that the token exchange sells.

#include "game/runners/exchange/runner_token_grid_item.h"
#include "game/runners/exchange/token_grid_item_selector.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

// Content without a selector passes at once; otherwise each cell is checked for what the dialog
// needs to sell its rarity.
static void CheckTokenExchange(const std::string& path, Node& root, Problems& problems) {
  const auto selector = root.GetInChildren<TokenGridItemSelector>();
  if (!selector) return;
  // The tables have checks of their own.
  Problems elsewhere;
  const auto runners = TitleTables::Read<std::vector<RunnerModel>>(elsewhere, RunnerModel::TABLE);
  const auto rarities =
      TitleTables::Read<std::vector<RunnerRarityModel>>(elsewhere, RunnerRarityModel::TABLE);

  // TokenGridItemSelector::Initialize selects this cell without a test for null.
  if (!selector->DefaultCell()) problems.Add(path, "Children needs a cell whose Rarity is RARE");
  for (const auto& cell : selector->Children) {
    const std::string place = fmt::format("{}: {}", path, cell->NodeName());
    const auto rarity =
        std::ranges::find(rarities, static_cast<int>(cell->Rarity), &RunnerRarityModel::Rarity);
    // Without a price above 0, GetTotalPrice gives no positive sum, so no cell could be selected
    // to pay and the exchange would stay disabled.
    if (rarity == rarities.end() || rarity->BuyingPrice <= 0)
      problems.Add(place, "its Rarity needs a BuyingPrice above 0 in " +
                              TitleTables::PathOf(RunnerRarityModel::TABLE));
    // The exchange grants random tokens of this rarity, and ExchangeConfirmation stops when the
    // grant is empty.
    if (!std::ranges::count(runners, cell->Rarity, &RunnerModel::Rarity))
      problems.Add(place, "no runner has its Rarity");
  }
}
REGISTER_CONTENT_CHECK(CheckTokenExchange);

}  // namespace Zund

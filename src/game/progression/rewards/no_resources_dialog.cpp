/*
 * Prices a list of missing goods in gems, shows one pooled entry for each, and sells them as a
 * single transaction. Populate works out the cost and builds the transaction, while Content stays
 * hidden until the sprites of the entries have loaded. GetResources then uses that cost and that
 * transaction, so Populate has to run before it. The sprites belong to the dialog rather than to
 * the single entries, which is why the pictures appear together.
 */
#include "game/progression/rewards/no_resources_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/cost_helper.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/roster/runner_model.h"
#include "game/shell/all_panels_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {
namespace {

constexpr char ORIGIN[] = "BuyResources";

}  // namespace

REGISTER_TYPE(NoResourcesGridItem);
REGISTER_TYPE(NoResourcesDialog);

void NoResourcesGridItem::Describe(Fields<NoResourcesGridItem>& fields) {
  fields.Required("Icon", &NoResourcesGridItem::Icon)
      .Required("RunnerIcon", &NoResourcesGridItem::RunnerIcon)
      .Required("RunnerPortrait", &NoResourcesGridItem::RunnerPortrait)
      .Required("RunnerBg", &NoResourcesGridItem::RunnerBg)
      .Required("Amount", &NoResourcesGridItem::Amount);
}

void NoResourcesGridItem::Populate(const std::string& type, const std::string& key, double amount,
                                   Owner& owner, const Action& allLoaded) {
  Amount->SetText(FormatHelper::FormatNumber(amount, "Idle"));
  RunnerBg->SetActive(false);
  // Currencies and resources share Icon, while a token uses the framed runner picture below. For a
  // token this switches Icon off, which also clears what an earlier use of the pooled entry left
  // there.
  Icon->SetActive(type == "Currency" || type == "Resource");
  if (Icon->IsActiveSelf()) {
    ZundSpriteManager::Load(Icon, "UI", type == "Currency" ? CurrencyIcon(key) : RESOURCE_ICON, owner,
                            allLoaded);
  }
  // The lookup is made for tokens alone. A token without a runner gives null, and the entry then
  // shows its amount with no picture.
  if (const auto runner = type == "Token" ? RunnerOfToken(key) : nullptr) {
    FramedPicture{RunnerIcon, RunnerBg, RunnerPortrait}.Load(
        "Runners", runner->RunnerName + "_icon", static_cast<int>(runner->Rarity), owner, allLoaded);
  }
}

void NoResourcesDialog::Describe(Fields<NoResourcesDialog>& fields) {
  fields.Required("Content", &NoResourcesDialog::Content)
      .Required("Grid", &NoResourcesDialog::Grid)
      .Required("CostLabel", &NoResourcesDialog::CostLabel)
      .Action("GetResources", &NoResourcesDialog::GetResources)
      .Action("Close", &NoResourcesDialog::Close);
}

void NoResourcesDialog::Populate(const std::vector<ResourceModel>& resources, Action successCallback) {
  _successCallback = std::move(successCallback);
  // Content comes back through Activate, which the entries pass on as their load callback. The
  // list therefore needs at least one entry, as an empty one leaves Content hidden.
  Content->SetActive(false);
  _cost = std::make_shared<CurrencyCost>(CostHelper::GetGemCost(resources));
  CostLabel->SetText(FormatHelper::FormatCost(_cost, "Zund"));

  // The entries of the previous showing go back to the pool before new ones are taken, so that
  // reopening the dialog does not stack old rows in the grid.
  ClearResoruces();
  _transaction = std::make_shared<MultipleTransaction>();
  for (const ResourceModel& resource : resources) AddResource(resource);
}

void NoResourcesDialog::Populate(const ResourceModel& resource, Action successCallback) {
  Populate(std::vector{resource}, std::move(successCallback));
}

void NoResourcesDialog::ClearResoruces() { MainCanvas::Instance->UIPool->PoolAll(_resources); }

void NoResourcesDialog::AddResource(const ResourceModel& resource) {
  const auto entry = MainCanvas::Instance->UIPool->Take<NoResourcesGridItem>("NoResourcesGridItem", Grid);
  entry->Populate(resource.Type, resource.Key, resource.Amount, *this, [this] { Activate(); });
  _resources.push_back(entry);
  SetTransaction(resource.Type, resource.Key, resource.Amount);
}

void NoResourcesDialog::SetTransaction(const std::string& type, const std::string& key, int amount) {
  TransactionList& grants = _transaction->Transactions;
  if (type == "Currency" && key == "soft")
    grants.push_back(std::make_shared<CurrencyTransaction>(key, amount));
  if (type == "Token") grants.push_back(std::make_shared<ItemTransaction>(key, amount));
}

void NoResourcesDialog::Activate() { Content->SetActive(true); }

void NoResourcesDialog::GetResources() {
  if (!_transaction) return;
  // The transaction is left in place here, so the player can visit the shop and then buy from the
  // same dialog.
  if (!_cost->HasEnough()) return IdleSceneBottomDialog::Instance->ShowShop();

  // The member is emptied before the goods are granted, so a second tap stops at the null check
  // above and cannot buy twice. The balance was checked just before, and the cost is deducted
  // straight after the grant.
  const TransactionResultModel bought = std::exchange(_transaction, nullptr)->ApplyTransaction(ORIGIN, true);
  _cost->DeductCost(ORIGIN, true);
  RewardsHelper::ShowPurchase(bought, CostLabel->GetNode(), {});
  Call(std::exchange(_successCallback, nullptr));
  Close();
}

void NoResourcesDialog::Close() { PanelsEvents::Back(PanelManagerId::MAIN); }

}  // namespace Zund

/*
 * Fills the tile of a shop offer and carries its purchase through. Binding fetches the offer, its
 * catalogue item and its stock record before the labels, which read them. A tap is checked for
 * stock and funds and reaches DoPurchase directly or through the confirmation hook; the shop
 * manager then runs the transaction. The outcome goes to the callbacks together with the item that
 * was bought.
 */
#include "sdk/liveops/shop/shop_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/backend/economy/cost.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/sprites/sprite_manager.h"
#include "sdk/core/widgets/timer_label.h"
#include "sdk/liveops/shop/shop_manager.h"

namespace KolbrinSdk {

void ShopEntryView::Describe(Fields<ShopEntryView>& fields) {
  fields.Optional("TitleLabel", &ShopEntryView::TitleLabel)
      .Optional("Timer", &ShopEntryView::Timer)
      .Optional("TimerLabel", &ShopEntryView::TimerLabel);
}

void ShopEntryView::ShowCountdown(const ShopEntryModel& entry) {
  if (!Timer) return;
  // An entry without a timer counts as having no time left, which hides the node.
  const int64_t secondsLeft = entry.Timer ? entry.Timer->GetRemainingTime() : 0;
  // Started first, so that showing it does not resume a countdown that has run out.
  if (secondsLeft > 0 && TimerLabel) TimerLabel->StartTimer(secondsLeft, [this] { EndedTimer(); });
  Timer->SetActive(secondsLeft > 0);
}

void ShopEntryView::EndedTimer() {
  if (Timer) Timer->SetActive(false);
}

REGISTER_TYPE(ShopGridItem);

void ShopGridItem::Describe(Fields<ShopGridItem>& fields) {
  fields.Base<ShopEntryView>()
      .Optional("AnalyticsOrigin", &ShopGridItem::AnalyticsOrigin)
      .Optional("AmountLabel", &ShopGridItem::AmountLabel)
      .Optional("CostLabel", &ShopGridItem::CostLabel)
      .Optional("ItemImage", &ShopGridItem::ItemImage)
      .Action("Purchase", &ShopGridItem::Purchase);
}

void ShopGridItem::InitializeShopGridItem(Item itemModel) {
  _shopItemModel = std::move(itemModel);
  _baseItemModel = ItemsManager::Instance->GetItem(_shopItemModel->ItemName);
  // For a limited offer seen for the first time this creates and saves its record, so merely
  // showing the tile can write player data.
  _playerShopItemModel = ShopManager::Instance->StockOf(*_shopItemModel);

  SetTitleLabel();
  SetItemImage();
  InitializeAmount();
  InitializeCost();
  InitializeTimer();
}

void ShopGridItem::SetItemImage() {
  if (ItemImage) LoadMappedSprite(ItemImage, "ShopIcon_" + _shopItemModel->Id);
}

void ShopGridItem::LoadMappedSprite(const Ref<Image>& image, const std::string& name) {
  SpriteManager::Instance->GetMappedSprite(*this, name, [this, image, item = _shopItemModel](auto sprite) {
    // Compares pointers, so an offer reloaded as a new model counts as another one even if its id
    // is the same.
    if (item == _shopItemModel) image->SetSprite(std::move(sprite));
  });
}

std::string ShopGridItem::Title() const { return Localization::Get("ShopItemTitle_" + _shopItemModel->Id); }

void ShopGridItem::SetTitleLabel() {
  if (TitleLabel) TitleLabel->SetText(Title());
}

void ShopGridItem::InitializeAmount() {
  // An unlimited offer has no record and shows an empty amount.
  if (AmountLabel)
    AmountLabel->SetText(_playerShopItemModel ? std::to_string(_playerShopItemModel->Amount) : "");
}

void ShopGridItem::InitializeCost() {
  if (CostLabel) CostLabel->SetText(FormatHelper::FormatCost(_shopItemModel->Cost));
}

void ShopGridItem::Purchase() {
  if (IsSoldOut()) return;
  const std::shared_ptr<ICost> cost = _shopItemModel->Cost;
  if (cost && !cost->HasEnough()) return ShowNotEnoughCurrency();
  // An offer without a cost, or one paid through the store, skips the confirmation.
  if (cost && !cost->IsIAP()) return ShowConfirmationPopup();
  DoPurchase(_shopItemModel);
}

void ShopGridItem::DoPurchase(Item item) {
  // Checked again because the shop may have refreshed between the tap and the confirmation. The
  // stock is looked up from the item, since the tile's own record may belong to another offer by
  // now.
  if (!ShopManager::Instance->IsItemEnabled(*item)) return;
  if (const auto stock = ShopManager::Instance->StockOf(*item); stock && stock->Amount <= 0) return;

  ShopManager::Instance->PurchaseShopItem(
      item, AnalyticsOrigin,
      Guard([this, item](const TransactionResultModel& result) { Purchased(item, result); }),
      Guard([this, item](const std::string& error) { PurchaseFailed(item, error); }));
}

void ShopGridItem::Purchased(const Item& item, const TransactionResultModel& result) {
  LogHelper::LogSdk("Successfully purchased shop item: " + result.ToText());
  // Stock goes down before the refresh, so whatever the refresh redraws sees the new amount. The
  // callback comes last and gets the item as an argument, because the tile may have been bound
  // anew.
  ShopManager::Instance->TakeStock(*item);
  ShopManager::Instance->UpdateEnabledShop();
  Call(SuccessfulPurchase, item, result);
}

void ShopGridItem::PurchaseFailed(const Item& item, const std::string& error) {
  // A failed purchase leaves the stock untouched.
  LogHelper::LogSdk(fmt::format("Error {} when trying to purchase {}", error, item->Id));
  Call(UnsuccessfulPurchase, item, error);
}

void ShopGridItem::ShowNotEnoughCurrency() {
  LogHelper::LogSdk("Not enough currrency to purchase " + _shopItemModel->ItemName);
}

}  // namespace KolbrinSdk

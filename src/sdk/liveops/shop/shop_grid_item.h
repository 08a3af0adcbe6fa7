#pragma once

#include "sdk/backend/economy/transaction.h"
#include "sdk/liveops/shop/shop_model.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {

class BaseItemModel;
class TimerLabel;

// What tiles and sections both show: a title, and the time left of a period. Each may be unset.
class ShopEntryView : public Component {
 public:
  static void Describe(Fields<ShopEntryView>& fields);

  Ref<Label> TitleLabel;
  // Holds the TimerLabel.
  Ref<Node> Timer;
  Ref<KolbrinSdk::TimerLabel> TimerLabel;

 protected:
  void ShowCountdown(const ShopEntryModel& entry);
  virtual void EndedTimer();
};

// The tile of one offer, which runs its purchase and takes its stock.
//
// Every refresh of the shop gives it back to the pool and may bind it to another offer, so whatever waits for
// the player or the store carries the item that was tapped.
class ShopGridItem : public ShopEntryView {
 public:
  using Item = std::shared_ptr<ShopItemModel>;

  static void Describe(Fields<ShopGridItem>& fields);

  virtual void InitializeShopGridItem(Item itemModel);
  const Item& GetItem() const { return _shopItemModel; }

  // Its button. Nothing while it is sold out.
  virtual void Purchase();

  std::function<void(const Item&, const TransactionResultModel&)> SuccessfulPurchase;
  std::function<void(const Item&, const std::string& error)> UnsuccessfulPurchase;

  std::string AnalyticsOrigin;
  // Each may be unset.
  Ref<Label> AmountLabel;
  Ref<Label> CostLabel;
  Ref<Image> ItemImage;

 protected:
  // Showing
  virtual void SetItemImage();
  virtual void SetTitleLabel();
  virtual void InitializeAmount();
  virtual void InitializeCost();
  virtual void InitializeTimer() { ShowCountdown(*_shopItemModel); }
  // From the sprite map; dropped when the tile is bound to another offer meanwhile.
  void LoadMappedSprite(const Ref<Image>& image, const std::string& name);
  std::string Title() const;
  bool IsSoldOut() const { return _playerShopItemModel && _playerShopItemModel->Amount <= 0; }

  // Buying
  // Nothing when the item is no longer enabled or in stock.
  virtual void DoPurchase(Item item);
  virtual void ShowConfirmationPopup() { DoPurchase(_shopItemModel); }
  virtual void ShowNotEnoughCurrency();

  Item _shopItemModel;
  // Null when the catalogue lacks it.
  std::shared_ptr<BaseItemModel> _baseItemModel;
  // Null for an unlimited offer.
  std::shared_ptr<PlayerShopItemModel> _playerShopItemModel;

 private:
  void Purchased(const Item& item, const TransactionResultModel& result);
  void PurchaseFailed(const Item& item, const std::string& error);
};

}  // namespace KolbrinSdk

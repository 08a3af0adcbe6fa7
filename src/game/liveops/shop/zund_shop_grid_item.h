#pragma once

#include "engine/render/material.h"
#include "game/game.h"
#include "sdk/liveops/shop/shop_grid_item.h"

namespace Zund {

// The game's tile. It asks before hard currency is spent, presents what was bought, and greys when sold out.
class ZundShopGridItem : public ShopGridItem {
 public:
  // The entry of an item's Data that holds the text key of its corner tag.
  static constexpr const char* TAG_KEY = "tag";

  static void Describe(Fields<ZundShopGridItem>& fields);

  void InitializeShopGridItem(Item itemModel) override;
  void Purchase() override;

 protected:
  void InitializeAmount() override;
  void InitializeCost() override;
  void ShowConfirmationPopup() override;
  // What one purchase gives, as the question before it names it.
  std::string Goods() const;
  void ShowNotEnoughCurrency() override;

  // Null for the plain look.
  virtual void SetMaterial(const std::shared_ptr<Material>& material);
  virtual void OnSuccessfulPurchase(const Item& model, const TransactionResultModel& result);

 private:
  // Nothing when the player cancelled.
  void ShowFailure(const Item& model, const std::string& error);
  void ShowBubble(const std::string& text);

  // Each may be unset.
  Ref<Node> AmountContainer;
  Ref<Node> OutOfStock;
  Ref<Node> Tag;
  Ref<Label> TagLabel;
  Ref<Node> InfoBubblePosition;
  Asset<Material> GrayMat;
};

// A runner's token, on the colour of the runner's rarity. Its id is the token's name.
class ZundShopGridItemToken final : public ZundShopGridItem {
 public:
  static void Describe(Fields<ZundShopGridItemToken>& fields);

  void InitializeShopGridItem(Item itemModel) override;

 private:
  void SetMaterial(const std::shared_ptr<Material>& material) override;

  Ref<Image> IconBg;
};

// An offer that lists what its bundle holds.
class SingleOfferShopGridItem : public ZundShopGridItem {
 public:
  static void Describe(Fields<SingleOfferShopGridItem>& fields);

  void InitializeShopGridItem(Item itemModel) override;
  void ShowInfoDialog();

 protected:
  virtual void InitializeDescription();

 private:
  Ref<Label> Description;
};

// Its template pictures the contents.
class StarterPackItem final : public SingleOfferShopGridItem {
 private:
  void InitializeDescription() override {}
};

}  // namespace Zund

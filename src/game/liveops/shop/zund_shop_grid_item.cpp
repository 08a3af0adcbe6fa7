/*
 * Fills the shop's tiles and takes a purchase from the tap to its result. InitializeShopGridItem
 * stores the two result callbacks and hands the item to ShopGridItem; the derived tiles then add
 * their own parts from the stored models. Purchase ignores taps while a reward is active, and
 * ShowConfirmationPopup puts a question before hard currency is spent. Success goes to
 * OnSuccessfulPurchase, while a failed purchase or a short balance ends in ShowBubble.
 */
#include "game/liveops/shop/zund_shop_grid_item.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/liveops/shop/confirmation_purchase_dialog.h"
#include "game/liveops/shop/shop_info_dialog.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/help/tooltip_controller.h"
#include "platform/store/store.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/liveops/shop/shop_section.h"

namespace Zund {

namespace {

constexpr float TOOLTIP_WIDTH = 300;
// As wide as a tip may grow to take fewer lines.
constexpr float TOOLTIP_WIDEST = 640;
constexpr float TOOLTIP_SECONDS = 10;

// Empty for what has no inline icon.
std::string LineFor(const DropableModel* entry) {
  // The currency's key picks the icon: key "hard" with Amount 50 gives the sprite icons_hard
  // followed by x50. The line break at the end lets InitializeDescription simply join the lines.
  if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(entry)) {
    return fmt::format("<sprite name=\"icons_{}\">x{}\n", currency->CurrencyKey, currency->Amount);
  }
  const auto* drop = dynamic_cast<const DropableItemModel*>(entry);
  // Null both for an entry of another type and for a name the catalogue does not know; either way
  // the entry gets no line.
  const auto item = drop ? ItemsManager::Instance->GetItem(drop->ItemName) : nullptr;
  if (!item) return {};
  // Tokens share one icon whoever the runner is, while a chest needs a sprite named after its own
  // item.
  if (item->Class == RunnersManager::TOKEN_CLASS)
    return fmt::format("<sprite name=\"icons_token\">x{}\n", drop->Amount);
  if (item->Class == "Chest")
    return fmt::format("<sprite name=\"icons_{}\">x {}\n", item->ItemName, drop->Amount);
  return {};
}

}  // namespace

REGISTER_TYPE(ZundShopGridItem);
REGISTER_TYPE(ZundShopGridItemToken);
REGISTER_TYPE(SingleOfferShopGridItem);
REGISTER_TYPE(StarterPackItem);

void ZundShopGridItem::Describe(Fields<ZundShopGridItem>& fields) {
  fields.Base<ShopGridItem>()
      .Optional("AmountContainer", &ZundShopGridItem::AmountContainer)
      .Optional("OutOfStock", &ZundShopGridItem::OutOfStock)
      .Optional("Tag", &ZundShopGridItem::Tag)
      .Optional("TagLabel", &ZundShopGridItem::TagLabel)
      .Optional("InfoBubblePosition", &ZundShopGridItem::InfoBubblePosition)
      .Optional("GrayMat", &ZundShopGridItem::GrayMat);
}

// The tag points into the item's Data, so it is read before the item is moved to the base class.
// The tag's node is switched off as well as on, so a tile that is filled again does not keep the
// tag of its former item.
void ZundShopGridItem::InitializeShopGridItem(Item itemModel) {
  SuccessfulPurchase = [this](const Item& model, const TransactionResultModel& result) {
    OnSuccessfulPurchase(model, result);
  };
  UnsuccessfulPurchase = [this](const Item& model, const std::string& error) { ShowFailure(model, error); };
  const Value* tag = itemModel->Data.Find(TAG_KEY);
  if (Tag) Tag->SetActive(tag != nullptr);
  if (TagLabel && tag) TagLabel->SetText(Localization::Get(tag->ToText()));
  ShopGridItem::InitializeShopGridItem(std::move(itemModel));
}

void ZundShopGridItem::InitializeAmount() {
  // Null puts the plain look back when a tile is in stock again. A tile without an amount label is
  // never greyed here, even when sold out.
  SetMaterial(AmountLabel && IsSoldOut() ? GrayMat.Get() : nullptr);
  if (!AmountLabel) return;

  // The player's model may be null. The stock is then hidden, and this flag also guards the read
  // of Amount below.
  const bool isInStock = _playerShopItemModel && !IsSoldOut();
  if (AmountContainer) AmountContainer->SetActive(isInStock);
  if (OutOfStock) OutOfStock->SetActive(IsSoldOut());
  if (isInStock)
    AmountLabel->SetText(fmt::format("{}: {}", Localization::Get("In_Stock"), _playerShopItemModel->Amount));
}

void ZundShopGridItem::SetMaterial(const std::shared_ptr<Material>& material) {
  if (ItemImage) ItemImage->SetMaterial(material);
}

void ZundShopGridItem::InitializeCost() {
  if (CostLabel) CostLabel->SetText(FormatHelper::FormatCost(_shopItemModel->Cost, "Zund"));
}

// A tap during a reward is dropped, not kept for later.
void ZundShopGridItem::Purchase() {
  if (!RewardsHelper::RewardActive()) ShopGridItem::Purchase();
}

void ZundShopGridItem::ShowConfirmationPopup() {
  // The cast gives null for a cost that is not a currency. Such a cost, like any currency other
  // than "hard", is bought at once without a question.
  const auto cost = std::dynamic_pointer_cast<CurrencyCost>(_shopItemModel->Cost);
  if (!cost || cost->CurrencyKey != "hard") return DoPurchase(_shopItemModel);

  // The item is captured when the question is asked, so a yes buys that offer even if the tile has
  // since taken another one.
  const Action confirm = Guard([this, item = _shopItemModel] { DoPurchase(item); });
  PanelsEvents::Show<ConfirmationPurchaseDialog>(
      ConfirmationPurchaseDialog::PANEL, PanelBehavior::KeepActive,
      [cost, confirm, what = Goods()](ConfirmationPurchaseDialog& dialog) {
        dialog.Populate(*cost, what, confirm, {});
      });
}

std::string ZundShopGridItem::Goods() const {
  // A token's tile is titled with its runner, but sells one of her tokens.
  if (_baseItemModel && _baseItemModel->Class == RunnersManager::TOKEN_CLASS) {
    // The prefix is cut by length alone, without a check that the name starts with it. The min
    // keeps substr from throwing on a shorter name: with a prefix of 6 characters, a name of 10
    // leaves its last 4, and a name of 4 leaves nothing.
    const std::string_view id = _baseItemModel->ItemName;
    const std::string runner(id.substr(std::min(id.size(), RunnersManager::TOKEN_PREFIX.size())));
    return Localization::Format("shop_goods_token", Localization::Get(runner + "_name"));
  }
  return Title();
}

void ZundShopGridItem::ShowNotEnoughCurrency() {
  // Stays empty for a cost that is not a currency, and the tip then names none.
  std::string currency;
  if (const auto* cost = dynamic_cast<const CurrencyCost*>(_shopItemModel->Cost.get())) {
    currency =
        fmt::format("<sprite name=\"icons_{}\"> {}", cost->CurrencyKey, Localization::Get(cost->CurrencyKey));
  }
  ShowBubble(Localization::Format("not_enough_tooltip", currency));
}

void ZundShopGridItem::ShowFailure(const Item& model, const std::string& error) {
  // A slow store may answer when the tile is gone, or shows another offer.
  if (model != _shopItemModel || !IsActiveInHierarchy()) return;
  // The error arrives as text, so a cancelled purchase is known by the name of its enumerator. Any
  // other text shows the same general message.
  if (error != NameOf(Platform::PurchaseFailure::UserCancelled))
    ShowBubble(Localization::Get("shop_purchase_failed"));
}

// Without a bubble position the tile says nothing, also when a purchase has failed.
void ZundShopGridItem::ShowBubble(const std::string& text) {
  if (!InfoBubblePosition) return;
  // Clear of what the tile shows of its offer: its title, its picture and the stock on it; then of the
  // words around, and of the headings of the sections, all but the rule across each.
  TooltipController::Clearance clearOf;
  // Picture, stock and title are each optional, so the list may hold nulls. Hidden ones are left
  // out too, as they cover nothing on the screen.
  for (const Node* shown : {ItemImage ? ItemImage->GetNode().Get() : nullptr, AmountContainer.Get(),
                            TitleLabel ? TitleLabel->GetNode().Get() : nullptr}) {
    if (shown && shown->IsActiveInHierarchy()) clearOf.Own.push_back(ScreenRectOf(*shown));
  }
  clearOf.Words = TooltipController::WordsAround(InfoBubblePosition);
  // Without a room no headings are gathered, and the tip keeps clear only of the tile's own parts
  // and the words.
  if (const Ref<Node> room = TooltipController::RoomOf(*InfoBubblePosition)) {
    for (const Ref<ShopSection>& section : room->GetAllInChildren<ShopSection>()) {
      const Ref<Node> header = section->GetNode()->Find("Header");
      if (!header || !header->IsActiveInHierarchy()) continue;
      // The header's parts are added one by one, not as a single rectangle, because only that way
      // can the rule be left out.
      for (const std::unique_ptr<Node>& part : header->RawChildren()) {
        if (part->Name() != "Rule" && part->IsActiveInHierarchy())
          clearOf.Shapes.push_back(ScreenRectOf(*part));
      }
    }
  }
  TooltipController::Instance->ShowTooltip(text, InfoBubblePosition, Vec2(0), true, TOOLTIP_WIDTH,
                                           TOOLTIP_SECONDS, clearOf, TOOLTIP_WIDEST);
}

// Reached through the callback set in InitializeShopGridItem. It is virtual, so a derived tile can
// answer a purchase in its own way.
void ZundShopGridItem::OnSuccessfulPurchase(const Item&, const TransactionResultModel& result) {
  RewardsHelper::ShowPurchase(result, GetNode(), {});
}

void ZundShopGridItemToken::Describe(Fields<ZundShopGridItemToken>& fields) {
  fields.Base<ZundShopGridItem>().Required("IconBg", &ZundShopGridItemToken::IconBg);
}

void ZundShopGridItemToken::InitializeShopGridItem(Item itemModel) {
  ZundShopGridItem::InitializeShopGridItem(std::move(itemModel));

  // Read from the stored model, since itemModel has been moved from by now.
  const std::string_view id = _shopItemModel->Id;
  const auto runner = RunnersManager::Instance->GetRunnerModel(
      id.substr(std::min(id.size(), RunnersManager::TOKEN_PREFIX.size())));
  // The number behind the rarity is part of the sprite's name: a value of 2 loads
  // ShopIcon_rarity_2. Renumbering the rarities would therefore change the pictures. For an
  // unknown runner the background keeps the sprite it had.
  if (runner) LoadMappedSprite(IconBg, fmt::format("ShopIcon_rarity_{}", static_cast<int>(runner->Rarity)));
}

// InitializeAmount calls this with the grey material or with null, so the background greys and
// recovers together with the picture.
void ZundShopGridItemToken::SetMaterial(const std::shared_ptr<Material>& material) {
  ZundShopGridItem::SetMaterial(material);
  IconBg->SetMaterial(material);
}

void SingleOfferShopGridItem::Describe(Fields<SingleOfferShopGridItem>& fields) {
  fields.Base<ZundShopGridItem>()
      .Optional("Description", &SingleOfferShopGridItem::Description)
      .Action("ShowInfoDialog", &SingleOfferShopGridItem::ShowInfoDialog);
}

void SingleOfferShopGridItem::InitializeShopGridItem(Item itemModel) {
  ZundShopGridItem::InitializeShopGridItem(std::move(itemModel));
  // Must follow the base call, because the description is built from _baseItemModel. The call is
  // virtual, and StarterPackItem answers it with nothing.
  InitializeDescription();
}

void SingleOfferShopGridItem::InitializeDescription() {
  std::string lines;
  // An item that is not a bundle leaves the text empty, which also clears what an earlier item had
  // written.
  if (const auto* bundle = dynamic_cast<const BundleItemModel*>(_baseItemModel.get())) {
    for (const auto& entry : bundle->Items) lines += LineFor(entry.get());
  }
  if (Description) Description->SetText(lines);
}

void SingleOfferShopGridItem::ShowInfoDialog() { ShopInfoDialog::ShowFor(*_shopItemModel); }

}  // namespace Zund

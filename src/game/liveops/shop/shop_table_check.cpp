// What the content check requires of the table "shop".

#include "game/liveops/shop/shop_info_dialog.h"
#include "game/liveops/shop/zund_free_shop_grid_item.h"
#include "game/liveops/shop/zund_shop_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/backend/title/title_tables.h"
#include "sdk/core/sprites/sprite_manager.h"

namespace Zund {

namespace {

constexpr const char* SPRITE_MAP_FOLDER = "lists/Sprites";

std::string PlaceOf(std::string_view id) {
  return fmt::format("{}: {}", TitleTables::PathOf(ShopModel::TABLE), id);
}

TextMap<SpriteModel> ReadSpriteMap() {
  std::string text;
  // The added newline keeps the last line of one file from running into the first line of the
  // next.
  for (const std::string& path : Content::List(SPRITE_MAP_FOLDER)) text += Content::Read(path) + '\n';
  return SpriteManager::ParseSpriteMap(text);
}

// Covers what sections and items have in common. The caller passes the same set of ids for both,
// so a section and an item may not share an id either.
void CheckEntry(const ShopEntryModel& entry, const char* titlePrefix, std::set<std::string>& ids,
                Problems& problems) {
  const std::string place = PlaceOf(entry.Id);
  if (!ids.insert(entry.Id).second) problems.Add(place, "Id is used twice among the sections and items");
  problems.RequireName(place, "text", titlePrefix + entry.Id);
  // Both keys are optional, but one that is present must name an existing text.
  for (const char* key : {ShopInfoDialog::INFO_KEY, ZundShopGridItem::TAG_KEY}) {
    if (const Value* text = entry.Data.Find(key)) problems.RequireName(place, "text", text->ToText());
  }
}

void CheckItems(const ShopModel& shop, Problems& problems) {
  const TextMap<SpriteModel> sprites = ReadSpriteMap();
  std::set<std::string> skus;
  for (const auto& item : shop.ShopItems) {
    const std::string place = PlaceOf(item->Id);
    // An item is tied to its section by id alone, so a mistyped SectionId would otherwise leave it
    // without one.
    if (!WithId(shop.ShopSections, item->SectionId)) problems.Add(place, "SectionId names no section");
    if (!sprites.contains("ShopIcon_" + item->Id)) {
      problems.Add(place, fmt::format("{} has no line for ShopIcon_{}", SPRITE_MAP_FOLDER, item->Id));
    }
    // Gives null for an item with another kind of cost or none, which leaves such items out of the
    // SKU comparison.
    const auto* money = dynamic_cast<const RealMoneyCost*>(item->Cost.get());
    if (money && !skus.insert(money->GoogleSKU).second) problems.Add(place, "GoogleSKU is used twice");
  }
}

// Whether a token's offer is enabled only while that token is among the drawn ones.
bool IsOfferedWhileDrawn(const ShopItemModel& offer) {
  return std::ranges::any_of(offer.Prereqs, [&](const std::shared_ptr<IPrerequisite>& prereq) {
    if (!prereq) return false;
    // Through this reference typeid yields the condition's actual class rather than the interface.
    const IPrerequisite& condition = *prereq;
    if (ClassName(typeid(condition)) != "TokenPrereq") return false;
    // The condition is known here by its class name alone, so its field is read from its
    // serialized form.
    const Value fields = ToValue(prereq);
    const Value* name = fields.Find("ItemName");
    // The names must match: an offer whose condition names a different token does not pass.
    return name && name->ToText() == offer.ItemName;
  });
}

void CheckTokenOffers(const ShopModel& shop, Problems& problems) {
  const auto section = WithId(shop.ShopSections, ZundShopManager::TOKEN_SECTION);
  // The cast to ActionShopTimer singles out the one timer class refused here; a missing timer is
  // refused before it. A failure is noted and the tokens are still checked, so one run reports
  // them all.
  if (!section || !section->Prereqs.empty() || !section->Timer ||
      dynamic_cast<ActionShopTimer*>(section->Timer.get())) {
    problems.Add(PlaceOf(ZundShopManager::TOKEN_SECTION), "needs a plain or daytime Timer, and no Prereqs");
  }
  int tokens = 0;
  for (const auto& item : TitleTables::Read<CatalogueItems>(problems, "items")) {
    if (!item || item->Class != RunnersManager::TOKEN_CLASS) continue;
    ++tokens;
    // Finds the offer by an Id equal to the catalogue item's ItemName, so a token's offer has to
    // carry the token's name as its Id.
    const auto offer = WithId(shop.ShopItems, item->ItemName);
    if (!offer) {
      problems.Add(PlaceOf(item->ItemName), "any token may be drawn, so each needs an offer of its name");
    } else if (!IsOfferedWhileDrawn(*offer)) {
      problems.Add(PlaceOf(offer->Id),
                   "Prereqs need a TokenPrereq of its own ItemName, or it is always sold");
    }
  }
  // Exactly TOKEN_OFFERS tokens are enough; one fewer is reported, since the draw could not fill
  // its offers.
  if (tokens < ZundShopManager::TOKEN_OFFERS) {
    problems.Add(PlaceOf(ZundShopManager::TOKEN_SECTION),
                 fmt::format("the items table needs {} items of class {} to draw the offers from",
                             ZundShopManager::TOKEN_OFFERS, RunnersManager::TOKEN_CLASS));
  }
}

void CheckFreeChest(const ShopModel& shop, Problems& problems) {
  const std::string place = PlaceOf(ZundShopManager::FREE_CHEST);
  const auto chest = WithId(shop.ShopItems, ZundShopManager::FREE_CHEST);
  // The cast turns a missing timer into null as well, so this one test covers both no timer and
  // the wrong class.
  if (!chest || chest->Amount <= 0 || !dynamic_cast<PurchaseItemShopTimer*>(chest->Timer.get())) {
    // Stops here, as the Data checks below need a chest to read from.
    return problems.Add(place, "needs an Amount and a PurchaseItemShopTimer");
  }
  for (const char* key : {ZundFreeShopGridItem::AD_USES_KEY, ZundFreeShopGridItem::AD_TIMER_DURATION_KEY}) {
    // The free chest's tile reads a missing or malformed number as 0 without complaint, so this
    // check is where such a mistake shows.
    if (!Text::ToInt(chest->Data.GetOr(key).ToText()))
      problems.Add(place, fmt::format("Data needs the number {}", key));
  }
}

}  // namespace

// Sections go first through the shared id set, so an id used by both is reported when the item is
// reached.
static void CheckShop(Problems& problems) {
  const auto shop = TitleTables::Read<ShopModel>(problems, ShopModel::TABLE);
  std::set<std::string> ids;
  for (const auto& section : shop.ShopSections) CheckEntry(*section, "ShopSection_Title_", ids, problems);
  for (const auto& item : shop.ShopItems) CheckEntry(*item, "ShopItemTitle_", ids, problems);
  CheckItems(shop, problems);
  CheckTokenOffers(shop, problems);
  CheckFreeChest(shop, problems);
}
REGISTER_CONTENT_CHECK(CheckShop);

}  // namespace Zund

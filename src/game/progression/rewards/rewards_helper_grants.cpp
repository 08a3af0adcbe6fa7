// The half of RewardsHelper that looks into grants and makes them.
#include "game/backend/zund_transactions.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {
namespace {

// The two lists match by position: the first sprite is looked up in the first atlas, the second in
// the second. A picture of one layer holds one name in each, without a comma.
struct Layers {
  std::string Sprites;
  std::string Atlases;
};

// Treats a single grant as a list of one, so callers need not tell the two apart. A null grant or
// part fails the cast and drops out, and a multiple inside a multiple is not opened.
std::vector<std::shared_ptr<ItemTransaction>> ItemGrants(const std::shared_ptr<ITransaction>& transaction) {
  const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(transaction);
  std::vector<std::shared_ptr<ItemTransaction>> grants;
  for (const auto& part : multiple ? multiple->Transactions : TransactionList{transaction}) {
    if (auto grant = std::dynamic_pointer_cast<ItemTransaction>(part)) grants.push_back(std::move(grant));
  }
  return grants;
}

// Goes through the grants in their own order. An item that the catalogue does not know is passed
// over, and the search continues with the next one.
std::string FirstItemOfClass(const std::shared_ptr<ITransaction>& transaction, std::string_view itemClass) {
  for (const auto& grant : ItemGrants(transaction)) {
    const auto item = ItemsManager::Instance->GetItem(grant->ItemName);
    if (item && item->Class == itemClass) return item->ItemName;
  }
  return {};
}

// A chest of a rarity is drawn in its colours; any other thing shown as a chest, as the plain one.
Layers ChestPicture(const std::string& itemName) {
  // Compares with the name that GetChestTransaction builds, so the naming of chests stays in one
  // place.
  for (const RarityType rarity :
       {RarityType::COMMON, RarityType::RARE, RarityType::EPIC, RarityType::LEGENDARY}) {
    if (itemName == RewardsHelper::GetChestTransaction(rarity)->ItemName)
      return Layers{ChestSprite(rarity), CHEST_ATLAS};
  }
  return Layers{"icon_chest_big", "UI"};
}

// Without a value, TransactionToList leaves the item out of its list. The class decides the
// picture, so a caller that passes "Chest" for some other item gets the plain chest.
std::optional<Layers> PictureOf(const std::string& itemName, const std::string& itemClass) {
  if (itemClass == "Chest") return ChestPicture(itemName);
  if (itemClass == "Map") return Layers{"icon_map", "UI"};
  if (itemClass == "Key") return Layers{itemClass, "UI"};
  if (itemClass == "QuestItem") return Layers{itemName, "QuestItems"};
  // The artifact's picture lies behind and its mask in front: for an artifact named "crown" this
  // gives "crown,crown_mask" from "Artifacts,ArtifactsMasks".
  if (itemClass == "ArtifactPart") {
    return Layers{fmt::format("{0},{0}_mask", ArtifactOfPart(itemName)), "Artifacts,ArtifactsMasks"};
  }
  if (itemClass == "Artifact") {
    const auto artifact = ArtifactsManager::Instance->GetArtifact(itemName);
    if (artifact) return Layers{artifact->ItemName(), "Artifacts"};
  }
  // RunnerOfToken is asked only for tokens. The rarity's number picks both the background and the
  // frame: 2 gives "portrait_bg2" and "portrait_token2", with the runner's icon at the very back.
  if (const auto runner = itemClass == RunnersManager::TOKEN_CLASS ? RunnerOfToken(itemName) : nullptr) {
    return Layers{fmt::format("{0}_icon,portrait_bg{1},portrait_token{1}", runner->RunnerName,
                              static_cast<int>(runner->Rarity)),
                  "Runners,Rarities,Rarities"};
  }
  return std::nullopt;
}

}  // namespace

bool RewardsHelper::IsCurrency(const TransactionResultModel& result) { return !result.Currencies.empty(); }

bool RewardsHelper::IsToken(const TransactionResultModel& result) {
  // One token among other items is enough.
  return std::ranges::any_of(result.Items,
                             [](const auto& item) { return item->Class == RunnersManager::TOKEN_CLASS; });
}

bool RewardsHelper::IsItemTransaction(const std::shared_ptr<ITransaction>& transaction) {
  return !ItemGrants(transaction).empty();
}

std::string RewardsHelper::GetQuestItem(const std::shared_ptr<ITransaction>& transaction) {
  return FirstItemOfClass(transaction, "QuestItem");
}

std::string RewardsHelper::GetArtifact(const std::shared_ptr<ITransaction>& transaction) {
  return FirstItemOfClass(transaction, "Artifact");
}

// Walks the grant depth first and adds to what the list already holds. A null grant matches none
// of the casts and adds nothing.
void RewardsHelper::TransactionToList(std::vector<TransactionItemForDisplay>& list,
                                      const std::shared_ptr<ITransaction>& transaction,
                                      TransactionToListMode mode) {
  if (const auto resource = std::dynamic_pointer_cast<ResourceTransaction>(transaction)) {
    const std::string& key = resource->ResourceKey;
    // A resource fills only dAmount and leaves iAmount at 0; currencies and items do the reverse.
    // A reader has to choose the field by Type.
    list.push_back({key, "Resource", key, 0, resource->Amount, RESOURCE_ICON, "UI"});
  } else if (const auto currency = std::dynamic_pointer_cast<CurrencyTransaction>(transaction)) {
    const std::string& key = currency->CurrencyKey;
    list.push_back({key, "Currency", key, currency->Amount, 0, CurrencyIcon(key), "UI"});
  } else if (const auto item = std::dynamic_pointer_cast<ZundItemTransaction>(transaction)) {
    // The mode changes only the picture. A map listed as a chest still carries its own name, class
    // and amount.
    const bool asChest = mode == TransactionToListMode::ITEMS_AS_CHESTS;
    if (const auto picture = PictureOf(item->ItemName, asChest ? "Chest" : item->Class())) {
      list.push_back(
          {item->ItemName, "Item", item->Class(), item->Amount, 0, picture->Sprites, picture->Atlases});
    }
  } else if (const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(transaction)) {
    for (const auto& part : multiple->Transactions) TransactionToList(list, part, mode);
  }
}

// Each draw picks one token, and the same one may come up again. Five draws may end as 3 of one
// runner and 2 of another, which makes two grants whose amounts add up to 5.
std::shared_ptr<MultipleTransaction> RewardsHelper::GenerateRandomTokenTransation(int amount,
                                                                                  RarityType rarity) {
  CatalogueItems tokens = ItemsManager::Instance->GetAllItemsOfClass(RunnersManager::TOKEN_CLASS);
  // Tokens whose runner cannot be found are dropped along with those of other rarities.
  std::erase_if(tokens, [&](const auto& token) {
    const auto runner = RunnerOfToken(token->ItemName);
    return !runner || runner->Rarity != rarity;
  });
  // The result is then an empty grant, not null. An amount of 0 or less gives the same without an
  // error.
  if (tokens.empty() && amount > 0)
    LogHelper::LogError("There are no tokens of the rarity " + EnumName(rarity));

  TextMap<int> picks;
  for (int i = 0; i < amount && !tokens.empty(); ++i)
    ++picks[tokens[Random::Int(0, Count(tokens))]->ItemName];

  TransactionList grants;
  for (const auto& [itemName, count] : picks)
    grants.push_back(std::make_shared<ItemTransaction>(itemName, count));
  return std::make_shared<MultipleTransaction>(std::move(grants));
}

// The item's name is the prefix and the rarity's name in lower case. ChestPicture recognises
// chests by it, so a change here must match the catalogue's names.
std::shared_ptr<ZundItemTransaction> RewardsHelper::GetChestTransaction(RarityType rarity) {
  return std::make_shared<ZundItemTransaction>("chest_" + Text::Lower(EnumName(rarity)), 1);
}

}  // namespace Zund

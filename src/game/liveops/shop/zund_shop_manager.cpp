#include "game/liveops/shop/zund_shop_manager.h"

#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/player/stored_data.h"
#include "sdk/core/helpers/json_helper.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

namespace {

constexpr const char* TOKENS_KEY = "shop_tokens";

}  // namespace

// Passes while a section has exactly that many enabled items.
class ShopItemsPrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<ShopItemsPrereq>& fields) {
    fields.Optional("Amount", &ShopItemsPrereq::Amount).Required("Section", &ShopItemsPrereq::Section);
  }

  bool Check() override { return Count(ShopManager::Instance->GetAllShopItemsForSection(Section)) == Amount; }

  int Amount = 0;
  std::string Section;
};

REGISTER_TYPE(ShopItemsPrereq);
REGISTER_TYPE(ZundShopManager);

void ZundShopManager::InitializeModels() {
  ShopManager::InitializeModels();

  const auto tokens = StoredData::Read<std::vector<std::string>>(TOKENS_KEY);
  if (!tokens) return DrawTokens();
  _shopTokens = *tokens;
}

void ZundShopManager::UpdateEnabledShop() {
  const auto section = GetShopItemSection(TOKEN_SECTION);
  if (section && section->Timer && section->Timer->GetRemainingTime(TOKEN_SECTION) <= 0) DrawTokens();
  ShopManager::UpdateEnabledShop();
}

void ZundShopManager::DrawTokens() {
  _shopTokens.clear();
  CatalogueItems candidates = ItemsManager::Instance->GetAllItemsOfClass(RunnersManager::TOKEN_CLASS);
  while (Count(_shopTokens) < TOKEN_OFFERS && !candidates.empty()) {
    const auto picked = candidates.begin() + Random::Int(0, Count(candidates));
    if (!Contains(_shopTokens, (*picked)->ItemName)) _shopTokens.push_back((*picked)->ItemName);
    candidates.erase(picked);
  }
  PlayerManager::Instance->SetPlayerData(TOKENS_KEY, JsonHelper::SerializeObject(_shopTokens, true),
                                         GameModeManager::CurrentGameMode());
  KeepTokens();
}

// Kept at once, with the start of their period, or a game that died before its next save would draw other
// runners at the next launch. Offers drawn while the island loads are kept once it has loaded, with the rest
// of its start.
void ZundShopManager::KeepTokens() {
  if (IsLoaded) return PlayerManager::Instance->SaveSoon();
  if (_keepOnceLoaded) return;
  _keepOnceLoaded = Listen(DependencyManager::OnEverythingLoaded, [this] {
    _keepOnceLoaded.Cancel();
    PlayerManager::Instance->SaveSoon();
  });
}

}  // namespace Zund

#include "game/game.h"
#include "game/liveops/shop/zund_shop_manager.h"
#include "sdk/core/prerequisites/player_prereqs.h"

// The game's own conditions. Only tables make them.
namespace Zund {

// Also passes while the timer has never been set.
class ExistingTimerPrereq final : public TimerPrereq {
 public:
  bool Check() override { return StoredTime() <= 0 || TimerPrereq::Check(); }
};

// Passes while the shop offers that runner's token.
class TokenPrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<TokenPrereq>& fields) {
    fields.Required("ItemName", &TokenPrereq::ItemName).RefersTo("item");
  }

  bool Check() override {
    const auto* shop = dynamic_cast<const ZundShopManager*>(ShopManager::Instance.Get());
    return shop && Contains(shop->ShopTokens(), ItemName);
  }

  std::string ItemName;
};

REGISTER_TYPE(ExistingTimerPrereq);
REGISTER_TYPE(TokenPrereq);

}  // namespace Zund

/*
 * Follows real money purchases through an embedded store: the shop opens a payment sheet, the test
 * answers it, and the payment, grant, save and confirmation run over the next frames. Network can
 * delay, fail or silence single requests, which is how lost answers and refusals are produced. A
 * paid purchase stays pending in the store until it is confirmed, and opening the shop on a later
 * launch delivers what is pending. The last suite stops a purchase at each stage and checks that
 * the goods come exactly once.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/cloud/cloud_database.h"
#include "platform/store/embedded_store.h"
#include "sdk/backend/items/items_manager.h"
#include "tests/support/shop_test.h"

namespace KolbrinSdk {
namespace {

using Platform::Fault;
using Platform::Request;
using Platform::StoreVendor;
using testing::ElementsAre;
using testing::HasSubstr;

class StorePurchases : public ShopTest {
 protected:
  // "gems" and "twin" share the Google SKU, and "pass" can be owned just once. "free" has no cost
  // and needs no sheet.
  StorePurchases() {
    SetShop("", R"(
      {"Id": "gems", "ItemName": "gems",
       "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "g", "IosSKU": "i", "RealMoneyValue": 199}},
      {"Id": "twin", "ItemName": "key", "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "g"}},
      {"Id": "pass", "ItemName": "key",
       "Cost": {"$type": "RealMoneyCost", "GoogleSKU": "p", "ProductType": "NonConsumable"}},
      {"Id": "free", "ItemName": "key"})");
    Boot();
  }

  // The new store is built on the same cloud database as the one it replaces. Call it after Boot
  // and before OpenShop, as the tests here do.
  void UseVendor(StoreVendor vendor) {
    Services::Bind<Platform::Store>(
        std::make_shared<Platform::EmbeddedStore>(Services::Find<Platform::CloudDatabase>(), vendor));
  }

  // The sheet is taken to be the last of the screen roots. A failed ASSERT leaves just this
  // function, and the test goes on.
  void Answer(const char* button) {
    const auto sheets = Canvas::ScreenRoots();
    ASSERT_FALSE(sheets.empty());
    sheets.back()->GetNode()->FindDeep(button)->Get<Button>()->Click();
  }

  void BuyAndPay(const std::string& id) {
    Buy(id);
    Answer("Accept");
    Step(3);
  }

  // Clears every network disturbance, so that the new launch runs undisturbed. The frames after
  // OpenShop let pending purchases be delivered.
  void KillAndLaunch() {
    Relaunch();
    *Network = {};
    Boot();
    OpenShop();
    Step(3);
  }

  bool IsPending() { return Services::Get<Platform::Store>().PendingPurchase("gems").has_value(); }
};

TEST_F(StorePurchases, APaidPurchaseIsGrantedRecordedAndConfirmed) {
  OpenShop();
  EXPECT_EQ(Shop().GetLocalizedPrice("g"), "$1.99");
  BuyAndPay("gems");
  // A consumable can be bought again once the first purchase is confirmed: twice 100 hard, and
  // twice 199 makes 398.
  BuyAndPay("gems");

  EXPECT_THAT(Outcomes, ElementsAre("gems ok", "gems ok"));
  EXPECT_EQ(Balance("hard"), 200);
  EXPECT_EQ(Player().GetCounter("RealMoneySpent", MAIN), 398);
  EXPECT_TRUE(Player().GetFlag("IsSpender", MAIN));
  EXPECT_EQ(Analytics->Properties["IsSpender"], "Yes");
  EXPECT_FALSE(IsPending());

  // Restoring must not grant consumables that were already delivered.
  Shop().RestorePurchases();
  Step(3);
  EXPECT_EQ(Balance("hard"), 200);
}

TEST_F(StorePurchases, ASlowPaymentKeepsItsOwnGoodsAndCallback) {
  OpenShop();
  // Two seconds are far longer than the few frames BuyAndPay waits, so the payment for gems is
  // still under way while the next two purchases are made.
  Network->Disturb(Request::StorePayment, {.DelaySeconds = 2});
  BuyAndPay("gems");
  Buy("free");
  Buy("pass");
  Answer("Cancel");
  RunFor(3);

  // Gems were bought first and are answered last, under their own name. The one key comes from
  // "free", as "pass" was cancelled.
  EXPECT_THAT(Outcomes, ElementsAre("free ok", "pass UserCancelled", "gems ok"));
  EXPECT_EQ(Balance("hard"), 100);
  EXPECT_EQ(ItemBalance("key"), 1);
}

TEST_F(StorePurchases, EveryRefusalReachesTheBuyer) {
  OpenShop();
  Buy("twin");
  BuyAndPay("pass");
  // "pass" is already owned, so it is refused without a sheet to answer.
  Buy("pass");
  Step(2);
  Network->Disturb(Request::StorePayment, {Fault::Failure});
  BuyAndPay("gems");

  // Breaks the connection for the coming launch, so this refusal comes before any payment.
  Network->Disturb(Request::StoreConnection, {Fault::Failure});
  Restart();
  OpenShop();
  Buy("gems");

  *Network = {};
  Restart();
  UseVendor(StoreVendor::Other);
  OpenShop();
  Buy("gems");

  EXPECT_THAT(Outcomes,
              ElementsAre(HasSubstr("not a valid product"), "pass ok", "pass DuplicateTransaction",
                          "gems PaymentDeclined", HasSubstr("not connected"), HasSubstr("not supported")));
  EXPECT_EQ(Balance("hard"), 0);
  EXPECT_EQ(ItemBalance("key"), 1);
  ExpectError(" :: ");
}

TEST_F(StorePurchases, IosBuysByItsOwnSkuAndTheWebNotAtAll) {
  UseVendor(StoreVendor::Ios);
  OpenShop();
  // Priced by the IosSKU of the same item, not by its GoogleSKU.
  EXPECT_EQ(Shop().GetLocalizedPrice("i"), "$1.99");
  BuyAndPay("gems");
  EXPECT_EQ(Balance("hard"), 100);
  EXPECT_THROW(Shop().IapService->PurchaseItemOnWeb("gems", {}, {}), std::logic_error);
}

TEST_F(StorePurchases, BuyingAgainDeliversAPurchaseWhoseAnswerWasLost) {
  OpenShop();
  // The payment goes through, but its answer never reaches the game.
  Network->Disturb(Request::StorePayment, {Fault::Silence});
  BuyAndPay("gems");
  // The store refuses this as a duplicate, and that refusal leads to the delivery of the first
  // purchase. The balance is 100 and not 200.
  Buy("gems");
  Step(2);

  EXPECT_EQ(Balance("hard"), 100);
  EXPECT_FALSE(IsPending());
  ExpectError("DuplicateTransaction");
}

TEST_F(StorePurchases, WhatCannotBeGrantedStaysPending) {
  OpenShop();
  Buy("gems");
  // The sheet is already open, so payment succeeds and then finds no item to grant. The purchase
  // must not be confirmed in that state.
  ItemsManager::Instance->Items.clear();
  Answer("Accept");
  Step(3);
  EXPECT_THAT(Outcomes, ElementsAre(HasSubstr("does not exist")));
  ExpectError("does not exist");

  // The new launch has its items again and delivers the purchase that stayed pending.
  KillAndLaunch();
  EXPECT_EQ(Balance("hard"), 100);
}

// The stages in the order in which a purchase passes them; each names the last thing done before
// the game is killed.
enum class Stop { AtTheSheet, Paid, GrantedButNotSaved, SavedButNotConfirmed, Confirmed };

class InterruptedPurchase : public StorePurchases, public testing::WithParamInterface<Stop> {
 protected:
  void PurchaseUntil(Stop stop) {
    Buy("gems");
    if (stop == Stop::AtTheSheet) return;
    Answer("Accept");
    // No frame has run since the sheet was accepted, so the game has not acted on the payment yet.
    if (stop == Stop::Paid) return;

    // A folder in the way of the save's temporary file stands for a full disk.
    const std::filesystem::path obstacle = DataFolder() / "player.json.tmp";
    // The inner folder keeps the obstacle from being empty, so it cannot be replaced or removed as
    // easily as an empty one.
    if (stop == Stop::GrantedButNotSaved) std::filesystem::create_directories(obstacle / "inside");
    if (stop == Stop::SavedButNotConfirmed) Network->Disturb(Request::StoreConfirmation, {Fault::Failure});
    Step(3);
    // In the three remaining cases the goods are already in memory. What differs is whether they
    // are saved and whether the store knows.
    ASSERT_EQ(Balance("hard"), 100);
    ASSERT_EQ(IsPending(), stop != Stop::Confirmed);
    // remove_all returns how many entries it deleted, so the error is expected just where the
    // obstacle was made. Removing it also lets the next launch save.
    if (std::filesystem::remove_all(obstacle) > 0) ExpectError("Cannot save the progress");
  }
};

TEST_P(InterruptedPurchase, TheGoodsArriveExactlyOnce) {
  OpenShop();
  PurchaseUntil(GetParam());

  const int paid = GetParam() == Stop::AtTheSheet ? 0 : 1;
  // The first launch has to deliver what is owed, and the second shows that nothing is delivered
  // again. An unsaved grant is lost and must be repeated, while a saved but unconfirmed one must
  // just be confirmed.
  for (int launch = 0; launch < 2; ++launch) {
    KillAndLaunch();
    EXPECT_EQ(Balance("hard"), 100 * paid);
    EXPECT_EQ(Player().GetCounter("Purchased_gems", MAIN), paid);
    EXPECT_FALSE(IsPending());
  }
}

INSTANTIATE_TEST_SUITE_P(StorePurchases, InterruptedPurchase,
                         testing::Values(Stop::AtTheSheet, Stop::Paid, Stop::GrantedButNotSaved,
                                         Stop::SavedButNotConfirmed, Stop::Confirmed));

}  // namespace
}  // namespace KolbrinSdk

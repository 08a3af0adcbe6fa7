/*
 * Sells products without charging, with rows of the purchases table in the cloud database as the
 * record of what was paid. Initialize fills the product list that every lookup reads, so until it
 * has succeeded a purchase is refused as ProductUnavailable. Purchase shows a sheet, an accepted
 * sheet leads to Pay, and Pay writes an unconfirmed row before it raises OnPurchase. The row stays
 * pending until ConfirmPendingPurchase succeeds, and Initialize raises whatever is still pending.
 */
#include "platform/store/embedded_store.h"

#include "engine/assets/template.h"
#include "platform/cloud/cloud_database.h"
#include "platform/network.h"
#include "platform/store/purchase_sheet.h"
#include "platform/window/device.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int CENTS_PER_DOLLAR = 100;
constexpr std::array DECIMAL_COMMA_LANGUAGES{"cs", "da", "de", "es", "fi", "fr", "it",
                                             "nl", "pl", "pt", "ru", "sv", "tr"};

// 499 cents give "4,99 $" in German and "$4.99" in English. The two-digit padding keeps 405 from
// reading as 4.5.
std::string LocalizedPrice(int cents) {
  const bool usesComma = Contains(DECIMAL_COMMA_LANGUAGES, Device::Current().Language());
  const int dollars = cents / CENTS_PER_DOLLAR;
  const int rest = cents % CENTS_PER_DOLLAR;
  return usesComma ? fmt::format("{},{:02} $", dollars, rest) : fmt::format("${}.{:02}", dollars, rest);
}

}  // namespace

void EmbeddedStore::Initialize(std::vector<ProductDefinition> products) {
  const Trouble trouble = Services::Get<Network>().TroubleOf(Request::StoreConnection);
  // The callback holds its own copy of the list, as it can run after this call has returned.
  _work.AfterReal(trouble.DelaySeconds, [=, this] {
    if (trouble.Kind != Fault::None)
      return OnInitializeFailed.Raise(NameOf(PurchaseFailure::PurchasingUnavailable));

    // Clearing first lets a repeated Initialize replace the list instead of doubling it. The list
    // is complete before any event goes out, because a listener that confirms a purchase needs
    // FindProduct to succeed.
    _products.clear();
    for (const ProductDefinition& definition : products) _products.push_back(Stock(definition));
    OnInitialized.Raise();
    for (const ProductDefinition& definition : products) {
      if (const auto pending = PendingPurchase(definition.Id)) OnPurchase.Raise(*pending);
    }
  });
}

StoreProduct EmbeddedStore::Stock(ProductDefinition definition) const {
  // Every vendor but Ios, Other included, goes by the Google id.
  const std::string id = _vendor == StoreVendor::Ios ? definition.AppleId : definition.GoogleId;
  const std::string price = LocalizedPrice(definition.PriceInCents);
  // A product without an id for this vendor is still listed, but ReasonToRefuse turns it down.
  return {std::move(definition), id, price, !id.empty()};
}

const StoreProduct* EmbeddedStore::FindProduct(const std::string& productId) const {
  const auto found = std::ranges::find_if(
      _products, [&](const auto& product) { return product.Definition.Id == productId; });
  // Points into _products, so it holds only until the next Initialize.
  return found == _products.end() ? nullptr : &*found;
}

void EmbeddedStore::Purchase(const std::string& productId) {
  // Passing this check also proves that FindProduct below does not return null.
  if (const auto reason = ReasonToRefuse(productId)) return Fail(productId, *reason);

  _sheet = Instantiate("store/PurchaseSheet");
  _sheet->KeepAcrossScenes();
  PurchaseSheet& sheet = *_sheet->Get<PurchaseSheet>();
  sheet.Populate(*FindProduct(productId));
  _work.Listen(sheet.OnAnswered, [=, this](bool accepted) {
    if (!accepted) return Fail(productId, PurchaseFailure::UserCancelled);
    Pay(productId);
  });
}

std::optional<PurchaseFailure> EmbeddedStore::ReasonToRefuse(const std::string& productId) {
  const StoreProduct* product = FindProduct(productId);
  if (!product || !product->AvailableToPurchase) return PurchaseFailure::ProductUnavailable;
  if (_sheet && _sheet->IsActiveSelf()) return PurchaseFailure::ExistingPurchasePending;
  // Any row counts, confirmed or not. A consumable can be bought again because its confirmation
  // deletes the row.
  if (!_database->TryRun("SELECT 1 FROM purchases WHERE product_id = ?", {productId}).empty()) {
    return PurchaseFailure::DuplicateTransaction;
  }
  return std::nullopt;
}

void EmbeddedStore::Pay(const std::string& productId) {
  const Trouble trouble = Services::Get<Network>().TroubleOf(Request::StorePayment);
  if (trouble.Kind == Fault::Failure) return Fail(productId, PurchaseFailure::PaymentDeclined);
  if (trouble.Kind == Fault::Cancellation) return Fail(productId, PurchaseFailure::UserCancelled);

  // The id comes from the database, as launches with one seed would give out the same.
  try {
    _database->Run("INSERT INTO purchases VALUES (?, lower(hex(randomblob(16))), 0)", {productId});
  } catch (const DatabaseError&) {
    return Fail(productId, PurchaseFailure::PurchasingUnavailable);
  }
  // Paid, but the answer is lost.
  if (trouble.Kind == Fault::Silence) return;
  // After Fault::Silence this is not reached: the row exists, so a new Purchase is a
  // DuplicateTransaction until the next Initialize delivers it.
  _work.AfterReal(trouble.DelaySeconds, [=, this] {
    if (const auto paid = PendingPurchase(productId)) OnPurchase.Raise(*paid);
  });
}

void EmbeddedStore::Fail(const std::string& productId, PurchaseFailure reason) {
  // Posted, so that the caller of Purchase is not called back from within its own call.
  _work.Post([=, this] { OnPurchaseFailed.Raise(productId, reason); });
}

std::optional<StorePurchase> EmbeddedStore::PendingPurchase(const std::string& productId) {
  const auto rows = _database->TryRun(
      "SELECT transaction_id FROM purchases WHERE product_id = ? AND confirmed = 0", {productId});
  if (rows.empty()) return std::nullopt;
  return StorePurchase{productId, rows[0][0]};
}

void EmbeddedStore::ConfirmPendingPurchase(const std::string& productId) {
  const StoreProduct* product = FindProduct(productId);
  // On trouble the row stays unconfirmed and the purchase will be delivered again, so the game
  // must cope with seeing one transaction id twice.
  if (!product || Services::Get<Network>().TroubleOf(Request::StoreConfirmation).Kind != Fault::None) return;

  const bool isUsedUp = product->Definition.Kind == ProductKind::Consumable;
  _database->TryRun(isUsedUp ? "DELETE FROM purchases WHERE product_id = ?"
                             : "UPDATE purchases SET confirmed = 1 WHERE product_id = ?",
                    {productId});
}

}  // namespace Platform

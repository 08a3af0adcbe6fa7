/*
 * Turns a transaction result into a flat list of named amounts and starts the modules that present
 * it. Populate hides the content, gathers the entries and waits for the pool if needed; Reveal
 * then shows the content and runs the handler. The entries must be complete before the handler
 * runs, because modules read them while they initialize.
 */
#include "sdk/progression/reveal/reveal_panel.h"

#include "sdk/backend/economy/transaction.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/progression/reveal/sequential_modular_behavior.h"

namespace KolbrinSdk {
namespace {

constexpr const char* NO_RESULT = "Unable to create reveal model. Null transaction result model parameter";

}  // namespace

REGISTER_TYPE(RevealPanel);

void RevealPanel::Describe(Fields<RevealPanel>& fields) {
  fields.Required("Pool", &RevealPanel::Pool)
      .Optional("ModularBehaviorHandler", &RevealPanel::ModularBehaviorHandler)
      .Optional("PanelContent", &RevealPanel::PanelContent);
}

void RevealPanel::Populate(const std::shared_ptr<TransactionResultModel>& completeTransactionResultModel) {
  if (!completeTransactionResultModel) return LogHelper::LogWarning(NO_RESULT);
  if (PanelContent) {
    PanelContent->SetActive(false);
  } else {
    LogHelper::LogWarning(
        "Null reference to the panel content in the inspector for the RevealPanel. This can lead to an "
        "unwanted behavior");
  }
  // Cleared here and not in CacheRevealEntries, which calls itself and would lose what the outer
  // result had added.
  _cachedRevealEntries.clear();
  CacheRevealEntries(completeTransactionResultModel);

  if (Pool->IsInited()) return Reveal();
  // A second Populate during loading replaces the subscription, so Reveal runs once, with the
  // latest entries.
  _poolLoaded.Cancel();
  // Subscribed before loading starts, so that a load that finishes at once is not missed.
  _poolLoaded = Listen(Pool->OnFinishedLoading, &RevealPanel::Reveal);
  Pool->StartLoading();
}

void RevealPanel::Reveal() {
  // Keeps a later load of the pool from revealing again.
  _poolLoaded.Cancel();
  if (PanelContent) PanelContent->SetActive(true);
  if (ModularBehaviorHandler) ModularBehaviorHandler->Run();
}

void RevealPanel::CacheRevealEntries(const std::shared_ptr<TransactionResultModel>& transactionResultModel) {
  if (!transactionResultModel) return LogHelper::LogWarning(NO_RESULT);
  const TransactionResultModel& result = *transactionResultModel;
  for (const auto& [name, amount] : result.Currencies) AddEntry(name, amount);
  for (const auto& [name, amount] : result.Resources) AddEntry(name, amount);
  for (const auto& item : result.Items) AddEntry(item->Name, item->AmountRemaining);
  for (const auto& [key, custom] : result.CustomResult) {
    // Nested results are flattened into the same list; custom values of other types are passed
    // over.
    if (const auto* part = std::get_if<std::shared_ptr<TransactionResultModel>>(&custom))
      CacheRevealEntries(*part);
  }
}

void RevealPanel::AddEntry(const std::string& id, double amount) {
  // Gold 50 among the currencies and gold 25 in a nested result become one entry of 75, at the
  // place of the first. The kind is not compared, so an item and a currency of the same name merge
  // too.
  const auto found = std::ranges::find(_cachedRevealEntries, id, &RevealEntryModel::Id);
  if (found == _cachedRevealEntries.end()) return _cachedRevealEntries.push_back({id, amount});
  found->Amount += amount;
}

}  // namespace KolbrinSdk

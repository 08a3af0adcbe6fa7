#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class ObjectPool;
class SequentialModularBehaviorHandler;
struct TransactionResultModel;

// One granted thing: a currency, a resource or an item, by its name.
struct RevealEntryModel {
  bool operator==(const RevealEntryModel&) const = default;

  std::string Id;
  double Amount = 0;
};

// Presents what a grant produced by running a list of modules, which its template puts together.
class RevealPanel : public Component {
 public:
  static void Describe(Fields<RevealPanel>& fields);

  // Runs the modules, as soon as the pool has loaded.
  virtual void Populate(const std::shared_ptr<TransactionResultModel>& completeTransactionResultModel);
  // In the order in which they first appeared, with the amounts of one name added up.
  const std::vector<RevealEntryModel>& GetCachedRevealEntries() const { return _cachedRevealEntries; }

  // Holds the card's template.
  Ref<ObjectPool> Pool;
  Ref<SequentialModularBehaviorHandler> ModularBehaviorHandler;
  Ref<Node> PanelContent;

 protected:
  virtual void CacheRevealEntries(const std::shared_ptr<TransactionResultModel>& transactionResultModel);

 private:
  void AddEntry(const std::string& id, double amount);
  void Reveal();

  std::vector<RevealEntryModel> _cachedRevealEntries;
  Subscription _poolLoaded;
};

}  // namespace KolbrinSdk

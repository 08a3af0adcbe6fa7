#pragma once

#include "game/backend/resource_model.h"
#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class CurrencyCost;
}

namespace Zund {

class MultipleTransaction;

// One missing amount, with its picture.
class NoResourcesGridItem final : public Component {
 public:
  static void Describe(Fields<NoResourcesGridItem>& fields);

  // Its sprites join the group of `owner`, and `allLoaded` runs when that whole group has come.
  void Populate(const std::string& type, const std::string& key, double amount, Owner& owner,
                const Action& allLoaded);

 private:
  Ref<Image> Icon;
  Ref<Image> RunnerIcon;
  Ref<Image> RunnerPortrait;
  Ref<Image> RunnerBg;
  Ref<Label> Amount;
};

// Offers what the player lacks, soft currency or tokens, for hard currency.
class NoResourcesDialog final : public Component {
 public:
  static constexpr const char* PANEL = "NoResourcesDialog";

  static void Describe(Fields<NoResourcesDialog>& fields);

  // `successCallback` runs after a purchase, just before the popup closes. Guard it.
  void Populate(const std::vector<ResourceModel>& resources, Action successCallback);
  void Populate(const ResourceModel& resource, Action successCallback);

  // Buys, once for each Populate, or opens the shop when the player cannot pay.
  void GetResources();
  void Close();

 private:
  void ClearResoruces();
  void AddResource(const ResourceModel& resource);
  void SetTransaction(const std::string& type, const std::string& key, int amount);
  void Activate();

  Ref<Node> Content;
  Ref<Node> Grid;
  Ref<Label> CostLabel;

  std::vector<Ref<NoResourcesGridItem>> _resources;
  std::shared_ptr<CurrencyCost> _cost;
  // Null once it has been bought.
  std::shared_ptr<MultipleTransaction> _transaction;
  Action _successCallback;
};

}  // namespace Zund

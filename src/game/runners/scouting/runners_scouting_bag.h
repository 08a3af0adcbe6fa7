#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

enum class RarityType;

void LoadChestIcon(const Ref<Image>& image, RarityType rarity);
// What the player calls a chest of that rarity.
std::string ChestName(RarityType rarity);

// The chests of one rarity in the scouting bag.
class RunnersScoutingBagGridItem final : public Component {
 public:
  static void Describe(Fields<RunnersScoutingBagGridItem>& fields);

  void Populate(RarityType chestRarity, int amount);

 private:
  Ref<Node> Content;
  Ref<Image> Icon;
  Ref<Label> AmountLabel;
  Ref<Label> NameLabel;
};

// Shows what the scouting bag holds.
class RunnersScoutingBagPopupDialog final : public Component {
 public:
  static void Describe(Fields<RunnersScoutingBagPopupDialog>& fields);

  // Takes the chests' rarities.
  void Populate(const std::vector<int>& chestsArray);

 private:
  void Close();

  Ref<LayoutGroup> GridItemsContainer;
  std::vector<Ref<RunnersScoutingBagGridItem>> _gridITems;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "game/runners/widgets/rarity_label_config.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace KolbrinSdk {
class ITransaction;
}  // namespace KolbrinSdk

namespace Zund {

struct RunnerModel;
enum class RarityType;

// What the reward screens and the task panel draw alike.

// Sprites of the atlas "UI"

inline constexpr char RESOURCE_ICON[] = "icon_bigcoins";
inline std::string CurrencyIcon(std::string_view currencyKey) {
  return fmt::format("icon_{}_big", currencyKey);
}

// A chest of a rarity, in the atlas "icons", as the shop and the scouting bag draw it
inline constexpr char CHEST_ATLAS[] = "icons";
std::string ChestSprite(RarityType rarity);

// What an item stands for

// Null for an item that names no runner.
std::shared_ptr<RunnerModel> RunnerOfToken(const std::string& itemName);
inline std::string ArtifactOfPart(std::string_view itemName) { return Text::Replace(itemName, "_part", ""); }

// What a reward is called wherever it is shown, by its class (or "Currency", "Resource") and key: "Scrolls",
// "Wren Tallow", "Rare Chest", "Post Horn piece".
std::string RewardName(const std::string& type, const std::string& key);
// The text of an item's name for several of it, by the item's name and this: "Scouting Keys".
inline constexpr char MANY_SUFFIX[] = "_many";
// A grant of currency, resources or one item, by that name and with its amount, as a card that shows it alone
// says it: "30 Scrolls", "Common Chest", "2 Scouting Keys", "Bram Cobble +1". Empty for any other grant.
std::string RewardCaption(const ITransaction& grant);
// The set that an artifact belongs to, by its item name; empty for one in none.
std::string ArtifactSetName(const std::string& artifactItemName);

// The factor on grants of soft currency.
double SoftCurrencyMultiplier();

// A picture in the frame of a rarity.
struct FramedPicture {
  // The sprites join the group of `owner`.
  void Load(const std::string& atlas, const std::string& sprite, int rarity, Owner& owner,
            const Action& allLoaded) const;

  Ref<Image> Icon;
  // The parent of the other two, which Load shows.
  Ref<Image> Background;
  Ref<Image> Frame;
};

// A rarity that `styles` lacks keeps the label's look.
void ShowRarity(Label& label, const std::vector<RarityLabelConfig>& styles, int rarity);

// Where the parts of an artifact lie: clockwise on a circle, each moved at random by up to `spread`.
// The two lengths count in steps of 16.6 units.
std::vector<Vec2> ScatterParts(int partsCount, float orbitRadius, float offsetDegrees, float spread);
// Lays a part there, a little askew.
void DropPart(const Ref<Image>& part, Vec2 position);
// The first part has index 0.
inline std::string PartSprite(std::string_view artifactName, int index) {
  return fmt::format("{}_part{}", artifactName, index + 1);
}

// How far from the middle of a panel its title is out of sight.
inline float TitleOutOfSight(const Node& panel) { return panel.Size().x * 0.5f + 605; }

// The flash of a reward that snaps together, over that node.
void SpawnHitEffect(const Node& over);

}  // namespace Zund

/*
 * Turns the class and key of a reward into what the screens draw: names, captions, sprites and the
 * layout of an artifact's parts. RewardCaption finds the kind of a grant by casting it and takes
 * the name from RewardName, so a card and a caption name a reward alike. ScatterParts only
 * computes positions, and DropPart applies one of them to an image. Nothing is kept here between
 * calls; runners, gear, artifacts and modifiers are asked of their managers each time.
 */
#include "game/progression/rewards/reward_pictures.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/idle/modifiers/zund_modifiers_model.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/gear/gear_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/idle/resources/resource_transaction.h"

namespace Zund {
namespace {

// Scales the result of ScatterParts: an orbit radius of 0.65 puts a part 0.65 * 16.6 = 10.79 units
// from the middle.
constexpr float PART_DISTANCE_UNIT = 16.6f;
constexpr int MAX_PART_TILT = 20;
constexpr float HIT_EFFECT_SCALE = 100;

}  // namespace

// The sprite follows the enumerator's name in lower case, so renaming an enumerator also changes
// the sprite that is asked for.
std::string ChestSprite(RarityType rarity) { return "icons_chest_" + Text::Lower(EnumName(rarity)); }

// What follows the prefix is the key of the runner. Callers must check for null, as RewardName
// does.
std::shared_ptr<RunnerModel> RunnerOfToken(const std::string& itemName) {
  if (!itemName.starts_with(RunnersManager::TOKEN_PREFIX)) return nullptr;
  return RunnersManager::Instance->GetRunnerModel(itemName.substr(RunnersManager::TOKEN_PREFIX.size()));
}

// A token or a piece of gear without a model gives an empty name. An empty or unlisted type falls
// through to the last line, where the key itself is the text's key.
std::string RewardName(const std::string& type, const std::string& key) {
  if (type == "Token") {
    const auto runner = RunnerOfToken(key);
    return runner ? Localization::Get(runner->RunnerName + "_name") : std::string();
  }
  if (type == "Gear") {
    const auto gear = GearManager::Instance->GetGearItemModel(key);
    return gear ? Localization::Get(gear->Id + "_name") : std::string();
  }
  if (type == "Artifact") return Localization::Get(key + "_name");
  // With the key "horn_part", the text "horn_name" is looked up and set into the wording for a
  // piece.
  if (type == "ArtifactPart") {
    return Localization::Format("artifact_piece_of", Localization::Get(ArtifactOfPart(key) + "_name"));
  }
  // A currency's, a map's, a key's, a chest's and a quest item's name goes by its key.
  return Localization::Get(key);
}

// Tries currency, then resource, then item; the first cast that succeeds decides the wording.
std::string RewardCaption(const ITransaction& grant) {
  if (const auto* currency = dynamic_cast<const CurrencyTransaction*>(&grant)) {
    // This kind of currency grant tells its own granted figure, which is shown in place of Amount.
    const auto* scaled = dynamic_cast<const ZundCurrencyTransaction*>(currency);
    return Localization::Format("reward_caption_amount",
                                FormatHelper::FormatNumber(scaled ? scaled->Granted() : currency->Amount),
                                RewardName("Currency", currency->CurrencyKey));
  }
  if (const auto* resource = dynamic_cast<const ResourceTransaction*>(&grant)) {
    return Localization::Format("reward_caption_amount", FormatHelper::FormatNumber(resource->Amount, "Idle"),
                                RewardName("Resource", resource->ResourceKey));
  }
  const auto* item = dynamic_cast<const ItemTransaction*>(&grant);
  if (!item) return {};
  // An item without a model gets an empty type, so its name is looked up by the item's own name.
  const auto model = item->ItemModel();
  const std::string type = model ? model->Class : std::string();
  const std::string name = RewardName(type, item->ItemName);
  // Tokens count up a runner's bar, as the reward card counts them.
  if (type == RunnersManager::TOKEN_CLASS)
    return Localization::Format("reward_token_gain", name, item->Amount);
  // Just one needs no figure; an amount of 0 goes on to the wordings with a number.
  if (item->Amount == 1) return name;
  // Several of a kind are counted as goods are, "2 Scouting Keys", where the kind has a name for many.
  if (const std::string many = item->ItemName + MANY_SUFFIX; Localization::Exists(many))
    return Localization::Format("reward_caption_amount", item->Amount, Localization::Get(many));
  return Localization::Format("reward_tokens_won", name, item->Amount);
}

// The sets list artifacts by Id, not by item name, so the model is looked up first. The first set
// that contains the artifact wins.
std::string ArtifactSetName(const std::string& artifactItemName) {
  const ArtifactsManager& artifacts = *ArtifactsManager::Instance;
  const auto artifact = artifacts.GetArtifact(artifactItemName);
  if (!artifact) return {};
  for (const auto& set : artifacts.ArtifactSets) {
    if (Contains(set->Artifacts, artifact->Id))
      return Localization::Get(fmt::format("artifact_set_{}", set->Id));
  }
  return {};
}

double SoftCurrencyMultiplier() {
  return ZundModifiersModel::Instance->SoftCurrencyMultipliersByGroup.Result();
}

// The same allLoaded goes with each of the three loads. The background is activated without
// waiting for it, since the icon and the frame beneath it can be seen only while it is active.
void FramedPicture::Load(const std::string& atlas, const std::string& sprite, int rarity, Owner& owner,
                         const Action& allLoaded) const {
  ZundSpriteManager::Load(Icon, atlas, sprite, owner, allLoaded);
  ZundSpriteManager::Load(Background, "Rarities", fmt::format("portrait_bg{}", rarity), owner, allLoaded);
  ZundSpriteManager::Load(Frame, "Rarities", fmt::format("portrait_token{}", rarity), owner, allLoaded);
  Background->SetActive(true);
}

// The text is set for every rarity, but colour and size only for one with a style. On a label that
// is used again, the look of an earlier call stays when the new rarity has none.
void ShowRarity(Label& label, const std::vector<RarityLabelConfig>& styles, int rarity) {
  if (const auto style = std::ranges::find(styles, rarity, &RarityLabelConfig::Rarity);
      style != styles.end()) {
    label.SetColor(style->TextColor);
    label.SetFontSize(static_cast<float>(style->TextSize));
  }
  label.SetText(Localization::Get(fmt::format("rarity_{}", rarity)));
  label.SetActive(true);
}

// A count of 0 gives an empty list, and the division by it is never reached.
std::vector<Vec2> ScatterParts(int partsCount, float orbitRadius, float offsetDegrees, float spread) {
  std::vector<Vec2> positions;
  for (int i = 0; i < partsCount; ++i) {
    // Subtracting makes the parts go clockwise: 3 parts from an offset of 120 degrees lie at 120,
    // 0 and -120.
    const float angle = glm::radians(offsetDegrees - static_cast<float>(360 / partsCount * i));
    const Vec2 onOrbit = Vec2(std::cos(angle), std::sin(angle)) * orbitRadius;
    // The random shift is added before scaling, so the spread counts in the same steps as the
    // radius. A spread of 0 leaves the part exactly on the circle.
    positions.push_back((onOrbit + Random::InsideUnitCircle() * spread) * PART_DISTANCE_UNIT);
  }
  return positions;
}

void DropPart(const Ref<Image>& part, Vec2 position) {
  part->GetNode()->SetAnchoredPosition(position);
  // The tilt is drawn anew at each call, so laying the same part again also turns it.
  part->GetNode()->SetLocalEuler({0, 0, Random::Int(-MAX_PART_TILT, MAX_PART_TILT)});
}

// Under the canvas, so that it runs its course even when what it marks is put away.
void SpawnHitEffect(const Node& over) {
  // The position is copied once, so the effect stays where it began if the node moves on.
  const Ref<Node> effect = MainCanvas::Instance->UIPool->Take("HitUIChest", MainCanvas::Instance->GetNode());
  effect->SetPosition(over.Position());
  effect->SetLocalScale(HIT_EFFECT_SCALE);
}

}  // namespace Zund

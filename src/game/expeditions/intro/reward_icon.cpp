/*
 * Turns an expedition's reward into a row of filled slots: the transaction is flattened into a
 * list, a slot takes the entry at its own index, and its sprite load gets the caller's callback.
 */
#include "game/expeditions/intro/reward_icon.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/rules/expedition_model.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"

namespace Zund {
namespace {

// Without a comma, find gives npos and substr keeps the whole string; "a,b" gives "a".
std::string FirstLayer(const std::string& keys) { return keys.substr(0, keys.find(',')); }

// A positive dAmount wins; otherwise an iAmount of 1 gives no text and 3 gives "3".
std::string AmountText(const TransactionItemForDisplay& reward) {
  if (reward.dAmount > 0) return FormatHelper::FormatNumber(reward.dAmount, "Idle");
  return reward.iAmount < 2 ? "" : std::to_string(reward.iAmount);
}

}  // namespace

void RewardIcon::Describe(Fields<RewardIcon>& fields) {
  fields.Required("Icon", &RewardIcon::Icon)
      .Optional("QuestionMark", &RewardIcon::QuestionMark)
      .Required("AmountLabel", &RewardIcon::AmountLabel)
      .Optional("NameLabel", &RewardIcon::NameLabel);
}

int RewardIcon::ShowAll(const std::vector<RewardIcon>& slots, const ExpeditionModel& expedition,
                        Owner& caller, const Action& everythingLoaded) {
  std::vector<TransactionItemForDisplay> rewards;
  RewardsHelper::TransactionToList(rewards, expedition.Reward, TransactionToListMode::ITEMS_FULL_LIST);
  // With three slots and five rewards, the last two rewards are not shown; with one reward, two
  // slots are hidden.
  const int shown = std::min(Count(slots), Count(rewards));
  for (int i = 0; i < Count(slots); ++i) {
    slots[i].Icon->SetActive(i < shown);
    if (i < shown) slots[i].Show(rewards[i], caller, everythingLoaded);
  }
  // No sprite load was started, so nothing else would call back.
  if (shown == 0) Call(everythingLoaded);
  return shown;
}

void RewardIcon::Show(const TransactionItemForDisplay& reward, Owner& caller,
                      const Action& everythingLoaded) const {
  // Without a question mark, an artifact is shown openly, with its colours and name.
  const bool secret = QuestionMark && reward.Subtype == "Artifact";
  if (QuestionMark) QuestionMark->SetActive(secret);
  // White undoes the black tint when a slot is filled again with an ordinary reward.
  Icon->SetColor(secret ? Color::BLACK : Color::WHITE);
  ZundSpriteManager::Load(Icon, FirstLayer(reward.SpriteAtlasName), FirstLayer(reward.SpriteName), caller,
                          everythingLoaded);
  AmountLabel->SetColor(Color::WHITE);
  AmountLabel->SetText(AmountText(reward));
  if (!NameLabel) return;
  NameLabel->SetText(secret ? Localization::Get("reward_artifact_secret")
                            : RewardName(reward.Type == "Item" ? reward.Subtype : reward.Type, reward.Id));
}

}  // namespace Zund

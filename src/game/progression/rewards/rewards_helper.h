#pragma once

#include "game/game.h"
#include "sdk/backend/economy/transaction.h"

namespace Zund {

class MultipleTransaction;
class ZundItemTransaction;
enum class RarityType;

// One entry of a list of rewards.
struct TransactionItemForDisplay {
  // The currency key, resource key or item name.
  std::string Id{};
  // "Currency", "Resource" or "Item".
  std::string Type{};
  // The key again, or an item's catalogue class.
  std::string Subtype{};
  // Of a currency or item, and of a resource.
  int iAmount = 0;
  double dAmount = 0;
  // One key each, or one for each layer, separated by commas and the back one first.
  std::string SpriteName{};
  std::string SpriteAtlasName{};
};

enum class TransactionToListMode { ITEMS_AS_CHESTS = 0, ITEMS_FULL_LIST = 1 };

// Shows the player what a grant gave. The caller applies the grant and hands over its result.
//
// A callback, which may be empty, runs exactly once: after the last animation and after the story dialog that
// the result carries. Guard it. With nothing to show, or in a scene without the main canvas, that is before
// the call returns. A presentation that is asked for during another waits for its turn. The top bar's
// counters leave out the currencies and points of a chest or a summary from the call until their cards are
// shown, and then count them in.
class RewardsHelper {
 public:
  using TransactionItemForDisplay = Zund::TransactionItemForDisplay;
  using TransactionToListMode = Zund::TransactionToListMode;

  // On the whole screen. Without `fadeOutBackground` the caller hides the AnimationsBackground.

  // The crafting of an artifact, which is taken out of `result`; a chest with a card for each reward; then
  // each new runner.
  static void ShowChestReward(TransactionResultModel& result, Action callback, bool fadeOutBackground);
  static void ShowChestReward(const TransactionResultModel& result, Action callback, bool fadeOutBackground);
  // All the cards at once with no chest, then each new runner.
  static void ShowSummaryReward(const TransactionResultModel& result, Action callback);
  // Only the new runners, over the backdrop that the caller has shown.
  static void ShowNewRunnerReward(const TransactionResultModel& result, Action callback,
                                  bool fadeOutBackground);

  // As particles that burst from an interface node

  // "hard", "soft" or "points" fly to the top bar. A caller may stop the currency labels' automatic update
  // before the grant; this starts it again. A grant that also holds another currency or an item comes in a
  // chest instead, so that every part of it is shown.
  static void ShowTopUiReward(const TransactionResultModel& result, Ref<Node> origin, Action callback);
  // Tokens fly to the bottom bar, or come in a chest when they bring a new runner.
  static void ShowBottomUiReward(const TransactionResultModel& result, Ref<Node> origin, Action callback);
  // What was bought, as the shop shows it: tokens alone fly to the bottom bar, the top bar's currencies
  // alone to the top bar, and anything else comes in a chest.
  static void ShowPurchase(const TransactionResultModel& result, Ref<Node> origin, Action callback);

  // True until a presentation's callback has returned, though not while an artifact is being crafted.
  static bool RewardActive();

  // Looking into results and grants. A grant may be null; of a multiple one only the direct parts count.

  static bool IsCurrency(const TransactionResultModel& result);
  static bool IsToken(const TransactionResultModel& result);
  static bool IsItemTransaction(const std::shared_ptr<ITransaction>& transaction);
  // The name of the first item of that class; empty when there is none.
  static std::string GetQuestItem(const std::shared_ptr<ITransaction>& transaction);
  static std::string GetArtifact(const std::shared_ptr<ITransaction>& transaction);
  // Appends what the grant holds, at any depth. A plain ItemTransaction is not listed.
  static void TransactionToList(std::vector<TransactionItemForDisplay>& list,
                                const std::shared_ptr<ITransaction>& transaction, TransactionToListMode mode);

  // Making grants

  // Tokens drawn at random from the runners of a rarity.
  static std::shared_ptr<MultipleTransaction> GenerateRandomTokenTransation(int amount, RarityType rarity);
  static std::shared_ptr<ZundItemTransaction> GetChestTransaction(RarityType rarity);
};

}  // namespace Zund

#pragma once

#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/scouting/scouting_models.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine
namespace KolbrinSdk {
class ProgressBar;
}

namespace Zund {

// Draws a quest's reward in a plain token frame, and calls `loaded` once the three sprites are in.
void LoadScoutingReward(const TransactionItemForDisplay& reward, const Ref<Image>& background,
                        const Ref<Image>& frame, const Ref<Image>& icon, Owner& caller, const Action& loaded);

// What a quest pays, by the name and amount of the reward cards: "Pays Scouting Key x2", "Pays 40 Cogs".
std::string ScoutingRewardCaption(const std::shared_ptr<ITransaction>& reward);

// A quest on the scouting board: on offer, running, or ready to be claimed.
class RunnersScoutingQuestGridItem final : public Component {
 public:
  static void Describe(Fields<RunnersScoutingQuestGridItem>& fields);

  void Populate(std::shared_ptr<ScoutingQuestModel> quest);

 private:
  void OnUpdate() override { UpdateTimer(); }
  void UpdateTimer();
  void Assign();
  void Claim();
  void EverythingLoaded() { Content->SetActive(true); }

  Ref<Label> NameLabel;
  Ref<Image> RewardIcon;
  Ref<Image> Frame;
  Ref<Image> Background;
  Ref<Label> AmountLabel;
  Ref<Label> CaptionLabel;
  Ref<Label> DurationLabel;
  std::vector<Ref<Node>> Stars;
  Ref<ProgressBar> TimeLeftBar;
  Ref<Button> AssignButton;
  Ref<Button> ClaimButton;
  Ref<Node> Content;

  // The first thing that the reward holds stands for all of it.
  TransactionItemForDisplay _reward;
  std::shared_ptr<ScoutingQuestModel> _questModel;
};

}  // namespace Zund

/*
 * Fills a card for one scouting quest and hands its two buttons on to the dialogs. Populate runs
 * first: it keeps the quest, caches the first entry of its reward, fills the labels and starts the
 * sprite loads. After that, UpdateTimer runs on every update and changes only the countdown and
 * whether the claim button can be pressed. Assign passes the cached quest and reward on to a
 * popup, and Claim passes the quest back to the scouting dialog.
 */
#include "game/runners/scouting/runners_scouting_quest_grid_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/scouting/runners_scouting_dialog.h"
#include "game/runners/scouting/runners_scouting_quest_dialog.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/progress_bar.h"

namespace Zund {
namespace {

using Card = RunnersScoutingQuestGridItem;

// Picks the single entry that the card pictures. A reward that lists nothing still gives an entry
// with amount 1 and a default sprite, so callers need no empty case.
TransactionItemForDisplay FirstEntry(const std::shared_ptr<ITransaction>& reward) {
  std::vector<TransactionItemForDisplay> entries;
  RewardsHelper::TransactionToList(entries, reward, TransactionToListMode::ITEMS_FULL_LIST);
  // Gear, for one, is not listed.
  return entries.empty()
             ? TransactionItemForDisplay{.iAmount = 1, .SpriteName = "default", .SpriteAtlasName = "UI"}
             : entries.front();
}

// Flattens nested bundles depth first and keeps their order: a bundle of A and a bundle of B and C
// gives A, B, C. A null grant fails the cast and is added as it is, so the reader of the list has
// to skip nulls.
void AddParts(const std::shared_ptr<ITransaction>& grant, std::vector<std::shared_ptr<ITransaction>>& parts) {
  const auto multiple = std::dynamic_pointer_cast<MultipleTransaction>(grant);
  if (!multiple) return parts.push_back(grant);
  for (const auto& part : multiple->Transactions) AddParts(part, parts);
}

// "a,b" gives "a". Without a comma, find returns npos and substr keeps the whole string.
std::string FirstLayer(const std::string& layers) { return layers.substr(0, layers.find(',')); }

// The picture shows the Scrolls that the quest was dealt with, and so the caption names the bonus that the
// Scrolls' multiplier adds to them apart, as a reward card does, and the two figures agree.
std::string PartCaption(const ITransaction& part) {
  // Other kinds of transaction make this cast null and take the ordinary caption, as does a
  // currency whose multiplier adds nothing. An Amount of 40 with 50 granted reads as 40 followed
  // by a green +10.
  const auto* scaled = dynamic_cast<const ZundCurrencyTransaction*>(&part);
  if (!scaled || scaled->Granted() == scaled->Amount) return RewardCaption(part);
  return Localization::Format(
      "reward_caption_amount",
      fmt::format("{}<color=#00BB00> +{}</color>", FormatHelper::FormatNumber(scaled->Amount),
                  FormatHelper::FormatNumber(scaled->Granted() - scaled->Amount)),
      RewardName("Currency", scaled->CurrencyKey));
}

}  // namespace

REGISTER_TYPE(RunnersScoutingQuestGridItem);

// Names every part of the reward, while the picture shows only the first. Null parts and parts
// without a caption are left out, and if none remain the result is empty rather than a "pays" text
// with nothing after it.
std::string ScoutingRewardCaption(const std::shared_ptr<ITransaction>& reward) {
  std::vector<std::shared_ptr<ITransaction>> parts;
  AddParts(reward, parts);
  std::vector<std::string> captions;
  for (const auto& part : parts) {
    if (!part) continue;
    if (std::string caption = PartCaption(*part); !caption.empty()) captions.push_back(std::move(caption));
  }
  if (captions.empty()) return {};
  return Localization::Format("quest_pays", Text::Join(captions, ", "));
}

void LoadScoutingReward(const TransactionItemForDisplay& reward, const Ref<Image>& background,
                        const Ref<Image>& frame, const Ref<Image>& icon, Owner& caller,
                        const Action& loaded) {
  ZundSpriteManager::Load(background, "Rarities", "portrait_bg1", caller, loaded);
  ZundSpriteManager::Load(frame, "Rarities", "portrait_token1", caller, loaded);
  // The atlas and sprite names can both be comma-separated layers. One Image shows one sprite, so
  // the first atlas is paired with the first sprite.
  ZundSpriteManager::Load(icon, FirstLayer(reward.SpriteAtlasName), FirstLayer(reward.SpriteName), caller,
                          loaded);
}

void Card::Describe(Fields<Card>& fields) {
  fields.Required("NameLabel", &Card::NameLabel)
      .Required("RewardIcon", &Card::RewardIcon)
      .Required("Frame", &Card::Frame)
      .Required("Background", &Card::Background)
      .Required("AmountLabel", &Card::AmountLabel)
      .Required("CaptionLabel", &Card::CaptionLabel)
      .Required("DurationLabel", &Card::DurationLabel)
      .Required("Stars", &Card::Stars)
      .Required("TimeLeftBar", &Card::TimeLeftBar)
      .Required("AssignButton", &Card::AssignButton)
      .Required("ClaimButton", &Card::ClaimButton)
      .Required("Content", &Card::Content)
      .Action("Assign", &Card::Assign)
      .Action("Claim", &Card::Claim);
}

void Card::Populate(std::shared_ptr<ScoutingQuestModel> quest) {
  _questModel = std::move(quest);
  _reward = FirstEntry(_questModel->Reward);
  NameLabel->SetText(Localization::Get(_questModel->TextKey("name")));
  AmountLabel->SetText(FormatHelper::FormatNumber(_reward.iAmount + _reward.dAmount, "Idle"));
  CaptionLabel->SetText(ScoutingRewardCaption(_questModel->Reward));
  // Sets every star both ways, so a card that is filled again loses the stars of its former quest.
  // Difficulty 2 lights indices 0 and 1.
  for (int i = 0; i < Count(Stars); ++i) Stars[i]->SetActive(i < _questModel->Difficulty);
  DurationLabel->SetText(fmt::format("{}:  <color=#4D0F00><size=55>{}</size></color>",
                                     Localization::Get("quest_duration"),
                                     FormatHelper::FormatTimer(_questModel->Duration, "Idle")));
  LoadScoutingReward(_reward, Background, Frame, RewardIcon, *this, [this] { EverythingLoaded(); });
  // An offer shows its duration and the assign button. A started quest shows the bar and the claim
  // button whether or not its time is up; UpdateTimer tells those two apart.
  const bool started = _questModel->IsStarted();
  AssignButton->SetActive(!started);
  DurationLabel->SetActive(!started);
  ClaimButton->SetActive(started);
  TimeLeftBar->SetActive(started);
  // Called at once so that the bar and the claim button are right before the next update.
  UpdateTimer();
}

void Card::UpdateTimer() {
  // Updates can arrive before Populate has set a quest, and an offer has no countdown.
  if (!_questModel || !_questModel->IsStarted()) return;
  const double left = RunnersManager::Instance->GetQuestTimeLeft(*_questModel);
  // The same limit as in ScoutingBoard::CompleteQuest, which refuses a quest while any time is
  // left.
  ClaimButton->SetInteractable(left <= 0);
  TimeLeftBar->UpdateValues(left, static_cast<double>(_questModel->Duration), false, true);
  TimeLeftBar->SetLabelValue(FormatHelper::FormatTimer(left, "Ad"));
}

void Card::Assign() {
  RunnersScoutingDialog::Instance->RecalculateAlreadyAssignedRunners();
  // The lambda holds its own copies of the quest pointer and the reward, so it does not depend on
  // this card still existing or still showing the same quest when the popup is filled.
  PanelsEvents::Show<RunnersScoutingQuestDialog>(
      "RunnersScoutingQuestDialog", PanelBehavior::KeepActive,
      [quest = _questModel, reward = _reward](auto& popup) { popup.Populate(quest, reward); });
}

void Card::Claim() { RunnersScoutingDialog::Instance->CompleteQuest(*_questModel); }

}  // namespace Zund

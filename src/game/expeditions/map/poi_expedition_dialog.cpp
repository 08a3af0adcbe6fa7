/*
 * Fills a panel with one expedition's title, site icons and reward, and shows how the player
 * stands towards it. Populate hides Content and starts the sprite loads, and the first load to
 * finish shows the panel through Activate. It also keeps the point's id and the callback, which
 * Confirm later hands to MapManager::Complete. CompleteExpedition goes to Confirm directly, or by
 * way of the popup when tasks are left.
 */
#include "game/expeditions/map/poi_expedition_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/map/map_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/site_type_grid_item.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/pools/object_pool.h"

namespace Zund {

REGISTER_TYPE(POIExpeditionDialog);

void POIExpeditionDialog::Describe(Fields<POIExpeditionDialog>& fields) {
  using Dialog = POIExpeditionDialog;
  fields.Required("Content", &Dialog::Content)
      .Required("Title", &Dialog::Title)
      .Required("Sites", &Dialog::Sites)
      .Required("NoSites", &Dialog::NoSites)
      .Required("Reward", &Dialog::Reward)
      .Required("StartButton", &Dialog::StartButton)
      .Required("CompleteButton", &Dialog::CompleteButton)
      .Required("Exploring", &Dialog::Exploring)
      .Required("ExploringLabel", &Dialog::ExploringLabel)
      .Required("ConfirmationPopup", &Dialog::ConfirmationPopup)
      .Required("ConfirmationDescription", &Dialog::ConfirmationDescription)
      .Action("StartExpedition", &Dialog::StartExpedition)
      .Action("CompleteExpedition", &Dialog::CompleteExpedition)
      .Action("Confirm", &Dialog::Confirm)
      .Action("CloseConfirmation", &Dialog::CloseConfirmation)
      .Action("Close", &Dialog::Close);
}

void POIExpeditionDialog::Populate(int poiId, const ExpeditionModel& expeditionModel, Action callback) {
  _poiId = poiId;
  _callback = std::move(callback);
  // Hidden before any load is started, so that a sprite that finishes early is not hidden again.
  // Activate may then run once for each sprite, and the later runs change nothing.
  Content->SetActive(false);
  Title->SetText(Localization::Get(fmt::format("Expedition_{}", expeditionModel.Id)));
  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  // The icons of the previous expedition go back before new ones are taken, because the tests of
  // _sites.empty() below must count this expedition's icons alone.
  pool.PoolAll(_sites);
  for (const auto& site : expeditionModel.Sites) {
    // Only the current expedition's sites can be looked up.
    if (!ExpeditionsManager::Instance->GetExpeditionSiteModel(site->Generator)) continue;
    _sites.push_back(pool.Take<SiteTypeGridItem>("SiteTypeGridItem", Sites->GetNode()));
    _sites.back()->Populate(site->Generator, *this, [this] { Activate(); });
  }
  NoSites->SetActive(_sites.empty());
  ShowReward(expeditionModel);
  ShowState(expeditionModel.Id);
  // With no sprite to wait for, nothing else would show it.
  if (_sites.empty() && !Reward->IsActiveSelf()) Activate();
}

// Shows one picture at most, and the first match wins: a reward with both a quest item and an
// artifact shows the quest item. Other items share the chest icon. A reward with none of these
// hides the image, which Populate reads afterwards to learn whether a sprite is on its way.
void POIExpeditionDialog::ShowReward(const ExpeditionModel& expedition) {
  const auto show = [this](const char* atlas, const std::string& sprite) {
    Reward->SetActive(true);
    ZundSpriteManager::Load(Reward, atlas, sprite, *this, [this] { Activate(); });
  };
  if (const std::string item = RewardsHelper::GetQuestItem(expedition.Reward); !item.empty())
    return show("QuestItems", item);
  // An artifact's item and its sprite are both named "artifact_<id>".
  if (const std::string artifact = RewardsHelper::GetArtifact(expedition.Reward); !artifact.empty())
    return show("Artifacts", artifact);
  if (RewardsHelper::IsItemTransaction(expedition.Reward)) return show("UI", "icon_chest");
  Reward->SetActive(false);
}

// One of three states is shown: no current expedition gives the start button, a current one that
// is ready gives the complete button, and otherwise the exploring label appears. The id only picks
// that label's text: with expedition 4 current, a panel for 4 reads "currently_exploring" and one
// for 5 "exploring_other".
void POIExpeditionDialog::ShowState(int expeditionId) {
  const auto current = ExpeditionsManager::Instance->GetCurrentExpedition();
  const bool ready = current && ExpeditionsManager::Instance->IsExpeditionReadyToComplete(current->Id);
  StartButton->SetActive(!current);
  CompleteButton->SetActive(ready);
  Exploring->SetActive(current && !ready);
  if (current)
    ExploringLabel->SetText(
        Localization::Get(current->Id == expeditionId ? "currently_exploring" : "exploring_other"));
}

void POIExpeditionDialog::CompleteExpedition() {
  if (!ExpeditionsManager::Instance->HasMoreTasksInThisExpedition()) return Confirm();
  ConfirmationDescription->SetText(Localization::Get("complete_expedition_tasks_description"));
  ConfirmationPopup->SetActive(true);
}

// While another reward is active this does nothing and leaves the popup open, so the player can
// press again.
void POIExpeditionDialog::Confirm() {
  if (RewardsHelper::RewardActive()) return;
  MapManager::Instance->Complete(_poiId, _callback);
  CloseConfirmation();
  Close();
}

void POIExpeditionDialog::Close() { PanelsEvents::Back(0); }

}  // namespace Zund

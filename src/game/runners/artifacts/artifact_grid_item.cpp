/*
 * Draws an artifact's card with either its found or its missing face, and words the tip for the
 * missing one. Populate stores the table row in _model, from which the click handler and
 * MissingText both start. The tip component keeps no link to its card and looks for it among its
 * parents whenever text is wanted. Whether the artifact is found is asked of ArtifactsManager
 * again at each click, and the pieces are counted again at each request for text.
 */
#include "game/runners/artifacts/artifact_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/artifacts/artifact_info_dialog.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace Zund {

REGISTER_TYPE(ArtifactGridItem);
REGISTER_TYPE(ArtifactMissingTip);

namespace {

constexpr float MOST_TILT_DEGREES = 5;

// Null where no expedition pays it.
std::shared_ptr<ExpeditionModel> ExpeditionPaying(const ArtifactModel& artifact) {
  // Without the manager, the tip merely goes without its sentence about an expedition.
  if (!ExpeditionsManager::Instance) return nullptr;
  for (const auto& expedition : ExpeditionsManager::Instance->Expeditions) {
    // If several expeditions pay the same artifact, the first in the list's order is named.
    if (RewardsHelper::GetArtifact(expedition->Reward) == artifact.ItemName()) return expedition;
  }
  return nullptr;
}

}  // namespace

void ArtifactGridItem::Describe(Fields<ArtifactGridItem>& fields) {
  fields.Required("Bg", &ArtifactGridItem::Bg)
      .Required("RarityBg", &ArtifactGridItem::RarityBg)
      .Required("OwnedIcon", &ArtifactGridItem::OwnedIcon)
      .Required("NotOwnedIcon", &ArtifactGridItem::NotOwnedIcon)
      .Required("Name", &ArtifactGridItem::Name)
      .Required("Owned", &ArtifactGridItem::Owned)
      .Required("NotOwned", &ArtifactGridItem::NotOwned)
      .Action("OpenArtifactInfo", &ArtifactGridItem::OpenArtifactInfo);
}

void ArtifactGridItem::Populate(int artifactId, bool setCompleted) {
  // ArtifactsManager keeps finds with unknown ids out of PlayerArtifacts, so a found artifact has
  // a row and the found branch uses _model untested. The missing branch needs the id alone.
  const bool found = ArtifactsManager::Instance->GetPlayerArtifact(artifactId) != nullptr;
  _model = ArtifactsManager::Instance->GetArtifact(artifactId);
  if (found) {
    RunnerSprites::Background(RarityBg, static_cast<RarityType>(_model->Rarity));
    ZundSpriteManager::Load(OwnedIcon, "Artifacts", _model->ItemName());
    ZundSpriteManager::Load(Bg, "UI", setCompleted ? "artifacts_photo_gold" : "artifacts_photo");
    Name->SetText(Localization::Get(_model->ItemName() + "_name"));
  } else {
    ZundSpriteManager::Load(NotOwnedIcon, "Artifacts", fmt::format("artifact_{}_missing", artifactId));
  }
  Owned->SetActive(found);
  NotOwned->SetActive(!found);

  // One angle, between -5 and 5 degrees, serves both faces. It is drawn anew at each Populate, so
  // a refilled card changes its tilt.
  const Vec3 tilt(0, 0, Random::Float(-MOST_TILT_DEGREES, MOST_TILT_DEGREES));
  Owned->SetLocalEuler(tilt);
  NotOwned->SetLocalEuler(tilt);
}

void ArtifactGridItem::OpenArtifactInfo() {
  // _model is null before Populate, or after it for an id that the table lacks.
  const auto find = _model ? ArtifactsManager::Instance->GetPlayerArtifact(_model->Id) : nullptr;
  if (!find) return;
  PanelsEvents::Show<ArtifactInfoDialog>(
      "ArtifactInfoDialog", PanelBehavior::KeepActive,
      [artifact = _model, find](ArtifactInfoDialog& dialog) { dialog.Populate(artifact, *find, false); });
}

std::string ArtifactGridItem::MissingText() const {
  if (!_model) return Localization::Get("artifact_missing_tooltip");
  const int pieces =
      PlayerManager::Instance->GetItemBalance(_model->PartItemName(), GameModeManager::CurrentGameMode());
  // With 3 pieces of 10 in hand, the text is given 3 and 10. With none in hand, the general
  // sentence stands in.
  std::vector<std::string> sentences{
      pieces > 0 ? Localization::Format("artifact_missing_pieces", pieces, _model->PartsCount)
                 : Localization::Get("artifact_missing_tooltip")};
  if (const auto expedition = ExpeditionPaying(*_model)) {
    sentences.push_back(Localization::Format(
        "artifact_missing_completed_by", Localization::Get(fmt::format("Expedition_{}", expedition->Id))));
  }
  return Text::Join(sentences, " ");
}

void ArtifactMissingTip::Describe(Fields<ArtifactMissingTip>& fields) { fields.Base<TooltipSource>(); }

std::string ArtifactMissingTip::TooltipText() const {
  // A tip placed outside a card still has the general text to show.
  const Ref<ArtifactGridItem> card = GetNode()->GetInParents<ArtifactGridItem>();
  return card ? card->MissingText() : Localization::Get("artifact_missing_tooltip");
}

}  // namespace Zund

#include "game/runners/artifacts/artifact_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/artifacts/artifact_info_dialog.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

REGISTER_TYPE(ArtifactGridItem);

namespace {

constexpr float MOST_TILT_DEGREES = 5;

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

  const Vec3 tilt(0, 0, Random::Float(-MOST_TILT_DEGREES, MOST_TILT_DEGREES));
  Owned->SetLocalEuler(tilt);
  NotOwned->SetLocalEuler(tilt);
}

void ArtifactGridItem::OpenArtifactInfo() {
  const auto find = _model ? ArtifactsManager::Instance->GetPlayerArtifact(_model->Id) : nullptr;
  if (!find) return;
  PanelsEvents::Show<ArtifactInfoDialog>(
      "ArtifactInfoDialog", PanelBehavior::KeepActive,
      [artifact = _model, find](ArtifactInfoDialog& dialog) { dialog.Populate(artifact, *find, false); });
}

}  // namespace Zund

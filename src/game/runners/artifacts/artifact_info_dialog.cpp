/*
 * Shows the texts, date and pictures of one found artifact and steps to its found neighbours.
 * Populate is the single way in, both for the card that opens the dialog and for the arrows, which
 * reach it through StepTo. The arrows start from the id in _model, so Populate has to come before
 * them.
 */
#include "game/runners/artifacts/artifact_info_dialog.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/runners/widgets/runner_sprites.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/localization/localization.h"
#include "sdk/core/panels/panels_events.h"

namespace Zund {

REGISTER_TYPE(ArtifactInfoDialog);

namespace {

// "07 March 2026"
std::string LongDate(const DateTime& date) {
  // The month's name is looked up by its bare number: month 3 asks for the text "month_3".
  return fmt::format("{:02} {} {:04}", date.Day, Localization::Get(fmt::format("month_{}", date.Month)),
                     date.Year);
}

}  // namespace

void ArtifactInfoDialog::Describe(Fields<ArtifactInfoDialog>& fields) {
  fields.Required("Content", &ArtifactInfoDialog::Content)
      .Required("Name", &ArtifactInfoDialog::Name)
      .Required("FoundOn", &ArtifactInfoDialog::FoundOn)
      .Required("Description", &ArtifactInfoDialog::Description)
      .Required("Effect", &ArtifactInfoDialog::Effect)
      .Required("Icon", &ArtifactInfoDialog::Icon)
      .Required("Rarity", &ArtifactInfoDialog::Rarity)
      .Action("Next", &ArtifactInfoDialog::Next)
      .Action("Prev", &ArtifactInfoDialog::Prev)
      .Action("Back", &ArtifactInfoDialog::Back);
}

void ArtifactInfoDialog::Populate(std::shared_ptr<ArtifactModel> artifact, const PlayerArtifactModel& record,
                                  bool update) {
  // A first showing hides the content until the pictures are in; a step to a neighbour leaves it
  // visible while they change.
  if (!update) Content->SetActive(false);
  _model = std::move(artifact);
  const std::string key = _model->ItemName();
  Name->SetText(Localization::Get(key + "_name"));
  Description->SetText(Localization::Get(key + "_description"));
  Effect->SetText(Localization::Get(key + "_effect"));
  FoundOn->SetText(Localization::Format("found_on", LongDate(TimeHelper::FromUnixTime(record.Date))));

  // Both pictures load through one group, whose callback shows the content. Loading either outside
  // the group would let the content appear without it.
  const SpriteGroup sprites{this, [this] { Content->SetActive(true); }};
  RunnerSprites::Background(Rarity, static_cast<RarityType>(_model->Rarity), sprites);
  sprites.Load(Icon, "Artifacts", key);
}

void ArtifactInfoDialog::Next() { StepTo(ArtifactsManager::Instance->GetNextOwnedArtifact(_model->Id)); }

void ArtifactInfoDialog::Prev() { StepTo(ArtifactsManager::Instance->GetPrevOwnedArtifact(_model->Id)); }

void ArtifactInfoDialog::StepTo(int id) {
  const ArtifactsManager& artifacts = *ArtifactsManager::Instance;
  // The record is dereferenced untested: the id is either that of a found artifact or, when the
  // search finds none, the one already on show.
  Populate(artifacts.GetArtifact(id), *artifacts.GetPlayerArtifact(id), true);
}

void ArtifactInfoDialog::Back() { PanelsEvents::Back(0); }

}  // namespace Zund

/*
 * Fills a set's card with its title, count, multiplier and a nested card for each artifact. Both
 * counts come from ArtifactsManager, and their being equal decides the gilding here and in the
 * nested cards. Nested cards are borrowed from the shared UI pool and handed back at the next
 * Populate. The title's background alone decides when the card reports itself ready; the
 * artifacts' pictures are not waited for.
 */
#include "game/runners/artifacts/artifact_set_grid_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/runners/artifacts/artifact_grid_item.h"
#include "game/runners/artifacts/artifacts_manager.h"
#include "game/shell/main_canvas.h"
#include "game/shell/zund_sprite_manager.h"
#include "sdk/core/layout/layout_group.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"

namespace Zund {

REGISTER_TYPE(ArtifactSetGridItem);

void ArtifactSetGridItem::Describe(Fields<ArtifactSetGridItem>& fields) {
  fields.Required("TitleBg", &ArtifactSetGridItem::TitleBg)
      .Required("Title", &ArtifactSetGridItem::Title)
      .Required("TitleCompleted", &ArtifactSetGridItem::TitleCompleted)
      .Required("Amount", &ArtifactSetGridItem::Amount)
      .Required("Multiplier", &ArtifactSetGridItem::Multiplier)
      .Required("ShineEffect", &ArtifactSetGridItem::ShineEffect)
      .Required("ActiveMultiplier", &ArtifactSetGridItem::ActiveMultiplier)
      .Required("DeactiveMultiplier", &ArtifactSetGridItem::DeactiveMultiplier)
      .Required("Grid", &ArtifactSetGridItem::Grid);
}

void ArtifactSetGridItem::Populate(const ArtifactSetModel& setModel, std::function<void(int)> onItemReady) {
  const int owned = ArtifactsManager::Instance->ArtifactsOwnedOfSet(setModel.Id);
  const int total = ArtifactsManager::Instance->ArtifactsInSet(setModel.Id);
  // A set that lists no artifacts has 0 of 0 and so counts as complete.
  const bool complete = owned == total;

  Title->SetText(Localization::Get(fmt::format("artifact_set_{}", setModel.Id)));
  TitleCompleted->SetText(Title->GetText());
  TitleCompleted->SetActive(complete);
  ShineEffect->SetActive(complete);
  // The callback copies the id, because setModel is a reference that may be gone by the time the
  // picture arrives.
  ZundSpriteManager::Load(TitleBg, "UI", complete ? "gold_title" : "paper_title_element", *this,
                          [onItemReady, id = setModel.Id] { Call(onItemReady, id); });

  Amount->SetText(fmt::format("{}/{}", owned, total));
  Amount->SetColor(complete ? ActiveMultiplier : Color::WHITE);
  // A set without an effect reads x1.
  Multiplier->SetText(fmt::format("<sprite name=\"icons_points\">x{}",
                                  setModel.Effect ? setModel.Effect->GetValue().ToText() : "1"));
  Multiplier->SetColor(complete ? ActiveMultiplier : DeactiveMultiplier);

  ObjectPool& pool = *MainCanvas::Instance->UIPool;
  // Cards of the previous fill go back first, so that the loop below can take them again.
  pool.PoolAll(_artifacts);
  for (const int id : setModel.Artifacts) {
    _artifacts.push_back(pool.Take<ArtifactGridItem>("ArtifactGridItem", Grid->GetNode()));
    _artifacts.back()->Populate(id, complete);
  }
  // The layout is rebuilt after the loop, once all the cards are in the grid.
  Grid->Rebuild();
}

}  // namespace Zund

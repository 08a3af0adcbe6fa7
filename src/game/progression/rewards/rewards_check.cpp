// What `./dev check` asks of everything that a reward can hold: its figure, its pictures and its name.
#include "engine/ui/sprite.h"
#include "game/progression/rewards/new_runner_animation.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/runners/artifacts/artifact_models.h"
#include "game/runners/roster/runner_model.h"
#include "sdk/backend/items/item_models.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {
namespace {

// The reward card, the crafting panel and the task panel each have this many images for parts.
constexpr int MOST_PARTS = 3;

void CheckRewardContent(Problems& problems) {
  // The tables themselves have checks of their own.
  Problems elsewhere;
  for (const auto& runner : TitleTables::Read<std::vector<RunnerModel>>(elsewhere, RunnerModel::TABLE)) {
    problems.RequireName(TitleTables::PathOf(runner.TABLE) + ": " + runner.RunnerName, "template",
                         NewRunnerAnimation::FigureOf(runner.RunnerName));
  }
  for (const auto& artifact :
       TitleTables::Read<std::vector<ArtifactModel>>(elsewhere, ArtifactModel::TABLE)) {
    const std::string place = TitleTables::PathOf(artifact.TABLE) + ": " + artifact.ItemName();
    if (artifact.PartsCount > MOST_PARTS)
      problems.Add(place, fmt::format("PartsCount must be at most {}", MOST_PARTS));
    for (int i = 0; i < artifact.PartsCount; ++i) {
      problems.RequireName(place, "sprite", "ArtifactParts/" + PartSprite(artifact.ItemName(), i));
    }
  }
  for (const auto& item : TitleTables::Read<CatalogueItems>(elsewhere, "items")) {
    if (!item || (item->Class != "Map" && item->Class != "Key" && item->Class != "QuestItem")) continue;
    problems.RequireName(TitleTables::PathOf("items") + ": the title of a reward card", "text",
                         item->ItemName);
    // Keys come two at a time, and a task's card and a quest's count them as "2 Scouting Keys".
    if (item->Class == "Key") {
      problems.RequireName(TitleTables::PathOf("items") + ": the name of several", "text",
                           item->ItemName + MANY_SUFFIX);
    }
  }
}

REGISTER_CONTENT_CHECK(CheckRewardContent);

// A currency is known by the picture that the reward cards and the task panel show for it.
bool IsCurrency(const std::string& key) { return Sprite::Exists("UI/" + CurrencyIcon(key)); }

REGISTER_NAME_KIND("currency", IsCurrency);

}  // namespace
}  // namespace Zund

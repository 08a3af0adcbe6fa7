// What `./dev check` asks of everything that a reward can hold: its figure, its pictures and its name.
#include "engine/render/bitmap.h"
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

// The task panel and the reward card lay the parts that are in hand over the artifact's silhouette, each near
// its place, and the crafting panel brings them together there: drawn in the artifact's frame, together they
// must cover the whole of it and nothing besides, or the silhouette shows beside them and they stand off its
// outline.
constexpr int COVER_SIDE = 96;
constexpr uint8_t SOLID = 160;
constexpr uint8_t FAINT = 32;
// Of the artifact's solid pixels, as many as the parts may leave bare, or add, a pixel or more off its edge.
constexpr double COVER_SLACK = 0.005;

// The most opaque of the pixels around (x, y), itself included.
uint8_t AlphaNear(const Bitmap& picture, int x, int y) {
  uint8_t alpha = 0;
  for (int v = std::max(y - 1, 0); v <= std::min(y + 1, picture.Height - 1); ++v) {
    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, picture.Width - 1); ++u)
      alpha = std::max(alpha, picture.At(u, v).A);
  }
  return alpha;
}

void CheckPartsCover(const ArtifactModel& artifact, const std::string& place, Problems& problems) {
  const std::string whole = "Artifacts/" + artifact.ItemName();
  if (artifact.PartsCount <= 0 || !Sprite::Exists(whole)) return;
  // The parts as one picture, each pixel as opaque as the most opaque of them there.
  Bitmap parts(COVER_SIDE, COVER_SIDE);
  for (int i = 0; i < std::min(artifact.PartsCount, MOST_PARTS); ++i) {
    const std::string key = "ArtifactParts/" + PartSprite(artifact.ItemName(), i);
    if (!Sprite::Exists(key)) return;
    const Bitmap part = Sprite::Load(key)->Rasterise(COVER_SIDE, COVER_SIDE);
    for (size_t p = 0; p < parts.Pixels.size(); ++p)
      parts.Pixels[p].A = std::max(parts.Pixels[p].A, part.Pixels[p].A);
  }
  const Bitmap picture = Sprite::Load(whole)->Rasterise(COVER_SIDE, COVER_SIDE);
  int solid = 0, bare = 0, beside = 0;
  for (int y = 0; y < COVER_SIDE; ++y) {
    for (int x = 0; x < COVER_SIDE; ++x) {
      solid += picture.At(x, y).A >= SOLID;
      bare += picture.At(x, y).A >= SOLID && AlphaNear(parts, x, y) < FAINT;
      beside += parts.At(x, y).A >= SOLID && AlphaNear(picture, x, y) < FAINT;
    }
  }
  const int slack = static_cast<int>(solid * COVER_SLACK);
  if (bare > slack || beside > slack) {
    problems.Add(place,
                 fmt::format("its parts, laid in place, leave {} of its {} pixels bare and add {} beside "
                             "it (at {} pixels a side); draw them in the artifact's frame",
                             bare, solid, beside, COVER_SIDE));
  }
}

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
    problems.Attempt(place, [&] { CheckPartsCover(artifact, place, problems); });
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

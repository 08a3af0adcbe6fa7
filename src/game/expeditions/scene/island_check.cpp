// What the content check requires of each expedition's island.

#include "game/expeditions/scene/expedition_scene.h"
#include "sdk/backend/title/title_tables.h"

namespace Zund {

// Requires the scene of each expedition, and for each of its sites a building template and a large
// icon. Both are named after theme and specialty, in the pattern by which
// ExpeditionDialog::CreateExpeditionSite asks the pool for a building, so the two must change
// together.
static void CheckExpeditionsHaveIslands(Problems& problems) {
  const std::string path = TitleTables::PathOf(ExpeditionModel::TABLE);
  const auto sites =
      TitleTables::Read<std::vector<ExpeditionSiteModel>>(problems, ExpeditionSiteModel::TABLE);
  for (const auto& expedition :
       TitleTables::Read<std::vector<ExpeditionModel>>(problems, ExpeditionModel::TABLE)) {
    const std::string place = fmt::format("{}: {}", path, expedition.Id);
    problems.RequireName(place, "scene", ExpeditionScene::AddressOf(expedition.Scene));
    for (const ExpeditionSiteModel& site : sites) {
      if (site.ExpeditionId != expedition.Id) continue;
      problems.RequireName(place, "template", fmt::format("{}_{}", expedition.Theme(), site.Specialty));
      problems.RequireName(place, "sprite",
                           fmt::format("Buildings/icon_big_{}_{}", expedition.Theme(), site.Specialty));
    }
  }
}
REGISTER_CONTENT_CHECK(CheckExpeditionsHaveIslands);

// Positions count from 0, so the number of anchors is the highest position plus one: sites at 0 to
// 3 and a camp at 4 need 5. As the search starts at 1, an island needs at least two anchors even
// if no expedition uses it. A negative camp position changes nothing.
static int AnchorsNeededBy(const std::string& sceneName, Problems& problems) {
  int highest = 1;
  const auto sites =
      TitleTables::Read<std::vector<ExpeditionSiteModel>>(problems, ExpeditionSiteModel::TABLE);
  for (const auto& expedition :
       TitleTables::Read<std::vector<ExpeditionModel>>(problems, ExpeditionModel::TABLE)) {
    if (expedition.Scene != sceneName) continue;
    highest = std::max(highest, expedition.CampSitePos);
    for (const ExpeditionSiteModel& site : sites) {
      if (site.ExpeditionId == expedition.Id) highest = std::max(highest, site.Position);
    }
  }
  return highest + 1;
}

static void CheckIsland(const std::string& path, Node& root, Problems& problems) {
  if (!path.starts_with("scenes/" + ExpeditionScene::AddressOf(""))) return;
  const Ref<ExpeditionScene> island = root.GetInChildren<ExpeditionScene>(Search::All);
  if (!island) return problems.Add(path, "an island needs an ExpeditionScene");

  const int needed = AnchorsNeededBy(Content::Stem(path), problems);
  // ExpeditionScene::Anchor throws for a position beyond this list, so a shortage is reported here
  // before it can stop an island from being built.
  if (Count(island->SitesPositionTranforms) < needed) {
    problems.Add(path, fmt::format("SitesPositionTranforms needs {} anchors", needed));
  }
  const ExpeditionCameraController::Limits& limits = island->CameraPreferences;
  // Equal distances pass, which leaves the camera a single distance.
  if (limits.MinDistanceFromPlane <= 0 || limits.MaxDistanceFromPlane < limits.MinDistanceFromPlane) {
    problems.Add(path, "MinDistanceFromPlane must lie between 0 and MaxDistanceFromPlane");
  }
  // Takes the smaller of the two limits on each axis, so one test covers all four numbers: (1, 2)
  // and (3, 0) give (1, 0), which is reported.
  if (glm::any(glm::lessThanEqual(glm::min(limits.MinMovementDelta, limits.MaxMovementDelta), Vec2(0)))) {
    problems.Add(path, "MinMovementDelta and MaxMovementDelta must be above 0");
  }
}
REGISTER_CONTENT_CHECK(CheckIsland);

}  // namespace Zund

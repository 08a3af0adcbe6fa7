#pragma once

#include "game/game.h"

namespace Engine {
class Image;
}

namespace Zund {

class ExpeditionRunnerGridItem;
struct ExpeditionSiteModel;
struct RunnerModel;

// Asks before a runner leaves one site for another.
class ReassignDialog final : public Component {
 public:
  // Gets the runner's name and the new site's.
  using Confirmation = std::function<void(const std::string&, const std::string&)>;

  static void Describe(Fields<ReassignDialog>& fields);

  void Populate(std::shared_ptr<RunnerModel> runnerModel, const ExpeditionSiteModel& prevSite,
                const ExpeditionSiteModel& newSite, Confirmation callback);
  void Confirm();
  void Close();

 private:
  Ref<Node> Content;
  Ref<Image> PrevSite;
  Ref<Image> NewSite;
  Ref<ExpeditionRunnerGridItem> Runner;

  Confirmation _callback;
  std::string _site;
  std::string _runner;
};

}  // namespace Zund

/*
 * Declares the panel that presents an expedition. Populate has to run first, since it stores the
 * id and the callback that Confirm uses.
 */
#pragma once

#include "game/game.h"
#include "sdk/core/loading/singleton.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

struct ExpeditionModel;
class SiteTypeGridItem;

// Describes the expedition of a point of the map. Nothing in the game opens it.
class POIExpeditionDialog final : public Singleton<POIExpeditionDialog> {
 public:
  static void Describe(Fields<POIExpeditionDialog>& fields);

  void Populate(int poiId, const ExpeditionModel& expeditionModel, Action callback);

 private:
  void ShowReward(const ExpeditionModel& expedition);
  void ShowState(int expeditionId);
  // Runs when a sprite has loaded, or straight from Populate when there is none to load.
  void Activate() { Content->SetActive(true); }
  void StartExpedition() {}
  void CompleteExpedition();
  void Confirm();
  void CloseConfirmation() { ConfirmationPopup->SetActive(false); }
  void Close();

  Ref<Node> Content;
  Ref<Label> Title;
  Ref<LayoutGroup> Sites;
  Ref<Node> NoSites;
  Ref<Image> Reward;
  Ref<Node> StartButton;
  Ref<Node> CompleteButton;
  Ref<Node> Exploring;
  Ref<Label> ExploringLabel;
  Ref<Node> ConfirmationPopup;
  Ref<Label> ConfirmationDescription;

  Action _callback;
  // Icons taken from the UI pool. They go back at the next Populate, not when the panel closes.
  std::vector<Ref<SiteTypeGridItem>> _sites;
  int _poiId = 0;
};

}  // namespace Zund

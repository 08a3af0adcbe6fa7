#pragma once

#include "game/game.h"
#include "sdk/core/loading/loadable.h"

namespace Zund {

// The table "welcome_back".
struct WelcomeBackModel {
  static void Describe(Fields<WelcomeBackModel>& fields);

  // What the earnings are multiplied by: for a video, and for HardCost of hard currency.
  double AdBonusMultiplier = 0;
  double HardBonusMultiplier = 0;
  int HardCost = 0;
  // The popup takes a longer absence than this.
  float SecondsToShowPanel = 0;
};

// Remembers what the sites earned while the player was away, and offers to multiply it.
class WelcomeBackManager final : public LoadableSingleton<WelcomeBackManager> {
 public:
  static void Describe(Fields<WelcomeBackManager>& fields);

  // After a fresh start, once the popups have gone or there was nothing to show. Never after a return from
  // the background.
  static inline Event<> OnOfflineGenerationProcessed;

  void StartLoading() override;

  // The absence
  // Takes each site's earnings, unless the absence was short or the player is still new.
  void ProcessOffline(const TextMap<double>& amounts, int64_t seconds);
  bool HasToShowWelcomeBack() const;
  // Tops up what waits on each site, so that its earnings come to that multiple.
  void UpdateGeneratedAmount(double multiplier);

  // The popups
  // With nothing to show, it goes straight on to PanelClosed.
  void ShowPanel(bool comeFromBackground);
  // In the next frame.
  void ShowRewardPanel(double coins, bool comeFromBackground);
  void PanelClosed(bool comeFromBackground);

  // Null without a table.
  std::shared_ptr<WelcomeBackModel> Model;
  // The tutorial that must be completed before anything is offered.
  std::string TutorialIdNeeded;

 private:
  bool IsLongEnough(int64_t seconds) const;
  void ForgetAbsence();
  Routine ShowPanelRewardCo(double coins, bool comeFromBackground);

  TextMap<double> _generatedOffline;
  double _amountGenerated = 0;
  int64_t _time = 0;
};

}  // namespace Zund

#pragma once

#include "game/game.h"
#include "sdk/core/widgets/ui_content.h"

namespace Zund {

class ExpeditionSiteGridItem;

// A piece of the site overlay that tutorials lock on the overlay of one site only.
class UIContentBySite final : public UIContent {
 public:
  static void Describe(Fields<UIContentBySite>& fields);

  void UiEnabled(const std::string& key, bool enable) override;
  void UpdateUI();

  std::string Site;
  Ref<ExpeditionSiteGridItem> SiteGridItem;

 private:
  void OnEnable() override;

  bool _locked = false;
};

}  // namespace Zund

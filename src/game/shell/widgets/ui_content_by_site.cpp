#include "game/expeditions/screen/expedition_dialog.h"
#include "sdk/core/widgets/ui_content.h"
#include "sdk/idle/widgets/generator_grid_item.h"

namespace Zund {

// Content of the site overlays' template that a tutorial locks on one site only.
class UIContentBySite final : public UIContent {
 public:
  static void Describe(Fields<UIContentBySite>& fields) {
    fields.Base<UIContent>()
        .Required("Site", &UIContentBySite::Site)
        .Required("SiteGridItem", &UIContentBySite::SiteGridItem);
  }

  void UiEnabled(const std::string& key, bool enable) override {
    if (!Site.empty() && SiteGridItem->GeneratorName() == Site) UIContent::UiEnabled(key, enable);
  }

 private:
  void OnEnable() override {
    UIContent::OnEnable();
    // An overlay is enabled before it is given its site.
    ListenWhileEnabled(ExpeditionDialog::OnDialogPopulated, &UIContentBySite::UpdateUI);
  }

  void UpdateUI() { ApplyLock(); }

  std::string Site;
  Ref<GeneratorGridItem> SiteGridItem;
};

REGISTER_TYPE(UIContentBySite);

}  // namespace Zund

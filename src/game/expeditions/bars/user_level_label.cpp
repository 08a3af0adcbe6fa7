/*
 * Shows the level as a number and explains its multiplier in a tooltip; both draw on what SetLevel
 * last read, which runs when loading ends and again at each soft reset.
 */
#include "game/expeditions/bars/user_level_label.h"

#include "engine/ui/label.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/shell/help/tooltip_controller.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/localization/localization.h"
#include "sdk/idle/reset/soft_reset_manager.h"

namespace Zund {
namespace {

constexpr float TOOLTIP_WIDTH = 300;
constexpr float TOOLTIP_SECONDS = 10;

}  // namespace

REGISTER_TYPE(UserLevelLabel);

void UserLevelLabel::Describe(Fields<UserLevelLabel>& fields) {
  fields.Required("Label", &UserLevelLabel::Label)
      .Required("TooltipRT", &UserLevelLabel::TooltipRT)
      .Optional("TooltipRelativePosition", &UserLevelLabel::TooltipRelativePosition)
      .Optional("BottomTail", &UserLevelLabel::BottomTail)
      .Action("ShowTooltip", &UserLevelLabel::ShowTooltip);
}

void UserLevelLabel::OnEnable() {
  ListenWhileEnabled(DependencyManager::OnEverythingLoaded, &UserLevelLabel::SetLevel);
  ListenWhileEnabled(SoftResetManager::OnSoftReset, &UserLevelLabel::SetLevel);
}

void UserLevelLabel::SetLevel() {
  // With no expeditions completed this reads 1, and with four it reads 5.
  Label->SetText(std::to_string(ExpeditionsManager::Instance->CompletedExpeditions().size() + 1));
  // Held from one refresh to the next, so the tooltip quotes the multiplier of the expedition that
  // was current when the number was last set.
  _model = ExpeditionsManager::Instance->GetCurrentExpedition();
}

void UserLevelLabel::ShowTooltip() {
  // Also covers a tap that comes before the first SetLevel.
  if (!_model) return;
  TooltipController::Instance->ShowTooltip(Localization::Format("user_level_tooltip", _model->Multiplier),
                                           TooltipRT, TooltipRelativePosition, BottomTail, TOOLTIP_WIDTH,
                                           TOOLTIP_SECONDS);
}

}  // namespace Zund

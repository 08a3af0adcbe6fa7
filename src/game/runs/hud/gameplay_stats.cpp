/*
 * Registers the three console components and ties their field names to their members, with no
 * other behaviour. Each name is the member's own spelling, including the leading underscore where
 * there is one.
 */
#include "game/runs/hud/gameplay_stats.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace Zund {

REGISTER_TYPE(GameplayStatsConsole);
REGISTER_TYPE(GameplayStatsSectionUI);
REGISTER_TYPE(GameplayStatsPinnedLog);

// All fields here are optional, so code that comes to use these references has to allow for empty
// ones.
void GameplayStatsConsole::Describe(Fields<GameplayStatsConsole>& fields) {
  fields.Optional("Arrow", &GameplayStatsConsole::Arrow)
      .Optional("ContentContainer", &GameplayStatsConsole::ContentContainer)
      .Optional("ScrollView", &GameplayStatsConsole::ScrollView)
      .Optional("MainSectionTemplate", &GameplayStatsConsole::MainSectionTemplate)
      .Optional("SectionTemplate", &GameplayStatsConsole::SectionTemplate)
      .Optional("MinimizedSprite", &GameplayStatsConsole::MinimizedSprite)
      .Optional("MaximizedSprite", &GameplayStatsConsole::MaximizedSprite);
}

// The underscored members are private. They can be bound here because Describe is a static member
// of the class itself.
void GameplayStatsSectionUI::Describe(Fields<GameplayStatsSectionUI>& fields) {
  fields.Optional("_label", &GameplayStatsSectionUI::_label)
      .Optional("_toggle", &GameplayStatsSectionUI::_toggle)
      .Optional("_text", &GameplayStatsSectionUI::_text)
      .Optional("parentSection", &GameplayStatsSectionUI::parentSection);
}

// The two scroll references are separate fields, and nothing here links the toggle to the view.
void GameplayStatsPinnedLog::Describe(Fields<GameplayStatsPinnedLog>& fields) {
  fields.Optional("content", &GameplayStatsPinnedLog::content)
      .Optional("scrollToggle", &GameplayStatsPinnedLog::scrollToggle)
      .Optional("scrollView", &GameplayStatsPinnedLog::scrollView)
      .Optional("_stats", &GameplayStatsPinnedLog::_stats);
}

}  // namespace Zund

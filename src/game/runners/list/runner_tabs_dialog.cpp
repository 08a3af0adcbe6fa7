/*
 * Select marks a tab as active and opens the panel of the same name in this dialog's own panel
 * manager, with PopulateTab filling whatever screen the panel holds. Show goes through Select for
 * the first tab unless that panel is already up, in which case it just refills the list.
 */
#include "game/runners/list/runner_tabs_dialog.h"

#include "engine/ui/image.h"
#include "game/runners/exchange/runner_tokens_exchange_dialog.h"
#include "game/runners/families/family_dialog.h"
#include "game/runners/list/runners_dialog.h"
#include "game/runners/scouting/runners_scouting_dialog.h"
#include "game/shell/main_canvas.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/panels/panels_manager.h"
#include "sdk/services/audio/audio_manager.h"

namespace Zund {

REGISTER_TYPE(RunnerTabsDialog);
REGISTER_TYPE(ShowRunnersTab);

namespace {

void PopulateTab(const Ref<PanelGameObject>& panel) {
  // One filler serves all tabs: each lookup that finds no such component is skipped.
  if (const auto runners = panel->Get<RunnersDialog>()) runners->Populate();
  if (const auto families = panel->Get<FamilyDialog>()) families->Populate();
  if (const auto exchange = panel->Get<RunnerTokensExchangeDialog>()) exchange->Populate();
  if (const auto scouting = panel->Get<RunnersScoutingDialog>()) scouting->Populate();
}

}  // namespace

void RunnerTabsDialog::Tab::Describe(Fields<Tab>& fields) {
  fields.Required("Name", &Tab::Name).Required("TabImage", &Tab::TabImage);
}

void RunnerTabsDialog::Describe(Fields<RunnerTabsDialog>& fields) {
  fields.Required("Tabs", &RunnerTabsDialog::Tabs)
      .Required("ActiveTabSprite", &RunnerTabsDialog::ActiveTabSprite)
      .Required("InactiveTabSprite", &RunnerTabsDialog::InactiveTabSprite)
      .Required("Content", &RunnerTabsDialog::Content)
      .Action("Select", &RunnerTabsDialog::Select);
}

void RunnerTabsDialog::OnCreate() { Content->UIPool = MainCanvas::Instance->UIPool; }

void RunnerTabsDialog::Show() {
  // An empty tab list throws here, so the template needs at least one tab.
  const std::string& first = Tabs.at(0).Name;
  if (!Content->IsSamePanel(first)) return Select(first);
  RunnersDialog::Instance->Populate();
}

void RunnerTabsDialog::Select(const std::string& name) {
  const auto tab = std::ranges::find(Tabs, name, &Tab::Name);
  // An unknown name throws before the sprites or the selection change.
  if (tab == Tabs.end()) throw std::invalid_argument(fmt::format("There is no runner tab '{}'", name));
  // The old tab is dimmed before the new one is lit, so choosing the same tab twice leaves it lit.
  if (_selectedTab) _selectedTab->TabImage->SetSprite(InactiveTabSprite.Get());
  // This points into Tabs, which must not be resized afterwards.
  _selectedTab = &*tab;
  _selectedTab->TabImage->SetSprite(ActiveTabSprite.Get());
  AudioManager::Play("wooosh");
  PanelsEvents::ShowPanel(name, PanelBehavior::ClearStack, PopulateTab, {}, Content->ID);
}

void ShowRunnersTab::Describe(Fields<ShowRunnersTab>& fields) {
  fields.Required("Dialog", &ShowRunnersTab::Dialog);
}

}  // namespace Zund

/*
 * Fills the console's lists from the running managers and carries out what its buttons ask.
 * Initialize must run first, since the buttons act on the dropdowns it fills. Amounts come from
 * text fields through TypedNumber, and one that is not above zero does nothing. The optional
 * extension can add currencies and is told about skipped tutorials.
 */
#include "sdk/liveops/cheats/cheats_dialog.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/economy/transactions.h"
#include "sdk/backend/items/items_manager.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/idle/generators/resource_generation_manager.h"
#include "sdk/liveops/cheats/cheats_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

namespace KolbrinSdk {
namespace {

// The dropdown lists these in the same order, and ApplyTimeScale uses the selected index to look
// the value up here: index 3 gives 2.0. Reordering is fine as long as both use this array.
constexpr std::array TIME_SCALES{0.25f, 0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 16.0f, 32.0f};

// std::invoke lets the name be a pointer to member or a lambda, and also works on entries that are
// pointers.
template <class List, class Name>
std::vector<std::string> NamesOf(const List& list, Name name) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(std::invoke(name, entry));
  return names;
}

}  // namespace

REGISTER_TYPE(CheatsDialogExtension);
REGISTER_TYPE(CheatsDialog);

int TypedNumber(const Ref<TextInput>& field) { return Text::ToInt(field->GetText()).value_or(0); }

// CheatsExtension is the only optional reference, which is why it is tested for null before use
// and the others are not.
void CheatsDialog::Describe(Fields<CheatsDialog>& fields) {
  fields.Optional("CheatsExtension", &CheatsDialog::CheatsExtension)
      .Required("ReloadSceneOnSkip", &CheatsDialog::ReloadSceneOnSkip)
      .Required("TutorialsDropdowns", &CheatsDialog::TutorialsDropdowns)
      .Required("ResourcesDropdowns", &CheatsDialog::ResourcesDropdowns)
      .Required("ItemsDropdowns", &CheatsDialog::ItemsDropdowns)
      .Required("TimeScalesDropdown", &CheatsDialog::TimeScalesDropdown)
      .Required("ResourcesInputField", &CheatsDialog::ResourcesInputField)
      .Required("TimewarpInputField", &CheatsDialog::TimewarpInputField)
      .Required("ItemsInputField", &CheatsDialog::ItemsInputField)
      .Action("CloseCheats", &CheatsDialog::CloseCheats)
      .Action("SkipAllTutorials", &CheatsDialog::SkipAllTutorials)
      .Action("SkipTutorial", &CheatsDialog::SkipTutorial)
      .Action("GiveResources", &CheatsDialog::GiveResources)
      .Action("GiveItems", &CheatsDialog::GiveItems)
      .Action("ApplyTimewarp", &CheatsDialog::ApplyTimewarp)
      .Action("ApplyTimeScale", &CheatsDialog::ApplyTimeScale)
      .Action("ResetTimeScale", &CheatsDialog::ResetTimeScale);
}

void CheatsDialog::Initialize() {
  std::vector<std::string> currencies =
      CheatsExtension ? CheatsExtension->GetResources() : std::vector<std::string>();
  // Put in front so that it is offered without an extension too.
  currencies.insert(currencies.begin(), "hard");
  ResourcesDropdowns->SetOptions(std::move(currencies));
  TutorialsDropdowns->SetOptions(
      NamesOf(TutorialsManager::Instance->Tutorials, &TutorialHandler::TutorialId));
  ItemsDropdowns->SetOptions(NamesOf(ItemsManager::Instance->Items, &BaseItemModel::ItemName));
  TimeScalesDropdown->SetOptions(NamesOf(TIME_SCALES, [](float scale) { return fmt::format("{}", scale); }));
}

void CheatsDialog::CloseCheats() { CheatsManager::Instance->CloseConsole(); }

void CheatsDialog::SkipAllTutorials() {
  // Goes through the ids listed when Initialize ran. The reload comes once, after the whole loop,
  // rather than once for each tutorial.
  for (const std::string& id : TutorialsDropdowns->Options()) Skip(id);
  if (CheatsExtension) CheatsExtension->SkipAllTutorials();
  ReloadIfAsked();
}

void CheatsDialog::SkipTutorial() {
  if (TutorialsDropdowns->SelectedText().empty()) return;
  Skip(TutorialsDropdowns->SelectedText());
  ReloadIfAsked();
}

// An id the manager does not know is ignored. The extension is told only after the skip, so its
// hook runs with the manager already updated.
void CheatsDialog::Skip(const std::string& tutorialId) {
  const auto tutorial = TutorialsManager::Instance->GetTutorial(tutorialId);
  if (!tutorial) return;
  TutorialsManager::Instance->SkipTutorial(tutorialId);
  if (CheatsExtension) CheatsExtension->TutorialSkipped(*tutorial);
}

void CheatsDialog::ReloadIfAsked() {
  // Not LastScene: that may be the start-up scene, which would make every manager a second time.
  if (ReloadSceneOnSkip->IsOn()) KolbrinSceneManager::LoadScene(KolbrinSceneManager::GetActiveScene(), false);
}

void CheatsDialog::GiveResources() {
  const int amount = TypedNumber(ResourcesInputField);
  if (amount > 0) CurrencyTransaction(ResourcesDropdowns->SelectedText(), amount).ApplyTransaction("", true);
}

// With no item selected, or an amount that is blank, not a number or negative, nothing is granted.
void CheatsDialog::GiveItems() {
  ItemTransaction grant;
  grant.ItemName = ItemsDropdowns->SelectedText();
  grant.Amount = TypedNumber(ItemsInputField);
  if (!grant.ItemName.empty() && grant.Amount > 0) grant.ApplyTransaction("", true);
}

void CheatsDialog::ApplyTimewarp() {
  const int seconds = TypedNumber(TimewarpInputField);
  if (seconds > 0) ResourceGenerationManager::Instance->ApplyTimewarp(seconds, true);
}

// For an index outside the table, at() throws instead of reading past the end.
void CheatsDialog::ApplyTimeScale() { Time::SetScale(TIME_SCALES.at(TimeScalesDropdown->GetValue())); }

}  // namespace KolbrinSdk

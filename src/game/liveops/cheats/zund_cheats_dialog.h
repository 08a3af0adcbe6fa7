/*
 * Declares a console component that pairs private handlers with the dropdowns, text inputs and
 * toggles they work with. Its owner calls Init once after instantiating it, then Open. The two
 * toggle handlers write public flags, so the state of a running cheat can be read from outside
 * while the widgets stay private.
 */
#pragma once

#include "game/game.h"

namespace Engine {
class Button;
class Dropdown;
class Label;
class TextInput;
class Toggle;
}  // namespace Engine
namespace KolbrinSdk {
class LayoutGroup;
}

namespace Zund {

// Declared without an underlying type, so it is an int here, and the full definition has to agree.
enum class TeamType;

// The game's developer console. It shows the race's commands during a run, and the others outside one.
class ZundCheatsDialog final : public Component {
 public:
  static void Describe(Fields<ZundCheatsDialog>& fields);

  void Init();
  void Open();
  void Close();

  // All three start false, so a newly made console changes nothing until someone uses it.
  bool GameplayLogPinned = false;
  bool InfiniteRun = false;
  bool InvincibleRunners = false;

 private:
  static void DescribeCommands(Fields<ZundCheatsDialog>& fields);
  void OnPin();
  void TooglePause();
  void UpdateChallengeButton();

  // Grants
  void GetResources();
  void GetCurrencies();
  void GetTokens();
  void GetArtifact();
  void GetScoutingKey();
  void ApplyTimewarp();

  // Progress
  void SkipFTUE();
  void CompleteTask(int slotIndex);
  void CompleteAllTasks();
  void CompleteChallenge();
  void SaveGame();
  void OpenLoadPopup();
  void LoadGame();
  void ResetUser();

  // Races
  void PlayerWinsRun();
  void PlayerLosesRun();
  void EnemyWinsRun();
  void EnemyLosesRun();
  void KillFirstRunnerPlayer();
  void KillFirstRunnerEnemy();
  void KillLastRunnerPlayer();
  void KillLastRunnerEnemy();
  void ToggleMonster();
  void ToggleEnemyTeam();
  void ToggleTraps();
  // Stores the state it is given rather than flipping the flag, so a repeated call with the same
  // value is harmless. The same holds for the handler below.
  void InvincibleRunnersToggleValueChanged(bool on) { InvincibleRunners = on; }
  void InfiniteRunToggleValueChanged(bool on) { InfiniteRun = on; }

  Ref<Label> TitleDataVersion;
  Ref<Label> PinGameplayLogButtonLabel;
  Ref<Label> PauseButtonLabel;
  Ref<Dropdown> CurrenciesDropdown;
  Ref<Dropdown> TokensDropdown;
  Ref<Dropdown> ArtifactsDropdown;
  Ref<Dropdown> LoadGameDropdown;
  Ref<TextInput> ResourcesInput;
  Ref<TextInput> CurrenciesInput;
  Ref<TextInput> TokensInput;
  Ref<TextInput> TimeWarpDaysInput;
  Ref<TextInput> TimeWarpHoursInput;
  Ref<TextInput> TimeWarpMinutesInput;
  Ref<TextInput> TimeWarpSecondsInput;
  Ref<TextInput> SaveGameCustomNameInputField;
  Ref<Node> MainPanel;
  Ref<Node> PinnedGameplayStatsLog;
  Ref<Node> LoadPopup;
  Ref<Button> CompleteMissionButton;
  Ref<LayoutGroup> RunLayout;
  Ref<LayoutGroup> IdleLayout;
  Ref<Toggle> InvincibleRunnersToggle;
  Ref<Toggle> InfiniteRunToggle;

  bool _gamePaused = false;
};

}  // namespace Zund

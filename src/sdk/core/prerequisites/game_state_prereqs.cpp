/*
 * Each condition takes its settings from a table through Describe, and reads the live state from a
 * manager whenever Check runs, so nothing is cached between checks. Three of them pass the live
 * value as the left side to ComparisonHelper, with "eq" as the operator unless the table names
 * another. The tutorial condition compares completion directly.
 */
#include "sdk/core/prerequisites/comparison_helper.h"
#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/core/scenes/kolbrin_scene_manager.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"

// Conditions on where the player is in the game. Only tables make them.
namespace KolbrinSdk {

class GameModePrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<GameModePrereq>& fields) {
    fields.Required("GameMode", &GameModePrereq::GameMode)
        .Optional("Comparison", &GameModePrereq::Comparison)
        .RefersTo("comparison");
  }

  bool Check() override {
    // Modes are texts, so only "eq" and "ne" can pass; an ordering operator is logged and gives
    // false.
    return ComparisonHelper::Compare(GameModeManager::CurrentGameMode(), GameMode, Comparison);
  }

  std::string GameMode;
  std::string Comparison = ComparisonConstants::EQ;
};

// On the scene that the latest switch left.
class LastSceneLoadedPrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<LastSceneLoadedPrereq>& fields) {
    fields.Required("SceneName", &LastSceneLoadedPrereq::SceneName)
        .Optional("Comparison", &LastSceneLoadedPrereq::Comparison)
        .RefersTo("comparison");
  }

  bool Check() override {
    // Compares the scene that was left, not the one now shown: "ne" passes when the player came
    // from anywhere but SceneName.
    return ComparisonHelper::Compare(KolbrinSceneManager::LastScene(), SceneName, Comparison);
  }

  std::string SceneName;
  std::string Comparison = ComparisonConstants::EQ;
};

// On the idle user's level: the highest ever reached, or the present one.
class IdleLevelPrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<IdleLevelPrereq>& fields) {
    fields.Optional("Level", &IdleLevelPrereq::Level)
        .Optional("Comparison", &IdleLevelPrereq::Comparison)
        .RefersTo("comparison")
        .Optional("CheckMax", &IdleLevelPrereq::CheckMax);
  }

  bool Check() override {
    // The idle user manager and its level stat must exist by the time this is checked.
    const auto level = IdleUserManager::Instance->GetSavedStat(IdleUserManager::LEVEL_SAVED_STAT);
    // With Level 10 and "ge", a player whose highest level is 12 but whose present one is 3 passes
    // while CheckMax is on, and fails when it is off.
    return ComparisonHelper::Compare(TruncateToInt(CheckMax ? level->LifeMax : level->Game), Level,
                                     Comparison);
  }

  int Level = 0;
  std::string Comparison = ComparisonConstants::EQ;
  bool CheckMax = true;
};

// Fails for an id that no tutorial has.
class TutorialFinishedPrereq final : public IPrerequisite {
 public:
  static void Describe(Fields<TutorialFinishedPrereq>& fields) {
    fields.Required("TutorialId", &TutorialFinishedPrereq::TutorialId)
        .Optional("IsFinised", &TutorialFinishedPrereq::IsFinised);
  }

  bool Check() override {
    const auto tutorial =
        TutorialsManager::Instance ? TutorialsManager::Instance->GetTutorial(TutorialId) : nullptr;
    // With IsFinised off, the condition passes for a known tutorial that is not completed; an
    // unknown id still fails, as the null test comes first.
    return tutorial && tutorial->IsCompleted() == IsFinised;
  }

  std::string TutorialId;
  bool IsFinised = true;
};

REGISTER_TYPE_IN("KolbrinSdk", GameModePrereq);
REGISTER_TYPE_IN("KolbrinSdk", LastSceneLoadedPrereq);
REGISTER_TYPE_IN("KolbrinSdk", IdleLevelPrereq);
REGISTER_TYPE_IN("KolbrinSdk", TutorialFinishedPrereq);

}  // namespace KolbrinSdk

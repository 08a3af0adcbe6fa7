/*
 * Builds run modifiers and type bonuses and compares the words, icon keys and figures they give
 * with the expected ones. The modifiers are parsed from JSON, where "$type" picks the class, and
 * are then used only through their base class.
 */
#include "game/runs/definitions/run_modifier_models.h"
#include "game/runs/run_helper.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

using RunDefinitions = ExpeditionTest;

TEST_F(RunDefinitions, ModifiersDescribeThemselves) {
  Begin();
  LoadTexts();
  struct Case {
    const char *Json, *Description, *Icon;
  };
  // Only the first entry names Case: the list's element type is deduced from it, and the other
  // braces are then converted to that type.
  for (const Case& test : {
           Case{R"({"$type": "RunRunnersAmountRestrictionModifierModel", "MaxRunnersAmount": 2})",
                "The team may be no larger than 2.", "icon_mod_amount2"},
           {R"({"$type": "RunStatBonusModifierModel", "StatType": 1, "Multiplier": 1.5})",
            "Every runner's hp: x1.5", "icon_heart_x2"},
           {R"({"$type": "RunTypePowerBonusModifierModel", "RunnerType": 2, "Multiplier": 1.5})",
            "Power of heroic runners: x1.5", "icon_type_2_power"},
           {R"({"$type": "RunTypeRestrictionModifierModel", "RunnerType": 3})",
            "None of your brave runners may take part.", "icon_NO_type_3"},
       }) {
    const auto modifier = FromJson<std::shared_ptr<RunModifierModel>>(test.Json);
    EXPECT_EQ(Text::Trim(modifier->GetLocalizedDescription()), test.Description);
    EXPECT_EQ(modifier->GetIconKey(), test.Icon);
  }
}

TEST_F(RunDefinitions, DangersFollowThePlayersModifiersAtOnce) {
  Begin();
  RunHelper::SetRun(Expeditions().GetSiteUnlockRun("A_2"), &RunHelper::WonUnlockingSite, "A_2");
  // The modifier arrives after SetRun, so a speed worked out once when the run was set would miss
  // it.
  Apply(R"({"$type": "MonsterSpeedMultiplier", "Multiplier": 1.5})");
  EXPECT_EQ(RunHelper::GetMonsterSpeed(), 3);
}

TEST_F(RunDefinitions, ATypeBonusNamesTheBonusOfItsType) {
  // Hp and speed are both set, yet only the speed is named, because the type decides which bonus
  // counts. The extra parentheses keep the macro from splitting its argument at the commas inside
  // the braces.
  EXPECT_EQ((RunTypeBonusModel{.Type = 2, .ExtraHp = 1, .ExtraSpeed = 0.5f}).ToString(), "Extra Speed: 0.5");
  // A bonus without a type gives the word "null", not an empty string.
  EXPECT_EQ(RunTypeBonusModel{}.ToString(), "null");
}

}  // namespace
}  // namespace Zund

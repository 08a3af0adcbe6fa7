#include "game/idle/modifiers/gear_modifiers.h"
#include "game/idle/modifiers/specialty_skills.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/resources/resource_cost.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

// The figures that each kind reaches, when it is made by OfKind.
const TextMap<std::vector<std::string>> KINDS = {
    {"SpecificGeneratorBonusMultiplier", {"A_1 yield"}},
    {"SpecificGeneratorTimeMultiplier", {"A_1 rate"}},
    {"SpecificGeneratorCostMultiplier", {"A_1 price"}},
    {"AllGeneratorBonusMultiplier", {"A_1 yield", "A_2 yield"}},
    {"AllGeneratorTimeMultiplier", {"A_1 rate", "A_2 rate"}},
    {"AllGeneratorCostMultiplier", {"A_1 price", "A_2 price"}},
    {"SiteProductionAmountMultiplier", {"A_2 yield"}},
    {"SiteProductionTimeMultiplier", {"A_2 rate"}},
    {"SiteCostMultiplier", {"A_2 price"}},
    {"RunnerSpeedMultiplier", {"Pip speed"}},
    {"RunnerHpMultiplier", {"Pip hp"}},
    {"PowerMultiplier", {"Pip speed", "Pip hp"}},
    {"MonsterSpeedMultiplier", {"monster speed"}},
    {"MonsterDamageMultiplier", {"monster damage"}},
    {"TrapDifficultyMultiplier", {"trap difficulty"}},
    {"TrapDamageMultiplier", {"trap damage"}},
    {"SoftCurrencyMultiplier", {"soft"}},
    {"ExtraAdMultiplier", {"ad"}},
};

// None of them has an exact binary form.
constexpr double AWKWARD_FACTORS[] = {1.07, 0.9, 1.0 / 3, 0.001, 1234567.891};

std::shared_ptr<GameplayModifierModel> OfKind(const std::string& kind, double factor,
                                              const char* group = "") {
  return FromJson<std::shared_ptr<GameplayModifierModel>>(fmt::format(
      R"({{"$type": "{0}", "Multiplier": {1}, "Group": "{2}", "Type": 2,
           "GeneratorNames": ["", "A_1"]}})",
      kind, factor, group));
}

class Modifiers : public ExpeditionTest {
 protected:
  GameplayModifiersManager& Registry() { return *GameplayModifiersManager::Instance; }

  // Every figure that a modifier can reach. Wren works at A_1; A_2 and Pip are HEROIC.
  TextMap<double> Figures() {
    const ZundModifiersModel& tables = *ZundModifiersModel::Instance;
    TextMap<double> figures = {
        {"monster speed", tables.MonsterSpeedMultipliersByGroup.Result()},
        {"monster damage", tables.MonsterDamageMultipliersByGroup.Result()},
        {"trap difficulty", tables.TrapDifficultyMultipliersByGroup.Result()},
        {"trap damage", tables.TrapDamageMultipliersByGroup.Result()},
        {"soft", tables.SoftCurrencyMultipliersByGroup.Result()},
        {"ad", 2 + tables.ExtraAdMultiplerByGroup.Result()},
    };
    for (const std::string site : {"A_1", "A_2"}) {
      figures[site + " yield"] = Yield(site);
      figures[site + " rate"] = 1 / Interval(site);
      figures[site + " price"] = Generators().GetGeneratorUpgradeCost(site)->Amount;
    }
    for (const std::string runner : {WREN, "Pip"}) {
      const std::string name = runner.substr(0, 4);
      figures[name + " speed"] = Roster().GetSpeed(runner);
      figures[name + " hp"] = Roster().GetHp(runner);
      figures[name + " production"] = Roster().GetSiteCoinsMultiplier(runner);
    }
    return figures;
  }

  void BeginStaffed() {
    Begin();
    SetLevel("Pip", 1);
    Site("A_2").Amount = 1;
    Sites().ConfirmAssignment(WREN, "A_1");
  }

  static std::shared_ptr<GearModifier> WrensGear(const std::string& members) {
    const auto gear = FromJson<std::shared_ptr<GearModifier>>("{" + members + "}");
    gear->Config({.Data = {{"runner", WREN}, {"level", 3}}});
    return gear;
  }

  static GameplayModifiers OneOfEachKind(double factor, const char* group) {
    GameplayModifiers modifiers;
    for (const auto& [kind, figures] : KINDS) modifiers.push_back(OfKind(kind, factor, group));
    for (const char* kind : {"Power", "Production", "Time", "Cost"}) {
      modifiers.push_back(WrensGear(fmt::format(
          R"("$type": "Gear{}Multiplier", "BaseMultiplier": {}, "Group": "{}")", kind, factor, group)));
    }
    return modifiers;
  }

  void ExpectDoublesAndUndoes(const GameplayModifierModel& configured,
                              const std::vector<std::string>& doubled) {
    for (const char* group : {"", "Group"}) {
      const auto modifier = configured.Clone();
      modifier->Group = group;
      const TextMap<double> before = Figures();
      Registry().ApplyGameplayModifier(modifier);
      for (const auto& [name, value] : Figures()) {
        EXPECT_EQ(value, before.at(name) * (Contains(doubled, name) ? 2 : 1)) << name << " in " << group;
      }
      Registry().RemoveGameplayModifier(modifier);
      EXPECT_EQ(Figures(), before) << group;
    }
  }
};

TEST_F(Modifiers, EachKindScalesItsOwnFiguresAndUndoesExactly) {
  BeginStaffed();
  for (const auto& [kind, doubled] : KINDS) {
    SCOPED_TRACE(kind);
    ExpectDoublesAndUndoes(*OfKind(kind, 2), doubled);
  }
  ExpectDoublesAndUndoes(*FromJson<std::shared_ptr<GameplayModifierModel>>(
                             R"({"$type": "RunnerHpMultiplier", "Multiplier": 2})"),
                         {"Wren hp", "Pip hp"});
}

TEST_F(Modifiers, AloneInItsEntryAnyFactorIsUndoneToTheLastBit) {
  BeginStaffed();
  const TextMap<double> before = Figures();
  for (const double factor : AWKWARD_FACTORS) {
    for (const char* group : {"", "Group"}) {
      for (const auto& modifier : OneOfEachKind(factor, group)) {
        SCOPED_TRACE(ToJson(modifier));
        Registry().ApplyGameplayModifier(modifier);
        EXPECT_NE(Figures(), before);
        Registry().RemoveGameplayModifier(modifier);
        ASSERT_EQ(Figures(), before);
      }
    }
  }
}

// Factors that share an entry are divided or subtracted out of a rounded value, so the last bits may stay.
TEST_F(Modifiers, StackedFactorsLeaveOnlyRoundingHoweverOftenTheyAreRebuilt) {
  BeginStaffed();
  const TextMap<double> before = Figures();
  GameplayModifiers stack;
  for (const double factor : {1.07, 0.9, 1.1, 1.0 / 3, 2.35}) {
    for (const char* group : {"", "Group"})
      std::ranges::copy(OneOfEachKind(factor, group), std::back_inserter(stack));
  }
  for (int rebuild = 0; rebuild < 100; ++rebuild) {
    Registry().ApplyGameplayModifiers(stack);
    Registry().RemoveGameplayModifiers(stack);
  }
  for (const auto& [name, value] : Figures()) {
    const bool singlePrecision = name == "soft" || name == "ad";
    EXPECT_NEAR(value / before.at(name), 1, singlePrecision ? 1e-4 : 1e-12) << name;
  }
}

TEST_F(Modifiers, GearScalesItsWearerOrTheirSiteByItsLevel) {
  BeginStaffed();
  const std::string two = R"(, "BaseMultiplier": 1.5, "LevelUpMultiplier": 0.25)";
  const std::string half = R"(, "BaseMultiplier": 0.25, "LevelUpMultiplier": 0.125)";
  ExpectDoublesAndUndoes(*WrensGear(R"("$type": "GearPowerMultiplier")" + two), {"Wren speed", "Wren hp"});
  ExpectDoublesAndUndoes(*WrensGear(R"("$type": "GearProductionMultiplier")" + two), {"Wren production"});
  ExpectDoublesAndUndoes(*WrensGear(R"("$type": "GearTimeMultiplier")" + two), {"A_1 rate"});
  ExpectDoublesAndUndoes(*WrensGear(R"("$type": "GearCostMultiplier")" + half), {"A_1 price"});
}

TEST_F(Modifiers, GearIsUndoneAtTheSiteThatItsWearerHasLeft) {
  BeginStaffed();
  Registry().ApplyGameplayModifier(WrensGear(R"("$type": "GearTimeMultiplier", "BaseMultiplier": 2)"));
  Sites().ConfirmAssignment(WREN, "A_2");
  Registry().RemoveGameplayModifiersWithTag("Gear");

  EXPECT_EQ(Interval("A_1"), 10);
  EXPECT_EQ(Interval("A_2"), 4);
}

TEST_F(Modifiers, ASiteMultiplierIsUndoneAtTheSitesThatItReached) {
  Begin();
  const auto modifier = Apply(R"({"$type": "SiteProductionTimeMultiplier", "Multiplier": 2})");
  Expeditions().CompleteExpedition({});
  Registry().ApplyGameplayModifier(modifier);
  Registry().RemoveGameplayModifier(modifier);

  EXPECT_EQ(Interval("A_1"), 10);
  EXPECT_EQ(Interval("B_1"), 5);
}

TEST_F(Modifiers, TheRegistryUndoesEachApplicationOnceAndNothingElse) {
  Begin();
  const auto twice = Apply(R"({"$type": "AllGeneratorBonusMultiplier", "Tag": "Gear", "Multiplier": 2})");
  Registry().ApplyGameplayModifiers({nullptr, twice});
  const auto other = Apply(R"({"$type": "AllGeneratorBonusMultiplier", "Multiplier": 10})");
  Registry().RemoveGameplayModifiersWithTag("gear");
  Registry().RemoveGameplayModifiers({other->Clone(), nullptr});
  EXPECT_EQ(Yield("A_1"), 5 * 40);

  Registry().RemoveGameplayModifiersWithTag("Gear");
  Registry().RemoveGameplayModifier(twice);
  EXPECT_EQ(Yield("A_1"), 5 * 10);

  const GeneratorMultiplierTables copy = GeneratorModifiersModel::Instance->Clone();
  Registry().RemoveAllGameplayModifiers();
  EXPECT_EQ(Yield("A_1"), 5);
  EXPECT_EQ(copy.AllGeneratorBonusMultiplierByGroup.Result(), 10);
}

TEST_F(Modifiers, OneWithoutItsTargetsChangesNothingAndSaysWhy) {
  BeginStaffed();
  const struct {
    const char* json;
    const char* warning;
  } cases[] = {
      {R"({"$type": "SpecificGeneratorBonusMultiplier", "Multiplier": 2})",
       "Unable to apply GameplayModifier 'SpecificGeneratorBonusMultiplier'. "
       "Null list of generators names to apply modifier"},
      {R"({"$type": "SpecificGeneratorCostMultiplier", "GeneratorNames": [], "Multiplier": 2})",
       "Unable to remove GameplayModifier 'SpecificGeneratorCostMultiplier'. "
       "Empty list of generators names to apply modifier"},
  };
  const TextMap<double> before = Figures();
  for (const auto& [json, warning] : cases) {
    SCOPED_TRACE(json);
    FromJson<std::shared_ptr<GameplayModifierModel>>(json)->Apply();
    FromJson<std::shared_ptr<GameplayModifierModel>>(json)->Undo();
    EXPECT_EQ(Figures(), before);
    EXPECT_TRUE(Logged.Contains(warning));
  }

  // A name without a generator gets a table, but only from Apply.
  const auto elsewhere = FromJson<std::shared_ptr<GameplayModifierModel>>(
      R"({"$type": "SpecificGeneratorTimeMultiplier", "GeneratorNames": ["Z_9"], "Multiplier": 2})");
  const MultiplierTablesByName& times =
      GeneratorModifiersModel::Instance->SpecificGeneratorsTimeMultipliersByGroup;
  elsewhere->Undo();
  EXPECT_EQ(times.Find("Z_9"), nullptr);
  elsewhere->Apply();
  EXPECT_EQ(times.Find("Z_9")->Result(), 2);

  Logged.Warnings.clear();
  FromJson<std::shared_ptr<GameplayModifierModel>>(
      R"({"$type": "AllGeneratorCostMultiplier", "Multiplier": 2, "Group": "Missing"})")
      ->Undo();
  EXPECT_EQ(Figures(), before);
  EXPECT_THAT(Logged.Warnings, testing::ElementsAre(testing::HasSubstr(
                                   "Trying to remove a GameplayModifier, but it doesn't seem to be added.")));
}

TEST_F(Modifiers, GroupsAddTheirBonusesAndMultiplyWithTheRest) {
  MultiplierTable table;
  table.Apply(1.5, "Rank");
  table.Apply(1.25, "Rank");
  table.Apply(2, "");
  table.Apply(0, "");
  EXPECT_EQ(table.Result(), 3.5);

  table.Undo(0, "");
  table.Undo(1.5, "Rank");
  table.Undo(1.25, "Rank");
  EXPECT_FALSE(table.Undo(3, "Missing"));
  EXPECT_EQ(table.Find("Rank"), 1);
  EXPECT_EQ(table.Result(), 2);

  SumTable sum;
  sum.Apply(0.5f, "");
  sum.Apply(0.25f, "Own");
  EXPECT_EQ(sum.Result(), 0.75f);
  sum.Undo(0.25f, "Own");
  EXPECT_EQ(sum.Find("Own"), std::nullopt);
}

TEST_F(Modifiers, TheTimeSkillDividesTheCycleInSinglePrecisionUntilItIsReverted) {
  Begin();
  SpecialtyTimeMultiplier skill;
  skill.PowerBase = 1;
  skill.PowerChange = 0.05f;
  skill.Apply(WREN, "A_1", 3);
  EXPECT_EQ(Interval("A_1"), 10.0 / 1.15f);
  skill.Revert(WREN);
  EXPECT_EQ(Interval("A_1"), 10);
}

TEST_F(Modifiers, TheProductionSkillAddsAPowerToItsBase) {
  SpecialtyProductionMultiplier skill;
  skill.PowerBase = 1;
  skill.PowerChange = 0.1f;
  EXPECT_FLOAT_EQ(skill.GetPower(nullptr, 2), 1.01f);
}

}  // namespace
}  // namespace Zund

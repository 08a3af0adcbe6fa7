/*
 * Times idle production without a driven session: single ticks of 1/60 s, and the catch-up after
 * an absence. Both benchmarks make an Application first and then have MakeSites put the managers
 * together by hand. The order there matters, as title data is in place before the generators load,
 * and sites are picked by name from the loaded list.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/application.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/zund_generator_manager.h"
#include "game/idle/zund_idle_user_manager.h"
#include "game/idle/zund_resource_generation_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/backend/title/title_manager.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/modifiers/generator_modifiers_model.h"
#include "tools/bench/allocations.h"

namespace {

using namespace Zund;

constexpr int SITES = 10;

// Gives the component a node of its own. The reference returned keeps nothing alive, so it is good
// only while that node lives.
template <class T>
T& Make() {
  return *Node::Create("Manager")->Add<T>();
}

// Ten staffed and automated sites among 200 generators, each with multipliers of its own.
ResourceGenerationManager& MakeSites() {
  std::vector<std::string> rows;
  for (int i = 0; i < 200; ++i) {
    rows.push_back(fmt::format(
        R"({{"Name": "LongExpeditionName_{}", "Time": 10, "BaseBonus": 5, "UpgradeCost": {{"Amount": 1}}}})",
        i));
  }
  Make<TitleManager>().TitleData.Data["generators"] = R"({"Generators": [)" + Text::Join(rows, ",") + "]}";
  Make<PlayerManager>().GetPlayerModel() = PlayerModel::Fresh("", 0);
  Make<GameplayModifiersManager>();
  Make<ExpeditionsManager>();
  GeneratorModifiersModel& tables = Make<GeneratorModifiersModel>();
  IdleUserManager& user = Make<ZundIdleUserManager>();
  GeneratorManager& generators = Make<ZundGeneratorManager>();
  generators.StartLoading();

  // Takes the generators at indexes 101 to 110, from the middle of the 200, so the list must be
  // loaded by now.
  for (int i = 1; i <= SITES; ++i) {
    const std::string& name = generators.GetGenerators()[100 + i]->Name;
    user.GetAllGeneratorsFromUser()[name] = std::make_shared<GeneratorUserModel>(GeneratorUserModel{
        .Amount = 20,
        .WaitForCollection = true,
        .GenerationState = StatesGeneration::GENERATING,
        .Data = {{"Runner", "Someone"}},
    });
    // Each site gets a bonus of 3 under one group and a time multiplier of 1.5 under another, so a
    // tick has both tables to consult.
    tables.SpecificGeneratorsBonusMultipliersByGroup.Apply(name, 3, "Runner");
    tables.SpecificGeneratorsTimeMultipliersByGroup.Apply(name, 1.5, "Skill");
  }
  return Make<ZundResourceGenerationManager>();
}

void ProductionTickOf10Sites(benchmark::State& state) {
  Application application({});
  ResourceGenerationManager& production = MakeSites();
  // A tick of no time outside the loop, so that whatever the first call sets up is neither timed
  // nor counted.
  production.CalculateProduction(0);
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = Tools::AllocationCount();
    benchmark::DoNotOptimize(&production.CalculateProduction(1 / 60.0f));
    allocations += Tools::AllocationCount() - before;
  }
  // The sum over all iterations, not a mean: it grows with the number of iterations unless a tick
  // allocates nothing.
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(ProductionTickOf10Sites)->Unit(benchmark::kMicrosecond);

void CatchUpOfSeconds(benchmark::State& state) {
  Application application({});
  ResourceGenerationManager& production = MakeSites();
  // Enough runners that 30 days stay under the cap.
  Make<RunnersManager>().UserRunners.resize(1500);
  for (auto _ : state) {
    // Set back before each pass, so that every pass has the same absence to cover, whatever the
    // one before left in the timer.
    PlayerManager::Instance->SetTimer(TimersConstants::LAST_IDLE,
                                      TimeHelper::GetTimeInServer() - state.range(0),
                                      GameModeConstants::MAIN_GAME);
    production.ProcessOffline();
  }
}
// The arguments are seconds away: a minute, and 30 days, which is 2,592,000.
BENCHMARK(CatchUpOfSeconds)->Arg(60)->Arg(30 * 24 * 3600)->Unit(benchmark::kMicrosecond);

}  // namespace

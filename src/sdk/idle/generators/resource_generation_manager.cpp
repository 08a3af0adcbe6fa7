/*
 * Turns passing time into resources by running production passes over the chosen generators.
 * Frames, time away and timewarps all go through CalculateProduction, which differs only in the
 * seconds it is given. In a pass, Advance moves each generator's state on, FinishCycles turns full
 * cycles into yield, and Collect empties what was kept. Their payouts gather in _passResult, which
 * is cleared at the start of a pass and credited to ResourceManager at its end. StartLoading needs
 * the generators and the user's state to be ready, and pays for the time away before frames count.
 */
#include "sdk/idle/generators/resource_generation_manager.h"

#include <cmath>

#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/helpers/config_helper.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/helpers/player_data_keys.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/generators/generator_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "sdk/liveops/ads/ad_bonus_manager.h"

namespace KolbrinSdk {

REGISTER_TYPE(ResourceGenerationManager);

void ResourceGenerationManager::Describe(Fields<ResourceGenerationManager>& fields) {
  fields.Base<ILoadable>()
      .Optional("StopResourceGeneration", &ResourceGenerationManager::StopResourceGeneration)
      .Optional("GeneratorsTag", &ResourceGenerationManager::GeneratorsTag);
}

void ResourceGenerationManager::OnEnable() {
  LoadableSingleton::OnEnable();
  ListenWhileEnabled(PlayerManager::OnTimeTravelApplied, &ResourceGenerationManager::TimeTravelApplied);
}

void ResourceGenerationManager::StartLoading() {
  if (const auto game = ConfigHelper::LoadConfig<IdleGameModel>(IdleGameModel::TABLE)) {
    _minOfflineTime = game->MinOfflineTime;
  }
  RestartTick();
  const GeneratorManager& generators = *GeneratorManager::Instance;
  _generators =
      GeneratorsTag.empty() ? generators.GetGenerators() : generators.GetGeneratorsWithTag(GeneratorsTag);
  // Has to come after _generators is filled, since the passes run over that list.
  ProcessOffline();
  FinishedLoading(true);
}

void ResourceGenerationManager::OnUpdate() {
  if (!IsLoaded) return;
  const float elapsed = static_cast<float>(Time::Real()) - _lastTickTime;
  // The tick restarts even while generation is stopped, so the stopped time is not paid out on
  // resuming.
  RestartTick();
  if (!StopResourceGeneration) CalculateProduction(elapsed);
}

void ResourceGenerationManager::RestartTick() { _lastTickTime = static_cast<float>(Time::Real()); }

const TextMap<double>& ResourceGenerationManager::CalculateProduction(float deltaTime) {
  _passResult.clear();
  _nextGenerationPerSecond = 0;
  for (const auto& generator : _generators) CalculateProductionForGenerator(*generator, deltaTime);
  // Taken over once the sum is complete, so that a listener called during the pass does not find a
  // partial rate.
  _generationPerSecond = _nextGenerationPerSecond;

  // Loops over a copy, so that an amount added while ModifyResource runs cannot disturb the loop.
  for (const auto& [resource, amount] : TextMap<double>(_passResult)) {
    if (amount > 0) ResourceManager::Instance->ModifyResource(resource, amount, true);
  }
  return _passResult;
}

double ResourceGenerationManager::CalculateProductionForGenerator(const GeneratorItemModel& generatorModel,
                                                                  float deltaTime) {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(generatorModel.Name);
  return state ? Advance(generatorModel, *state, deltaTime) : 0;
}

double ResourceGenerationManager::Advance(const GeneratorItemModel& generatorModel, GeneratorUserModel& state,
                                          float deltaTime) {
  if (state.Amount <= 0) return 0;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const double interval = generators.GetProductionInterval(generatorModel);
  if (interval <= 0) return 0;
  const double yield = generators.GetGeneratorProductionPerInterval(generatorModel, state.Amount);
  // Added before the state is looked at, so an idle generator counts towards the rate too: a yield
  // of 30 every 10 seconds adds 3.
  _nextGenerationPerSecond += yield / interval;

  const bool generating = state.GenerationState == StatesGeneration::GENERATING;
  if (generating && CanAdvance(state)) state.ProductionTime += deltaTime;
  // An idle generator that waits to be started has nothing to do here unless a collection was
  // asked for.
  if (state.WaitForGeneration && !generating && state.CollectingState != StatesCollection::COLLECTING)
    return 0;

  double paid = 0;
  if (state.ProductionTime >= MIN_TICK_THRESHOLD && state.ProductionTime >= interval) {
    paid += FinishCycles(generatorModel, state, interval, yield);
  }
  if (state.CollectingState == StatesCollection::COLLECTING) paid += Collect(generatorModel, state);
  return paid;
}

double ResourceGenerationManager::FinishCycles(const GeneratorItemModel& generatorModel,
                                               GeneratorUserModel& state, double interval, double yield) {
  // A stopped generator still holds the time of a cycle that is already in Generated.
  const bool stopped = state.GenerationState != StatesGeneration::GENERATING;
  if (state.WaitForCollection && (stopped || state.CollectingState == StatesCollection::COLLECTING)) return 0;
  if (state.WaitForGeneration && stopped) return 0;

  double produced = yield;
  // A generator that waits to be started finishes one cycle, however much time has passed. If its
  // yield waits as well, the time is kept until Collect resets it.
  if (state.WaitForGeneration) {
    state.GenerationState = StatesGeneration::IDLE;
    if (!state.WaitForCollection) state.ProductionTime = 0;
  } else {
    // With 25 seconds, an interval of 10 and a yield of 3, 2 cycles produce 6 and the other 5
    // seconds carry over.
    const double cycles = std::floor(state.ProductionTime / interval);
    produced = cycles * yield;
    state.GenerationState = StatesGeneration::GENERATING;
    state.ProductionTime -= cycles * interval;
  }

  // Remembered before the events, since a listener may switch WaitForCollection off, and the yield
  // already added to Generated would then be paid here as well.
  const bool keepsYield = state.WaitForCollection;
  if (keepsYield) {
    state.CollectingState = StatesCollection::WAITING_COLLECTION;
    state.Generated += produced;
  }
  if (state.WaitForGeneration) OnGeneratorIdling.Raise(generatorModel.Name);
  if (keepsYield) {
    OnResourcesReady.Raise(generatorModel.Name);
    return 0;
  }
  PayOut(generatorModel, produced);
  OnGeneratorCollected.Raise(generatorModel.Name, produced);
  return produced;
}

double ResourceGenerationManager::Collect(const GeneratorItemModel& generatorModel,
                                          GeneratorUserModel& state) {
  if (state.WaitForGeneration) state.ProductionTime = 0;
  // Emptied before the event is raised, so that the same yield is not collected twice.
  const double collected = std::exchange(state.Generated, 0);
  state.CollectingState = StatesCollection::EMPTY;
  PayOut(generatorModel, collected);
  OnGeneratorCollected.Raise(generatorModel.Name, collected);
  return collected;
}

void ResourceGenerationManager::PayOut(const GeneratorItemModel& generatorModel, double amount) {
  AddToResourcesCollected(generatorModel.ResourceGenerated, amount);
}

void ResourceGenerationManager::AddToResourcesCollected(const std::string& resourceKey, double amount) {
  // Generators of the same resource add up here, and the sum is credited once at the end of the
  // pass.
  _passResult[resourceKey] += amount;
}

int64_t ResourceGenerationManager::LastIdleTime() {
  return PlayerManager::Instance->GetTimer(TimersConstants::LAST_IDLE, GameModeManager::CurrentGameMode());
}

// No time is added, but collections already asked for are paid. Doing this before CatchUp keeps
// them out of the offline report, because each pass clears _passResult.
void ResourceGenerationManager::PayPendingCollections() { CalculateProduction(0); }

void ResourceGenerationManager::ProcessOffline() {
  const int64_t lastIdle = LastIdleTime();
  // A server time earlier than the stored one counts as no time away.
  const int64_t elapsed = std::max<int64_t>(TimeHelper::GetTimeInServer() - lastIdle, 0);
  TextMap<double> produced;
  if (lastIdle != 0 && elapsed > _minOfflineTime) {
    PayPendingCollections();
    produced = CatchUp(lastIdle, elapsed);
  }
  // Raised even when nothing was caught up, then with an empty map.
  OnProcessOfflineFinished.Raise(produced, elapsed);
}

// The ad bonus multiplies only what is reported, not what is paid.
TextMap<double> ResourceGenerationManager::CatchUp(int64_t lastIdle, int64_t elapsed) {
  const Ref<AdBonusManager> ads = AdBonusManager::Instance;
  if (!ads || ads->GetAmountStackedAds() <= 0) return CalculateProduction(static_cast<float>(elapsed));

  const bool active = ads->IsAdBonusActive();
  // An expired bonus covers just the first part of the time away. With a last idle time of 1000,
  // 600 seconds elapsed and an expiry at 1200, 200 seconds count with the bonus and 400 without.
  const int64_t withBonus =
      active ? elapsed : std::clamp<int64_t>(ads->GetBonusExpirationTime() - lastIdle, 0, elapsed);
  TextMap<double> produced = CalculateProduction(static_cast<float>(withBonus));
  for (auto& [resource, amount] : produced) amount *= ads->GetAdBonusMultiplier();
  if (!active) ProduceInto(produced, elapsed - withBonus);
  return produced;
}

void ResourceGenerationManager::ProduceInto(TextMap<double>& produced, int64_t seconds) {
  for (const auto& [key, amount] : CalculateProduction(static_cast<float>(seconds))) produced[key] += amount;
}

void ResourceGenerationManager::TimeTravelApplied(int delta) {
  if (IsLoaded) ApplyTimewarp(delta, true);
}

void ResourceGenerationManager::ApplyTimewarp(int duration, bool displayPopup) {
  if (duration <= 0) return;
  // A copy, because the next pass clears the map that CalculateProduction returns.
  const TextMap<double> produced = CalculateProduction(static_cast<float>(duration));
  IdleUserManager::Instance->PersistUser(true);
  if (!displayPopup) return;
  for (const auto& [key, amount] : produced) {
    LogHelper::LogSdk(fmt::format("Generated {} of {} with a timewarp",
                                  FormatHelper::FormatNumber(amount, "default"), key));
  }
}

}  // namespace KolbrinSdk

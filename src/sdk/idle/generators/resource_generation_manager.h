#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/idle/generators/generators_model.h"

namespace KolbrinSdk {

struct GeneratorUserModel;

// Advances the generators by real time: one production pass a frame, one over the player's absence at load,
// and one for each timewarp. Only a timewarp persists the idle user.
class ResourceGenerationManager : public LoadableSingleton<ResourceGenerationManager> {
 public:
  // Seconds: a cycle shorter than this is paid in batches.
  static constexpr float MIN_TICK_THRESHOLD = 0.2f;

  static void Describe(Fields<ResourceGenerationManager>& fields);

  // A generator has finished cycles and waits for collection.
  static inline Event<std::string> OnResourcesReady;
  // A generator has stopped after its cycle.
  static inline Event<std::string> OnGeneratorIdling;
  // An amount of a generator was paid out.
  static inline Event<std::string, double> OnGeneratorCollected;
  // What the catch-up produced and its seconds; also raised when there was nothing to catch up.
  static inline Event<TextMap<double>, int64_t> OnProcessOfflineFinished;

  void StartLoading() override;

  // One pass. It gives the amounts paid by resource, in a map that the next pass reuses.
  virtual const TextMap<double>& CalculateProduction(float deltaTime);
  // One generator's share of a pass; gives what it paid out.
  virtual double CalculateProductionForGenerator(const GeneratorItemModel& generatorModel, float deltaTime);
  // Catches up the time since "LastIdle".
  virtual void ProcessOffline();
  void ApplyTimewarp(int duration, bool displayPopup);

  // The yield per second of all owned generators, running or not, as of the last pass.
  double GetGenerationPerSecond() const { return _generationPerSecond; }

  // While set, frames produce nothing, and their time is not made up later.
  bool StopResourceGeneration = false;
  // When set, only the generators with this tag produce.
  std::string GeneratorsTag;

 protected:
  void OnEnable() override;

  // Whether a generating generator's time runs.
  virtual bool CanAdvance(const GeneratorUserModel& /*state*/) const { return true; }
  virtual void PayOut(const GeneratorItemModel& generatorModel, double amount);
  double Advance(const GeneratorItemModel& generatorModel, GeneratorUserModel& state, float deltaTime);
  void AddToResourcesCollected(const std::string& resourceKey, double amount);

  // Pays out what was asked for before the absence, so that it does not count as offline earnings.
  void PayPendingCollections();
  // Runs a pass and adds its result to `produced`.
  void ProduceInto(TextMap<double>& produced, int64_t seconds);
  // The next frame counts from now.
  void RestartTick();
  static int64_t LastIdleTime();

  TextMap<double> _passResult;
  double _generationPerSecond = 0;
  double _nextGenerationPerSecond = 0;

 private:
  void OnUpdate() override;
  void TimeTravelApplied(int delta);
  double FinishCycles(const GeneratorItemModel& generatorModel, GeneratorUserModel& state, double interval,
                      double yield);
  double Collect(const GeneratorItemModel& generatorModel, GeneratorUserModel& state);
  TextMap<double> CatchUp(int64_t lastIdle, int64_t elapsed);

  GeneratorList _generators;
  float _lastTickTime = 0;
  int64_t _minOfflineTime = 60;
};

}  // namespace KolbrinSdk

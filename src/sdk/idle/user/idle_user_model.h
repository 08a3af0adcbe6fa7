#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

namespace GeneratorsStates {
enum class StatesGeneration { IDLE = 0, GENERATING = 1 };
enum class StatesCollection { EMPTY = 0, WAITING_COLLECTION = 1, COLLECTING = 2 };
}  // namespace GeneratorsStates

using GeneratorsStates::StatesCollection;
using GeneratorsStates::StatesGeneration;

// The player's state of one generator.
struct GeneratorUserModel {
  static void Describe(Fields<GeneratorUserModel>& fields);

  // A stopped generator still holds the time of the cycle that it has finished; this starts it from 0.
  void StartGenerating();

  // Its level; 0 while it is not owned.
  int Amount = 0;
  // Seconds towards the current cycle.
  double ProductionTime = 0;
  // Produced and not yet collected.
  double Generated = 0;
  bool WaitForGeneration = false;
  bool WaitForCollection = false;
  StatesGeneration GenerationState = StatesGeneration::IDLE;
  StatesCollection CollectingState = StatesCollection::EMPTY;
  TextMap<Value> Data;
};

// A running statistic. A soft reset clears Game only.
struct SavedStatModel {
  static void Describe(Fields<SavedStatModel>& fields);

  double Game = 0;
  double Life = 0;
  double LifeMax = 0;
  double All = 0;
  double AllMax = 0;
};

using GeneratorStates = TextMap<std::shared_ptr<GeneratorUserModel>>;

// Everything that idle production keeps for the player in one game mode.
struct IdleUserModel {
  static void Describe(Fields<IdleUserModel>& fields);

  GeneratorStates Generators;
  TextMap<double> Resources;
  TextMap<std::shared_ptr<SavedStatModel>> SavedStats;

 private:
  void DropNullEntries();
};

}  // namespace KolbrinSdk

/*
 * Maps the idle state of a player to named fields and repairs it after a read. Once an
 * IdleUserModel has been read, DropNullEntries removes the generators and statistics that have a
 * name but no object.
 */
#include "sdk/idle/user/idle_user_model.h"

namespace KolbrinSdk {

namespace {

template <class T>
void DropNulls(TextMap<std::shared_ptr<T>>& map) {
  // The loop walks a copy, because erasing from the map under iteration would invalidate the
  // iterator and the name still in use.
  for (const auto& [name, entry] : TextMap<std::shared_ptr<T>>(map)) {
    if (!entry) map.erase(name);
  }
}

}  // namespace

void GeneratorUserModel::Describe(Fields<GeneratorUserModel>& fields) {
  fields.Optional("Amount", &GeneratorUserModel::Amount)
      .NeverNegative()
      .Optional("ProductionTime", &GeneratorUserModel::ProductionTime)
      .NeverNegative()
      .Optional("Generated", &GeneratorUserModel::Generated)
      .NeverNegative()
      .Optional("WaitForGeneration", &GeneratorUserModel::WaitForGeneration)
      .Optional("WaitForCollection", &GeneratorUserModel::WaitForCollection)
      .Optional("GenerationState", &GeneratorUserModel::GenerationState)
      .Optional("CollectingState", &GeneratorUserModel::CollectingState)
      .Optional("Data", &GeneratorUserModel::Data);
}

void GeneratorUserModel::StartGenerating() {
  // The old state must be tested before the next line overwrites it. A call while already
  // GENERATING keeps a time of 3.5; from IDLE the same 3.5 becomes 0.
  if (GenerationState == StatesGeneration::IDLE) ProductionTime = 0;
  GenerationState = StatesGeneration::GENERATING;
}

void SavedStatModel::Describe(Fields<SavedStatModel>& fields) {
  fields.Optional("Game", &SavedStatModel::Game)
      .Optional("Life", &SavedStatModel::Life)
      .Optional("LifeMax", &SavedStatModel::LifeMax)
      .Optional("All", &SavedStatModel::All)
      .Optional("AllMax", &SavedStatModel::AllMax);
}

void IdleUserModel::Describe(Fields<IdleUserModel>& fields) {
  fields.Optional("Generators", &IdleUserModel::Generators)
      .Optional("Resources", &IdleUserModel::Resources)
      .NeverNegative()
      .Optional("SavedStats", &IdleUserModel::SavedStats)
      .AfterRead(&IdleUserModel::DropNullEntries);
}

void IdleUserModel::DropNullEntries() {
  // Resources needs no such pass, as it holds plain numbers that cannot be null.
  DropNulls(Generators);
  DropNulls(SavedStats);
}

}  // namespace KolbrinSdk

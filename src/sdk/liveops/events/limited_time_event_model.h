#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

class IPrerequisite;

// One limited-time event.
struct LimitedTimeEventModel {
  static void Describe(Fields<LimitedTimeEventModel>& fields);

  // Names the event's player record.
  std::string Id() const { return fmt::format("{}_{}", Number, Name); }

  // Its place in the series; -1 keeps the records of all older events.
  int Number = 0;
  std::string Name;
  // It is active while all pass. A TimePrereq "lt" is its start, and a "gt" its end.
  std::vector<std::shared_ptr<IPrerequisite>> Prerequisites;
  // From a table's key to that of the event's own table.
  TextMap<std::string> Configurations;
  TextMap<Value> CustomData;
};

// The table "events".
struct LimitedTimeEventsModel {
  static void Describe(Fields<LimitedTimeEventsModel>& fields);

  std::vector<std::shared_ptr<LimitedTimeEventModel>> Events;
  std::vector<std::shared_ptr<IPrerequisite>> UnlockPrerequisites;
  TextMap<std::string> CustomData;
  // The record of an event this many numbers back, or more, is removed.
  int EventDifferenceToKeep = 3;

 private:
  void DropEmptyEvents() { std::erase(Events, nullptr); }
};

}  // namespace KolbrinSdk

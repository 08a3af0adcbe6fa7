/*
 * Registers the events table and binds it and its entries to their named fields.
 */
#include "sdk/liveops/events/limited_time_event_model.h"

#include "sdk/backend/title/title_tables.h"
#include "sdk/core/prerequisites/prerequisite.h"

namespace KolbrinSdk {

REGISTER_TABLE(events, LimitedTimeEventsModel);

// Id() joins Number and Name, so changing either in the table points the event at another player
// record: 4 and "Race" give "4_Race".
void LimitedTimeEventModel::Describe(Fields<LimitedTimeEventModel>& fields) {
  fields.Optional("Number", &LimitedTimeEventModel::Number)
      .Required("Name", &LimitedTimeEventModel::Name)
      .Optional("Prerequisites", &LimitedTimeEventModel::Prerequisites)
      .Optional("Configurations", &LimitedTimeEventModel::Configurations)
      .Optional("CustomData", &LimitedTimeEventModel::CustomData);
}

// DropEmptyEvents runs once the table is read, so code that goes through Events does not meet null
// entries.
void LimitedTimeEventsModel::Describe(Fields<LimitedTimeEventsModel>& fields) {
  fields.Optional("Events", &LimitedTimeEventsModel::Events)
      .Optional("UnlockPrerequisites", &LimitedTimeEventsModel::UnlockPrerequisites)
      .Optional("CustomData", &LimitedTimeEventsModel::CustomData)
      .Optional("EventDifferenceToKeep", &LimitedTimeEventsModel::EventDifferenceToKeep)
      .AfterRead(&LimitedTimeEventsModel::DropEmptyEvents);
}

}  // namespace KolbrinSdk

/*
 * Checks that analytics events survive in the database file kolbrin.db until they are deleted, and
 * that bad input or a failing database is reported without losing stored events or throwing.
 * Handlers share nothing but that file, so a test can write through one and read through another.
 * The fixture boots first because an event takes its player and session from the running managers.
 */
#include "platform/storage/durable_file.h"
#include "platform/storage/save_file.h"
#include "sdk/core/helpers/time_helper.h"
#include "sdk/services/analytics/analytics_manager.h"
#include "sdk/services/analytics/database_handler.h"
#include "tests/support/backend_test.h"

namespace KolbrinSdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EventStoreTest : public BackendTest {
 protected:
  EventStoreTest() { Boot(); }
};

TEST_F(EventStoreTest, EventsWaitAcrossLaunchesUntilTheyAreSent) {
  Player().AddTimeTravel(SECONDS_PER_DAY);
  // The quotes and the ');-- in this payload would break a statement pasted together from text;
  // the event must come back unchanged.
  const auto first = DatabaseEventModel::Create("Won", R"({"it's": "');--"})", "B");
  const auto second = DatabaseEventModel::Create("Lost", "{}");
  EXPECT_EQ(first.UserId, Player().GetPlayerId());
  EXPECT_EQ(first.SessionId, AnalyticsManager::Instance->SessionId());
  // The times are equal because no frame runs in between, and both include the day of time travel.
  EXPECT_EQ(DateTime::Parse(first.EventDateTime), TimeHelper::GetTimeInServerDateTime());
  // Index 10 follows the ten characters of the date, so a space and not a T parts it from the
  // time.
  EXPECT_EQ(first.EventDateTime[10], ' ');
  DatabaseHandler().AddEvent(first);
  DatabaseHandler().AddEvent(second);

  Restart();
  DatabaseHandler store;
  EXPECT_THAT(store.GetAllEvents(), ElementsAre(first, second));
  EXPECT_THAT(store.GetEventsWhere("VariantName", "B"), ElementsAre(first));
  store.DeleteSentEvents({first});
  EXPECT_THAT(store.GetAllEvents(), ElementsAre(second));
  store.DropTable();
  EXPECT_THAT(DatabaseHandler().GetAllEvents(), IsEmpty());
}

TEST_F(EventStoreTest, ALookUpCannotChangeItsStatement) {
  DatabaseHandler store;
  store.AddEvent(DatabaseEventModel::Create("Won", "{}"));
  // Taken as part of the statement, this value would make the condition true for every row. Taken
  // as a plain value, it matches no event name.
  EXPECT_THAT(store.GetEventsWhere("EventName", "x' OR '1' = '1"), IsEmpty());
  EXPECT_THAT(store.GetEventsWhere("1 OR EventName", "x"), IsEmpty());
  ExpectError("has no column");
}

TEST_F(EventStoreTest, AFailedInsertDropsNothing) {
  DatabaseHandler store;
  const auto kept = DatabaseEventModel::Create("Won", "{}");
  store.AddEvent(kept);
  // The trigger lives in the database file, so it also refuses inserts made through the handler
  // opened above.
  Platform::Database(Platform::DataPath("kolbrin.db"))
      .Run("CREATE TRIGGER refuse BEFORE INSERT ON Events BEGIN SELECT RAISE(ABORT, 'no room'); END");
  EXPECT_FALSE(store.AddEvent(DatabaseEventModel::Create("Lost", "{}")));
  ExpectError("no room");
  EXPECT_THAT(store.GetAllEvents(), ElementsAre(kept));
}

TEST_F(EventStoreTest, ADamagedFileIsReportedWithoutThrowing) {
  Platform::WriteFileDurably(Platform::DataPath("kolbrin.db"), std::string(4096, 'x'));
  const DatabaseHandler store;
  ExpectError("The event store failed");
}

TEST_F(EventStoreTest, ABatchCarriesItsEventsAsTexts) {
  const auto event = DatabaseEventModel::Create("Won", R"({"Level": 3})",
                                                FromJson<VariantModel>(R"({"VariantId": "B"})").VariantId);
  const Value batch = ToValue(EventStreamDataModel{"stream", {{ToJson(event)}}});
  // Data holds the event as JSON text inside the batch, so it has to be parsed a second time.
  const auto sent = FromJson<DatabaseEventModel>(batch["Records"].AsList().at(0)["Data"].AsText());
  EXPECT_EQ(sent, event);
  EXPECT_EQ(sent.VariantId, "B");
}

}  // namespace
}  // namespace KolbrinSdk

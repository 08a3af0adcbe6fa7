/*
 * Reads and writes described records as JSON and pins the exact text, the defaults and the error
 * messages. Basket covers lists of derived records, loose values and nesting, while Ledger covers
 * the limits on stored numbers. Most checks go through FromJson and ToJson in their default mode,
 * where a zero, false or null member means "not set"; the full writing mode, the authored reading
 * mode and DeepCopy are tested as the exceptions.
 */
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap makes the number differ from the place in the list: Ripe is written as 2, not 1.
enum class Ripeness { Green, Ripe = 2 };

struct TestFruit : Record {
  static void Describe(Fields<TestFruit>& fields) { fields.Optional("Weight", &TestFruit::Weight); }
  // Not zero, so that a test can tell the constructor's value from a stored 0.
  int Weight = 1;
};

struct TestPlum final : TestFruit {
  static void Describe(Fields<TestPlum>& fields) {
    // The base's fields come first, so Weight is written before Stage.
    fields.Base<TestFruit>().Optional("Stage", &TestPlum::Stage);
  }
  Ripeness Stage = Ripeness::Green;
};
// The name is written with this prefix, but the plain "TestPlum" is understood when reading.
REGISTER_TYPE_IN("Orchard.Trees", TestPlum);

// Registered, yet no TestFruit: it serves to show that a known type is refused in a list of
// another kind.
struct TestStone final : Record {};
REGISTER_TYPE(TestStone);

struct Basket {
  static void Describe(Fields<Basket>& fields) {
    fields.Optional("Fruit", &Basket::Fruit)
        .Optional("Open", &Basket::Open)
        .Optional("Price", &Basket::Price)
        .Optional("Tags", &Basket::Tags)
        .Optional("Next", &Basket::Next);
  }
  std::vector<std::shared_ptr<TestFruit>> Fruit;
  bool Open = true;
  float Price = 0;
  TextMap<Value> Tags;
  std::shared_ptr<Basket> Next;
};

TEST(JsonTest, TheTwoWritingModesDifferInDefaultsAndTypeNames) {
  // Names match without regard to case, as "price" and "ripe" show, and an unknown field is passed
  // over.
  const auto basket = FromJson<Basket>(R"({"Tags": {"z": 0, "a": [1.5, null]}, "price": 0.1, "Unknown": 3,
      "Fruit": [{"Stage": "ripe", "$type": "TestPlum"}, null, {"Weight": 7}]})");
  // The default mode names a derived type and leaves out the empty Next. The full mode does the
  // reverse. Both keep a null inside a list, since dropping it would shift the items after it.
  EXPECT_EQ(ToJson(basket),
            R"({"Fruit":[{"$type":"Orchard.Trees.TestPlum, Main","Weight":1,"Stage":2},null,{"Weight":7}],)"
            R"("Open":true,"Price":0.1,"Tags":{"z":0,"a":[1.5,null]}})");
  EXPECT_EQ(ToJson(basket, Writer::Mode::Full),
            R"({"Fruit":[{"Weight":1,"Stage":2},null,{"Weight":7}],)"
            R"("Open":true,"Price":0.1,"Tags":{"z":0,"a":[1.5,null]},"Next":null})");
  EXPECT_EQ(ToJson(FromJson<Basket>(ToJson(basket))), ToJson(basket));
}

TEST(JsonTest, StoredDefaultsKeepTheConstructorsValueButADeepCopyIsExact) {
  // The stored false, 0 and null all count as not set, so Open stays true and Weight stays 1.
  auto basket = FromJson<Basket>(R"({"Open": false, "Fruit": [{"Weight": 0}], "Tags": null})");
  EXPECT_TRUE(basket.Open);
  EXPECT_EQ(basket.Fruit[0]->Weight, 1);

  basket.Open = false;
  // Going through the default text would turn Open back to true, so the copy must carry the false
  // over. The fruit must be a new object, not a shared one.
  const Basket copy = DeepCopy(basket);
  EXPECT_FALSE(copy.Open);
  EXPECT_NE(copy.Fruit[0], basket.Fruit[0]);
}

TEST(JsonTest, ARecordThatRefersBackToItselfIsLeftOut) {
  const auto basket = std::make_shared<Basket>();
  basket->Next = basket;
  EXPECT_EQ(ToJson(basket), R"({"Fruit":[],"Open":true,"Tags":{}})");
  // The basket owns itself through Next and would never be freed without this.
  basket->Next.reset();
}

TEST(JsonTest, NumbersAreWrittenInTheShortestTextThatReadsBack) {
  // A whole number keeps ".0", and a float is shortened by its own precision, so 0.3f is not
  // written with the digits of a double. It also turns to an exponent sooner: 1e7f does, while a
  // double of 15 digits does not. JSON has no NaN or infinity, so these become null.
  const std::pair<Value, std::string> cases[] = {{3.0, "3.0"},
                                                 {1.5e20, "1.5E+20"},
                                                 {1e-7, "1E-07"},
                                                 {0.0001, "0.0001"},
                                                 {0.3f, "0.3"},
                                                 {123456789012345.0, "123456789012345.0"},
                                                 {1e7f, "1E+07"},
                                                 {std::nan(""), "null"},
                                                 {-HUGE_VAL, "null"},
                                                 {INT64_MAX, "9223372036854775807"},
                                                 {"a\"\\\n\x01é", R"("a\"\\\n\u0001é")"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToJson(), text);
  const Value nested(Value::Object{{"a", 1.0}, {"b", Value::List{2.0f, Value::Object{{"c", HUGE_VALF}}}}});
  // The path leads to the number that would be lost as null; a finite value, however large, has
  // none.
  EXPECT_EQ(nested.NonFinitePlace(), "b[1].c");
  EXPECT_EQ(Value(1e308).NonFinitePlace(), std::nullopt);
}

struct Ledger {
  static void Describe(Fields<Ledger>& fields) {
    // NeverNegative holds for the field named just before it, and within a map or list for each
    // item. Offset, Zoom and Position may be negative.
    fields.Optional("Balance", &Ledger::Balance)
        .NeverNegative()
        .Optional("Level", &Ledger::Level)
        .NeverNegative()
        .Optional("Offset", &Ledger::Offset)
        .Optional("Zoom", &Ledger::Zoom)
        .Optional("Stores", &Ledger::Stores)
        .NeverNegative()
        .Optional("Times", &Ledger::Times)
        .NeverNegative()
        .Optional("Position", &Ledger::Position)
        .Optional("Next", &Ledger::Next);
  }
  double Balance = 0;
  int Level = 0;
  int Offset = 0;
  float Zoom = 0;
  TextMap<double> Stores;
  std::vector<int64_t> Times;
  Vec3 Position{0};
  std::shared_ptr<Ledger> Next;
};

TEST(JsonTest, StoredNumbersAreFiniteAndNotBelowZeroWhereTheFieldSaysSo) {
  // A number may come as text, so "NaN" and "inf" have to be caught after conversion. 1e39 is
  // finite as a double but too large for the float Zoom, and even -1e-300 counts as below zero.
  const std::pair<std::string, std::string> damaged[] = {
      {R"({"Balance": "NaN"})", "Balance: expected a finite number"},
      {R"({"Balance": "-Infinity"})", "Balance: expected a finite number"},
      {R"({"Zoom": 1e39})", "Zoom: expected a finite number"},
      {R"({"Stores": {"wood": "inf"}})", "Stores.wood: expected a finite number"},
      {R"({"Position": [0, "nan", 0]})", "Position: expected a finite number"},
      {R"({"Balance": -5})", "Balance: expected a number not below 0"},
      {R"({"Balance": -1e308})", "Balance: expected a number not below 0"},
      {R"({"Level": -5})", "Level: expected a number not below 0"},
      {R"({"Stores": {"wood": -1e-300}})", "Stores.wood: expected a number not below 0"},
      {R"({"Times": [3, -1]})", "Times[1]: expected a number not below 0"},
      {R"({"Next": {"Level": -1}})", "Next.Level: expected a number not below 0"}};
  for (const auto& [json, message] : damaged) {
    EXPECT_THAT([&] { FromJson<Ledger>(json); }, ThrowsMessage<DataError>(HasSubstr(message))) << json;
  }

  // All that the game can write reads back as it was, the largest numbers and the signed fields included.
  const std::string sound =
      R"({"Balance":1E+308,"Level":2147483647,"Offset":-5,"Zoom":-3.5,)"
      R"("Stores":{"wood":1.7E+308,"stone":0.0},"Times":[0,9000000000000000000],)"
      R"("Position":[-1E+30,0.0,3.4E+38],"Next":{"Offset":-1,"Stores":{},"Times":[],"Position":[0.0,0.0,0.0]}})";
  // Comparing whole texts works because the input is already in the writer's form: fields in
  // described order, shortest numbers, and the zero members of Next left out.
  EXPECT_EQ(ToJson(FromJson<Ledger>(sound)), sound);
  // Content may spell an infinity.
  EXPECT_EQ(FromValue<double>(Value("-Infinity"), Reader::Mode::Authored), -HUGE_VAL);
}

TEST(JsonTest, WrongInputIsAnErrorThatNamesThePlace) {
  // The 100000 brackets must be refused by a depth limit before recursion uses up the stack.
  // 3000000000 is a whole number but above 2147483647.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"Open\": tru}", "line 2"},
      {"", "unexpected end of input"},
      {std::string(100000, '['), "deep"},
      {"[]", "expected an object"},
      {R"({"Fruit": [{}, {"Weight": "heavy"}]})", "Fruit[1].Weight: expected a whole number"},
      {R"({"Fruit": [{"Weight": 3000000000}]})", "32 bits"},
      {R"({"Fruit": [{"$type": "TestStone"}]})", "Fruit[0]: the $type 'TestStone' is no kind of TestFruit"},
      {R"({"Fruit": [{"$type": "System.Process, Evil"}]})", "unknown $type"},
      {R"({"Fruit": [{"$type": "TestPlum", "Stage": "Rotten"}]})", "not one of Green, Ripe"},
      {R"({"Next": {"Tags": 4}})", "Next.Tags: expected an object"}};
  for (const auto& test : cases) {
    EXPECT_THAT([&] { FromJson<Basket>(test.first); }, ThrowsMessage<DataError>(HasSubstr(test.second)));
  }
}

}  // namespace
}  // namespace Engine

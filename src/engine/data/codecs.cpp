/*
 * Turns Values into typed fields and back, one Codec for each basic type, with the shared parts of
 * the templates for enums, records and lists. A Read checks what it gets and reports trouble
 * through the Reader, whose mode decides how strict the number checks are. Records go through
 * WriteShared, which adds a "$type" when the object's class is not the declared one, and
 * NamedRecordType finds that class again on reading. The Writer carries the stack of objects being
 * written, so that a cycle ends.
 */
#include "engine/data/codecs.h"

#include "engine/assets/theme.h"
#include "engine/base/lists.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// Follows the class's name in a written "$type", and is ignored on reading.
constexpr std::string_view MODULE_NAME = "Main";

// Stored numbers are those that the game writes: finite, and not below zero in a field that never goes there.
// Content may spell an infinity, and a clone copies what is in memory.
template <class Number>
Number Checked(Number number, const Value& value, const Reader& reader) {
  // Integers skip this test at compile time. Fail does not return, so a number that reaches the
  // end has passed the checks.
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(number) && reader.ReadMode == Reader::Mode::Stored)
      reader.Fail(fmt::format("expected a finite number, found {}", value.ToJson()));
  }
  if (reader.NeverNegative && number < 0)
    reader.Fail(fmt::format("expected a number not below 0, found {}", value.ToJson()));
  return number;
}

template <class Vector>
void ReadVector(const Value& value, Vector& target, const Reader& reader) {
  constexpr int AXES = Vector::length();
  if (value.IsNumber()) {
    // One number fills every axis: 2 read as a Vec3 gives (2, 2, 2).
    target = Vector(Checked(value.AsFloat(), value, reader));
    return;
  }
  if (Count(value.AsList()) != AXES)
    throw DataError(fmt::format("expected {} numbers, found {}", AXES, value.ToJson()));
  for (int axis = 0; axis < AXES; ++axis) {
    const Value& number = value.AsList()[axis];
    // Passes the axis's own value, so that the message shows the one bad number and not the whole
    // list.
    target[axis] = Checked(number.AsFloat(), number, reader);
  }
}

template <class Vector>
Value WriteVector(const Vector& source) {
  Value::List axes;
  for (int axis = 0; axis < Vector::length(); ++axis) axes.emplace_back(source[axis]);
  return axes;
}

// Flat at the ends and at turning points, so that the curve does not overshoot its keys.
float SmoothSlope(const std::vector<Curve::Key>& keys, size_t index) {
  // The ends lack a neighbour on one side, so this must also come before slope() reads the keys
  // around the index.
  if (index == 0 || index + 1 == keys.size()) return 0;
  const auto slope = [&keys](size_t from) {
    // Divides by the time between two keys, which is why Codec<Curve>::Read refuses times that do
    // not rise before it asks for slopes.
    return (keys[from + 1].Value - keys[from].Value) / (keys[from + 1].Time - keys[from].Time);
  };
  const float before = slope(index - 1);
  const float after = slope(index);
  // The harmonic mean leans towards the flatter side: slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
  // Slopes of opposite sign, or a flat one, give 0, which also keeps the sum from being zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void Codec<bool>::Read(const Value& value, bool& target, Reader&) {
  // Null reads as false, without asking AsBool.
  target = !value.IsNull() && value.AsBool();
}
Value Codec<bool>::Write(const bool& source, Writer&) { return source; }

void Codec<int>::Read(const Value& value, int& target, Reader& reader) {
  target = Checked(value.AsInt(), value, reader);
}
Value Codec<int>::Write(const int& source, Writer&) { return source; }

void Codec<unsigned>::Read(const Value& value, unsigned& target, Reader& reader) {
  // Checked in 64 bits before the cast, which would turn -1 into 4294967295.
  if (!std::in_range<unsigned>(value.AsInt64())) reader.Fail("expected an unsigned number of 32 bits");
  target = static_cast<unsigned>(value.AsInt64());
}
Value Codec<unsigned>::Write(const unsigned& source, Writer&) { return source; }

void Codec<int64_t>::Read(const Value& value, int64_t& target, Reader& reader) {
  target = Checked(value.AsInt64(), value, reader);
}
Value Codec<int64_t>::Write(const int64_t& source, Writer&) { return source; }

// A double beyond the range of a float would become an infinity.
void Codec<float>::Read(const Value& value, float& target, Reader& reader) {
  target = Checked(value.AsFloat(), value, reader);
}
Value Codec<float>::Write(const float& source, Writer&) { return source; }

void Codec<double>::Read(const Value& value, double& target, Reader& reader) {
  target = Checked(value.AsDouble(), value, reader);
}
Value Codec<double>::Write(const double& source, Writer&) { return source; }

void Codec<std::string>::Read(const Value& value, std::string& target, Reader&) {
  target = value.IsList() || value.IsObject() ? value.AsText() : value.ToText();
}
Value Codec<std::string>::Write(const std::string& source, Writer&) { return source; }

void Codec<Value>::Read(const Value& value, Value& target, Reader&) { target = value; }
Value Codec<Value>::Write(const Value& source, Writer&) { return source; }

void Codec<Vec2>::Read(const Value& value, Vec2& target, Reader& reader) {
  ReadVector(value, target, reader);
}
Value Codec<Vec2>::Write(const Vec2& source, Writer&) { return WriteVector(source); }

void Codec<Vec3>::Read(const Value& value, Vec3& target, Reader& reader) {
  ReadVector(value, target, reader);
}
Value Codec<Vec3>::Write(const Vec3& source, Writer&) { return WriteVector(source); }

void Codec<Vec4>::Read(const Value& value, Vec4& target, Reader& reader) {
  ReadVector(value, target, reader);
}
Value Codec<Vec4>::Write(const Vec4& source, Writer&) { return WriteVector(source); }

void Codec<Color>::Read(const Value& value, Color& target, Reader& reader) {
  // Anything but a list is taken as the name of a theme color, so a single number does not fill
  // the channels as it does for a Vec4. A list needs all four, alpha included.
  if (!value.IsList()) {
    target = Theme::GetColor(value.AsText());
    return;
  }
  Vec4 channels;
  ReadVector(value, channels, reader);
  target = {channels.x, channels.y, channels.z, channels.w};
}
Value Codec<Color>::Write(const Color& source, Writer&) {
  return WriteVector(Vec4(source.R, source.G, source.B, source.A));
}

void Codec<Curve>::Read(const Value& value, Curve& target, Reader& reader) {
  // A text names an Ease, and the curve is built from that; otherwise the value is a list of keys.
  if (value.IsText()) {
    target = Curve::Of(FromValue<Ease>(value, reader));
    return;
  }
  const auto rows = FromValue<std::vector<std::vector<float>>>(value, reader);
  target.Keys.clear();
  for (const std::vector<float>& row : rows) {
    if (row.size() != 2 && row.size() != 4)
      reader.Fail("a key is [time, value] or [time, value, slopeIn, slopeOut]");
    if (!target.Keys.empty() && row[0] <= target.Keys.back().Time) reader.Fail("the keys' times must rise");
    target.Keys.push_back({row[0], row[1]});
  }
  // A second pass, because SmoothSlope needs the key after this one. Keys [0, 0], [1, 1], [2, 4]
  // get the slopes 0, 1.5 and 0, the same on both sides of a key. Write puts out all four numbers,
  // so written slopes are read back and not worked out anew.
  for (size_t i = 0; i < rows.size(); ++i) {
    target.Keys[i].SlopeIn = rows[i].size() == 4 ? rows[i][2] : SmoothSlope(target.Keys, i);
    target.Keys[i].SlopeOut = rows[i].size() == 4 ? rows[i][3] : target.Keys[i].SlopeIn;
  }
}
Value Codec<Curve>::Write(const Curve& source, Writer&) {
  Value::List keys;
  for (const Curve::Key& key : source.Keys)
    keys.push_back(WriteVector(Vec4(key.Time, key.Value, key.SlopeIn, key.SlopeOut)));
  return keys;
}

void Codec<DateTime>::Read(const Value& value, DateTime& target, Reader& reader) {
  const std::optional<DateTime> date = DateTime::Parse(value.AsText());
  if (!date)
    reader.Fail(fmt::format("expected a date such as 2026-03-01T14:30:00, found '{}'", value.AsText()));
  target = *date;
}
Value Codec<DateTime>::Write(const DateTime& source, Writer&) { return source.ToText(); }

int Detail::ReadEnum(const Value& value, const char* spelling, Reader& reader) {
  // Numbers, and texts such as "3", go to AsInt, with no check here that a member has that value.
  if (!value.IsText() || Text::ToInt(value.AsText())) return value.AsInt();
  if (const std::optional<int> named = EnumValueIn(spelling, value.AsText())) return *named;
  std::vector<std::string> names;
  for (int i = 0; i < NAMED_ENUM_VALUES; ++i) {
    // EnumNameIn gives digits for a value without a member, so dropping numbers leaves the real
    // names for the message.
    if (std::string name = EnumNameIn(spelling, i); !Text::ToInt(name)) names.push_back(std::move(name));
  }
  reader.Fail(fmt::format("'{}' is not one of {}", value.AsText(), Text::Join(names, ", ")));
}

const RegisteredType* Detail::NamedRecordType(const Value& value, Reader& reader) {
  const Value* name = value.AsObject().Find("$type");
  // Null is no error here: the caller then makes the declared class, or fails if that is abstract.
  if (!name) return nullptr;
  const RegisteredType* type = TypeRegistry::Find(name->AsText());
  // A registered type without NewRecord cannot be created by name, so it counts as unknown.
  if (!type || !type->NewRecord) reader.Fail(fmt::format("unknown $type '{}'", name->AsText()));
  return type;
}

void Detail::FailRecordType(const RegisteredType* named, const std::type_info& declared, Reader& reader) {
  if (!named) reader.Fail(fmt::format("a $type must say which kind of {} this is", ClassName(declared)));
  reader.Fail(fmt::format("the $type '{}' is no kind of {}", named->Name, ClassName(declared)));
}

Value Detail::WriteShared(const void* object, const std::type_info& actual, const std::type_info& declared,
                          const void* asDeclared, const TypeDescription& description, Writer& writer) {
  // An object that is still being written further up is written as null, which ends a cycle.
  // Finished objects have left the stack, so one held by two fields is written out twice.
  if (Contains(writer.Open, object)) return {};
  // Null both when the class is the declared one and when it is not registered; either way the
  // declared description is used and no "$type" is written.
  const RegisteredType* type = actual == declared ? nullptr : TypeRegistry::Find(actual);
  writer.Open.push_back(object);
  // The two pointers are not interchangeable: a base can sit at another address within the object,
  // and each description needs the address of its own class.
  Value written = type ? type->Description().Write(object, writer) : description.Write(asDeclared, writer);
  writer.Open.pop_back();
  if (!type || writer.WriteMode == Writer::Mode::Full) return written;
  const std::string_view point = type->Namespace.empty() ? "" : ".";
  // "$type" goes in ahead of the members. Namespace "A" and name "B" give "A.B, Main"; without a
  // namespace it is "B, Main".
  Value::Object members{
      {"$type", fmt::format("{}{}{}, {}", type->Namespace, point, type->Name, MODULE_NAME)}};
  for (auto& [name, member] : written.AsObject()) members[name] = std::move(member);
  return members;
}

void Detail::ReadElements(const Value& value, Reader& reader, void* list,
                          void (*append)(const Value&, void*, Reader&)) {
  // Null leaves the list as the caller passed it, which for a vector is already cleared.
  if (value.IsNull()) return;
  const Value::List& elements = value.AsList();
  for (size_t i = 0; i < elements.size(); ++i) {
    const Reader::Step step(reader, i);
    // Each element has its own Attempt, under a Step with its index. The vector's `append` pushes
    // an item only after reading it, so one whose read throws is not added.
    reader.Attempt([&] { append(elements[i], list, reader); });
  }
}

}  // namespace Engine

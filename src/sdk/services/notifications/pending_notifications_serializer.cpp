/*
 * Turns the notification queue into bytes and back, for one file on disk. Serialize builds the
 * whole content in a ByteWriter before it touches the file, and Deserialize walks the content with
 * a ByteCursor. WriteNotification and ReadNotification must handle the same fields in the same
 * order, because nothing in the bytes tells the fields apart. Icons and Scheduled are not written,
 * so a notification that is read back has what the platform's CreateNotification gave it.
 */
#include "sdk/services/notifications/pending_notifications_serializer.h"

#include <cmath>
#include <cstring>

#include "platform/storage/durable_file.h"
#include "sdk/core/helpers/log_helper.h"

namespace KolbrinSdk {
namespace {

// Times are stored as local time, in ticks since 0001-01-01.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
// That is 719,162 days of 86,400 seconds.
constexpr int64_t SECONDS_BEFORE_1970 = 62'135'596'800;

// A text's length is stored seven bits a byte, lowest first, with this bit on all bytes but the last.
constexpr unsigned MORE_BYTES = 0x80;
constexpr int BITS_PER_LENGTH_BYTE = 7;

// ByteWriter and ByteCursor copy numbers as they lie in memory, which matches the file's byte
// order on such a machine alone.
static_assert(std::endian::native == std::endian::little);

// The fraction is scaled apart from the whole seconds, since a present-day tick count is too large
// for a double to hold exactly. With a local offset of 0, 0.5 becomes 621,355,968,005,000,000.
int64_t ToTicks(double unixSeconds) {
  const auto whole = static_cast<int64_t>(unixSeconds);
  const int64_t local = whole + Time::LocalOffsetSeconds(whole) + SECONDS_BEFORE_1970;
  return local * TICKS_PER_SECOND +
         std::llround((unixSeconds - static_cast<double>(whole)) * TICKS_PER_SECOND);
}

double FromTicks(int64_t ticks) {
  const int64_t local = ticks / TICKS_PER_SECOND - SECONDS_BEFORE_1970;
  // The offset depends on the true time, which is not known yet. The inner call takes local time
  // as if it were true time for a first estimate, and the outer one looks the offset up there,
  // which matters near a clock change.
  const int64_t whole = local - Time::LocalOffsetSeconds(local - Time::LocalOffsetSeconds(local));
  return static_cast<double>(whole) + static_cast<double>(ticks % TICKS_PER_SECOND) / TICKS_PER_SECOND;
}

struct ByteWriter {
  template <class T>
  void Number(T value) {
    Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void OptionalInt(std::optional<int> value) {
    Number<uint8_t>(value.has_value());
    if (value) Number<int32_t>(*value);
  }

  void String(const std::string& text) {
    size_t length = text.size();
    // A length of 300 is written as 0xAC, its low seven bits 44 plus the marker, and then 0x02. An
    // empty text is a single 0 byte.
    for (; length >= MORE_BYTES; length >>= BITS_PER_LENGTH_BYTE)
      Number(static_cast<uint8_t>(length | MORE_BYTES));
    Number(static_cast<uint8_t>(length));
    Bytes += text;
  }

  std::string Bytes;
};

// Throws DataError rather than read past the end.
struct ByteCursor {
  std::string_view Take(size_t count) {
    if (count > Rest.size()) throw DataError("the file ends too early");
    // Moves Rest past the bytes taken and returns them as a view into the caller's buffer, which
    // must outlive it.
    return std::exchange(Rest, Rest.substr(count)).substr(0, count);
  }

  template <class T>
  T Number() {
    T value;
    // Copied rather than cast, because a number can start at any address in the file.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  std::optional<int> OptionalInt() {
    return Number<uint8_t>() ? std::optional(Number<int32_t>()) : std::nullopt;
  }

  std::string String() {
    size_t length = 0;
    // Shifts run from 0 to 28, so a length has at most five bytes. 0xAC and 0x02 give 44 + (2 <<
    // 7) = 300.
    for (int shift = 0; shift < std::numeric_limits<int32_t>::digits; shift += BITS_PER_LENGTH_BYTE) {
      const size_t byte = Number<uint8_t>();
      length |= (byte % MORE_BYTES) << shift;
      if (byte < MORE_BYTES) return std::string(Take(length));
    }
    throw DataError("a text has no sound length");
  }

  std::string_view Rest;
};

void WriteNotification(ByteWriter& writer, const IGameNotification& notification) {
  writer.OptionalInt(notification.Id);
  writer.String(notification.Title);
  writer.String(notification.Body);
  writer.String(notification.Subtitle);
  writer.String(notification.Group);
  writer.OptionalInt(notification.BadgeNumber);
  // A missing time is written as Unix second 0 and reads back as that time, not as empty.
  writer.Number(ToTicks(notification.DeliveryTime.value_or(0)));
}

void ReadNotification(ByteCursor& cursor, IGameNotification& notification) {
  notification.Id = cursor.OptionalInt();
  notification.Title = cursor.String();
  notification.Body = cursor.String();
  notification.Subtitle = cursor.String();
  notification.Group = cursor.String();
  notification.BadgeNumber = cursor.OptionalInt();
  notification.DeliveryTime = FromTicks(cursor.Number<int64_t>());
}

}  // namespace

void DefaultSerializer::Serialize(const PendingNotificationList& notifications) {
  ByteWriter writer;
  writer.Number(VERSION);
  writer.Number<int32_t>(Count(notifications));
  for (const auto& pending : notifications) WriteNotification(writer, *pending->Notification);
  try {
    Platform::WriteFileDurably(_filename, writer.Bytes);
  } catch (const Platform::StorageError& error) {
    LogHelper::LogWarning(error.what());
  }
}

std::vector<GameNotification> DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
  try {
    try {
      // Anything here that is not a regular file is moved out of the way, so it is kept and the
      // read below finds the path free.
      Platform::RequireRegularOrAbsent(_filename);
    } catch (const Platform::StorageError& error) {
      LogHelper::LogError(
          fmt::format("{}; kept as '{}'", error.what(), Platform::MoveAside(_filename).string()));
    }
    const std::optional<std::string> bytes = Platform::ReadWholeFile(_filename);
    if (!bytes) return {};
    ByteCursor cursor{*bytes};
    cursor.Take(sizeof VERSION);
    std::vector<GameNotification> notifications;
    // Nothing is reserved from the count, so a damaged, huge one ends in the cursor's exception
    // once the bytes run out.
    for (auto left = cursor.Number<uint32_t>(); left > 0; --left) {
      ReadNotification(cursor, *notifications.emplace_back(platform.CreateNotification()));
    }
    return notifications;
  } catch (const std::runtime_error& error) {
    LogHelper::LogWarning(fmt::format("Ignoring {}: {}", _filename.string(), error.what()));
    return {};
  }
}

}  // namespace KolbrinSdk

/*
 * Moves one offset through a text it doesn't own. Rows and dictionaries are both built on
 * ReadLine, and a quoted cell may fetch further lines, so one row can span several.
 */
#include "sdk/core/localization/byte_reader.h"

#include <algorithm>

#include "sdk/sdk.h"

namespace KolbrinSdk {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string WithLineBreaks(std::string_view text) { return Text::Replace(text, "\\n", "\n"); }

// Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would count as
// control bytes without the cast.
bool IsControlByte(char byte) { return static_cast<unsigned char>(byte) < ' '; }

}  // namespace

ByteReader::ByteReader(std::string_view bytes) : mBuffer(bytes) {
  if (mBuffer.starts_with(BYTE_ORDER_MARK)) mOffset = BYTE_ORDER_MARK.size();
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  while (skipEmptyLines && canRead() && IsControlByte(mBuffer[mOffset])) ++mOffset;
  if (!canRead()) return std::nullopt;

  const size_t end = std::min(mBuffer.find_first_of("\r\n", mOffset), mBuffer.size());
  std::string line(mBuffer.substr(mOffset, end - mOffset));
  // Steps over one terminator. After "a\r\n" the LF remains, and a skipping call passes over it.
  // At the end of the text the offset may be one past the size, which canRead accepts.
  mOffset = end + 1;
  return line;
}

std::optional<std::vector<std::string>> ByteReader::ReadCSV() {
  const auto firstLine = ReadLine();
  if (!firstLine) return std::nullopt;

  std::string line = WithLineBreaks(*firstLine);
  std::vector<std::string> cells;
  size_t position = 0;
  while (position < line.size()) {
    const size_t end = std::min(line.find_first_of(",\"", position), line.size());
    if (end == line.size() || line[end] == ',') {
      cells.push_back(line.substr(position, end - position));
      position = end + 1;
      continue;
    }
    position = end + 1;
    if (position == line.size()) break;
    auto cell = ReadQuotedCell(line, position);
    if (!cell) return std::nullopt;
    cells.push_back(std::move(*cell));
  }
  return cells;
}

// Reads from just after an opening quote to just after the cell, taking further lines as needed.
std::optional<std::string> ByteReader::ReadQuotedCell(std::string& line, size_t& position) {
  std::string cell;
  while (true) {
    const size_t quote = line.find('"', position);
    // Without a closing quote the count is larger than the rest of the line, and append stops at
    // its end.
    cell.append(line, position, quote - position);
    if (quote == std::string::npos) {
      // Empty lines inside quotes belong to the cell, so they aren't skipped. The fetched line
      // replaces the caller's, which goes on parsing after the cell there.
      const auto nextLine = ReadLine(false);
      if (!nextLine) return std::nullopt;
      line = '\n' + WithLineBreaks(*nextLine);
      position = 0;
      continue;
    }
    // When the quote ends the line, this reads the terminating null that std::string guarantees.
    const char following = line[quote + 1];
    // A doubled quote stands for one quote, and a comma after the cell is consumed with it. In
    // "a""b",c the first step adds a and a quote, the second adds b and leaves the position at c.
    position = quote + (following == '"' || following == ',' ? 2 : 1);
    if (following != '"') return cell;
    cell += '"';
  }
}

std::unordered_map<std::string, std::string> ByteReader::ReadDictionary() {
  std::unordered_map<std::string, std::string> entries;
  while (const auto line = ReadLine()) {
    const size_t equals = line->find('=');
    if (line->starts_with("//") || equals == std::string::npos) continue;
    if (equals == 0 || equals + 1 == line->size()) continue;
    // The first equals sign divides the line, so "a = b=c" gives "b=c". A later line with the same
    // key wins.
    entries[Text::Trim(line->substr(0, equals))] = WithLineBreaks(Text::Trim(line->substr(equals + 1)));
  }
  return entries;
}

}  // namespace KolbrinSdk

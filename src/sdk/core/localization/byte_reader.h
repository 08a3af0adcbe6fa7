#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace KolbrinSdk {

// Reads UTF-8 text line by line, as comma-separated rows or as "key = text" lines. In both forms
// a backslash followed by "n" stands for a line break. The bytes must outlive the reader.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes);

  bool canRead() const { return mOffset < mBuffer.size(); }

  // A single CR or LF ends a line. Skipping passes over every leading control byte.
  std::optional<std::string> ReadLine(bool skipEmptyLines = true);
  // The next row's cells; nothing at the end of the text or inside a quote that never closes.
  std::optional<std::vector<std::string>> ReadCSV();
  // All remaining "key = text" lines, without those that start with "//".
  std::unordered_map<std::string, std::string> ReadDictionary();

 private:
  std::optional<std::string> ReadQuotedCell(std::string& line, size_t& position);

  std::string_view mBuffer;
  size_t mOffset = 0;
};

}  // namespace KolbrinSdk

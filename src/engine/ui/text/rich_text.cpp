/*
 * Turns tagged text into a flat list of characters and inline icons, each with its own scale and
 * tint, and converts between UTF-8 and code points. Parser walks the text, hands each possible tag
 * to ApplyTag and decodes the rest as plain characters. Opening tags push onto the colour or size
 * stack, closing tags pop, and Add stamps each item with the two tops. ApplyTag returns false for
 * a tag it cannot apply, and its characters then appear as text.
 */
#include "engine/ui/text/rich_text.h"

#include <sstream>

#include "engine/assets/content.h"
#include "engine/assets/theme.h"
#include "engine/ui/sprite.h"

namespace Engine {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr const char* ICON_FOLDER = "icons/";
constexpr const char* ICON_NUMBERS_FILE = "sprites/icons/numbers.txt";
constexpr float LARGEST_SCALE = 20;

// For the plain names that the theme does not give a colour of its own.
constexpr std::pair<std::string_view, std::string_view> PLAIN_COLORS[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"},  {"grey", "#808080"}, {"gray", "#808080"},
    {"red", "#E5533D"},    {"green", "#3FA52F"},  {"blue", "#2F86D0"}, {"yellow", "#FFC53D"},
    {"orange", "#F08A4B"}, {"purple", "#A566E0"}, {"cyan", "#35C4D8"}, {"magenta", "#E85FA8"}};

struct IconNumbers {
  IconNumbers() {
    // The file holds pairs of number and name separated by white space; without it no number finds
    // an icon.
    std::istringstream lines(Content::Exists(ICON_NUMBERS_FILE) ? Content::Read(ICON_NUMBERS_FILE) : "");
    for (std::string number, name; lines >> number >> name;) Names[number] = name;
  }

  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> Names;
};

std::string_view Unquoted(std::string_view text) {
  const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ColorNamed(std::string_view name) {
  if (const std::optional<Color> themed = Theme::FindColor(name)) return themed;
  for (const auto& [plainName, hex] : PLAIN_COLORS) {
    if (Text::EqualIgnoringCase(name, plainName)) return Color::FromHex(hex);
  }
  return std::nullopt;
}

class Parser {
 public:
  explicit Parser(float fontSize) : _fontSize(fontSize) {}

  std::vector<TextItem> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1 so that a '<' which began no valid tag is consumed as text and the
      // loop moves on. Cutting at '<' cannot split a character, since the bytes of multi-byte
      // UTF-8 are all above 0x7F.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      for (char32_t character : DecodeUtf8(plain)) {
        if (character != U'\r') Add(character == U'\t' ? U' ' : character, nullptr);
      }
      text.remove_prefix(plain.size());
    }
    // The items are moved out, so a parser serves for one text.
    return std::move(_items);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    const size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    if (equals == std::string_view::npos)
      return (name == "/color" && Pop(_colors)) || (name == "/size" && Pop(_scales));

    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (name == "color") return PushColor(value);
    if (name == "size") return PushSize(value);
    if (name == "sprite name") return AddIcon(value);
    if (name != "sprite") return false;
    const auto& names = LaunchState<IconNumbers>().Names;
    const auto numbered = names.find(value);
    return numbered != names.end() && AddIcon(numbered->second);
  }

  template <class T>
  static bool Pop(std::vector<T>& stack) {
    // The bottom entry is the label's own style and must stay, because Add reads back() unchecked.
    // A surplus closing tag is therefore swallowed without effect.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  bool PushColor(std::string_view name) {
    const std::optional<Color> color = ColorNamed(name);
    if (color) _colors.push_back(color);
    return color.has_value();
  }

  bool PushSize(std::string_view value) {
    const bool isShare = value.ends_with('%');
    const double number = Text::ToDouble(value.substr(0, value.size() - isShare)).value_or(0);
    // Both forms end up relative to the label's font size: at size 40, "20" and "50%" both give
    // 0.5. Nested sizes replace each other and do not multiply.
    const double scale = number / (isShare ? 100 : _fontSize);
    // Written as a negation so that not-a-number, as from 0 / 0, is refused as well. Text that is
    // no number counts as 0 and is refused too.
    if (!(scale > 0 && scale <= LARGEST_SCALE)) return false;
    _scales.push_back(static_cast<float>(scale));
    return true;
  }

  bool AddIcon(std::string_view name) {
    const std::shared_ptr<Sprite> icon = Assets::TryGet<Sprite>(ICON_FOLDER + std::string(name));
    // An icon item has the character 0, so it never counts as a space or a line end.
    if (icon) Add(0, icon);
    return icon != nullptr;
  }

  void Add(char32_t character, std::shared_ptr<Sprite> icon) {
    _items.push_back({character, _scales.back(), _colors.back(), std::move(icon)});
  }

  float _fontSize;
  std::vector<std::optional<Color>> _colors{std::nullopt};
  std::vector<float> _scales{1};
  std::vector<TextItem> _items;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    // The leading one bits give the sequence length: none for ASCII, two to four for a lead byte,
    // one for a stray continuation byte.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // A byte that is no continuation is left unread and starts the next character. For C3 A9 the
    // lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
    decoded += wellFormed ? character : REPLACEMENT_CHARACTER;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t character : text) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The shift leaves the length marker in the low byte, which the cast keeps: 0xC0 for one
    // following byte, 0xE0 for two, 0xF0 for three.
    const unsigned leadBits = following == 0 ? 0 : 0xFF80u >> following;
    encoded += static_cast<char>(leadBits | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i)
      encoded += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return encoded;
}

std::vector<TextItem> ParseRichText(std::string_view text, float fontSize) {
  return Parser(fontSize).Parse(text);
}

}  // namespace Engine

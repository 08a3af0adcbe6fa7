/*
 * Cuts, joins, compares and converts text, working byte by byte and without a locale. The
 * functions hold no state and return new strings, so the views passed in need to live only for the
 * call. Number parsing goes through ParseNumber, which FormatWith also uses to read its
 * placeholders.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

char LowerLetter(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; }

char UpperLetter(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  std::string digits = Text::Trim(text);
  // from_chars takes no leading plus, so "+5" is read as "5"; "+-5" keeps its plus and so is
  // refused.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  Number number{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Requiring the end of the text refuses "12px", and a number too large for the type comes back
  // as an error.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Adds one brace of the pair; at++ and the loop's own step together skip both.
      result += pattern[at++];
      continue;
    }
    const size_t close = rest.starts_with('{') ? rest.find('}') : std::string_view::npos;
    // "{}" , "{x}" and "{-1}" parse to no index, so their characters are copied one at a time.
    const std::optional<size_t> index =
        close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(rest.substr(1, close - 1));
    if (index && *index < arguments.size()) {
      result += arguments.begin()[*index];
      // Moves to the closing brace, 2 further on for "{0}", and the loop steps past it. The
      // inserted argument is not searched for placeholders.
      at += close;
    } else {
      result += pattern[at];
    }
  }
  return result;
}

std::vector<std::string> Text::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    // Must come before the removal below, as npos + 1 wraps to 0 and the loop would never end. An
    // empty text gives one empty piece.
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Text::Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) joined.append(i ? separator : "").append(pieces[i]);
  return joined;
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the start for ever. Text already put in is not searched again,
  // so replacing "a" by "aa" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Text::Unbroken(std::string_view text) { return Replace(text, " ", "\u00A0"); }

std::string Text::Trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(BLANKS) - first + 1));
}

bool Text::Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

std::string Text::Lower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerLetter);
  return result;
}

std::string Text::Upper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperLetter);
  return result;
}

bool Text::EqualIgnoringCase(std::string_view first, std::string_view second) {
  return std::ranges::equal(first, second, {}, LowerLetter, LowerLetter);
}

std::optional<int> Text::ToInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<int64_t> Text::ToInt64(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<double> Text::ToDouble(std::string_view text) { return ParseNumber<double>(text); }

int32_t Text::StableHash(std::string_view text) {
  // FNV-1a
  uint32_t hash = 2166136261u;
  // The byte is unsigned so that one above 127 is not sign-extended, and the 32-bit product wraps
  // by definition.
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return static_cast<int32_t>(hash);
}

}  // namespace Engine

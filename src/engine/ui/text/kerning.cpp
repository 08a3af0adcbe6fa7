/*
 * Looks up pair kerning directly in the bytes of a GPOS table. The constructor collects the
 * positions of the pair subtables, and Between asks Adjustment about each in turn. Adjustment
 * finds the left glyph through CoverageIndex, then reads the value either from a grid of glyph
 * classes or from a list of right-hand glyphs. All reads go through Word, which makes an empty or
 * truncated table read as zeros.
 */
#include "engine/ui/text/kerning.h"

#include <bit>

namespace Engine {
namespace {

constexpr unsigned PAIR_LOOKUP = 2;
constexpr unsigned LISTED_FORMAT = 1;  // Glyph by glyph; the other format goes by range or class.
constexpr unsigned ADVANCE_BIT = 4;
constexpr size_t RANGE_SIZE = 6;

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> table) : _table(std::move(table)) {
  const size_t lookups = Word(8);
  for (unsigned i = 0; i < Word(lookups); ++i) {
    // Offsets in the table count from the structure that holds them: a lookup from the lookup
    // list, a subtable from its lookup.
    const size_t lookup = lookups + Word(lookups + 2 + 2 * i);
    if (Word(lookup) != PAIR_LOOKUP) continue;
    for (unsigned j = 0; j < Word(lookup + 4); ++j)
      _pairSubtables.push_back(lookup + Word(lookup + 6 + 2 * j));
  }
}

int KerningTable::Between(unsigned left, unsigned right) const {
  for (size_t subtable : _pairSubtables) {
    const int adjustment = Adjustment(subtable, left, right).value_or(0);
    // A subtable that gives zero does not end the search; the first adjustment other than zero
    // wins.
    if (adjustment != 0) return adjustment;
  }
  return 0;
}

unsigned KerningTable::Word(size_t at) const {
  // The numbers are stored high byte first. Past the end the result is 0, which also ends the
  // loops that take their count from here.
  return at + 1 < _table.size() ? static_cast<unsigned>(_table[at] << 8 | _table[at + 1]) : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(size_t coverage, unsigned glyph) const {
  const bool listed = Word(coverage) == LISTED_FORMAT;
  for (unsigned i = 0; i < Word(coverage + 2); ++i) {
    if (listed) {
      if (Word(coverage + 4 + 2 * i) == glyph) return i;
      continue;
    }
    const size_t range = coverage + 4 + RANGE_SIZE * i;
    // A range holds its first glyph, last glyph and first index: for glyphs 40 to 50 starting at
    // index 7, glyph 43 gets 10.
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4) + glyph - Word(range);
  }
  return std::nullopt;
}

unsigned KerningTable::ClassOf(size_t classes, unsigned glyph) const {
  if (Word(classes) == LISTED_FORMAT) {
    // A glyph below the first one wraps round to a huge unsigned index, so the single comparison
    // rejects it too. Unlisted glyphs are in class 0.
    const unsigned index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  for (unsigned i = 0; i < Word(classes + 2); ++i) {
    const size_t range = classes + 4 + RANGE_SIZE * i;
    if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> KerningTable::Adjustment(size_t subtable, unsigned left, unsigned right) const {
  const std::optional<unsigned> index = CoverageIndex(subtable + Word(subtable + 2), left);
  const unsigned valueBits = Word(subtable + 4);
  if (!index || !(valueBits & ADVANCE_BIT)) return std::nullopt;

  const size_t valuesSize = 2 * (std::popcount(valueBits) + std::popcount(Word(subtable + 6)));
  // Each set bit stands for one two-byte field, in bit order. With valueBits 5 the advance follows
  // one other field and so lies at byte 2.
  const size_t advanceAt = 2 * std::popcount(valueBits & (ADVANCE_BIT - 1));
  if (Word(subtable) != LISTED_FORMAT) {
    const size_t row = ClassOf(subtable + Word(subtable + 8), left);
    const size_t column = ClassOf(subtable + Word(subtable + 10), right);
    // The grid has one row per left class and one column per right class. The cast restores the
    // sign: 65486 becomes -50.
    return static_cast<int16_t>(
        Word(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize + advanceAt));
  }

  const size_t pairs = subtable + Word(subtable + 10 + 2 * *index);
  for (unsigned i = 0; i < Word(pairs); ++i) {
    // Each record is the right glyph's two bytes followed by the values.
    const size_t pair = pairs + 2 + i * (2 + valuesSize);
    if (Word(pair) == right) return static_cast<int16_t>(Word(pair + 2 + advanceAt));
  }
  return std::nullopt;
}

}  // namespace Engine

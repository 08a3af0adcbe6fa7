#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// The pair adjustments of an OpenType "GPOS" table. FreeType only reads the older "kern" table, which
// current fonts no longer carry.
class KerningTable {
 public:
  explicit KerningTable(std::vector<uint8_t> table = {});

  // What to add to the advance of glyph `left` when `right` follows it, in font units.
  int Between(unsigned left, unsigned right) const;

 private:
  unsigned Word(size_t at) const;
  std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
  unsigned ClassOf(size_t classes, unsigned glyph) const;
  std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;

  std::vector<uint8_t> _table;
  std::vector<size_t> _pairSubtables;
};

}  // namespace Engine

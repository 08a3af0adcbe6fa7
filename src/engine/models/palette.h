#pragma once

#include "engine/core.h"

namespace Engine {

// The colours that a part of a model can name: those that the parts around it have set, then those of
// content/palette.json, then those of the theme.
class Palette {
 public:
  // A name or a hex colour; "a+b" mixes two evenly and "a*0.8" shades one. Throws DataError for an unknown
  // name.
  Vec4 Get(std::string_view text) const;

  // For the parts further in. Defaults leave alone what is already set.
  void Override(const TextMap<std::string>& colors);
  void AddDefaults(const TextMap<std::string>& colors);

 private:
  TextMap<Vec4> _set;
};

}  // namespace Engine

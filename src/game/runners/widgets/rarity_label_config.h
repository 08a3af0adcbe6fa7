#pragma once

#include "game/game.h"

namespace Zund {

// How a presentation writes the name of one rarity. Templates hold a list of them.
struct RarityLabelConfig {
  static void Describe(Fields<RarityLabelConfig>& fields) {
    fields.Required("Rarity", &RarityLabelConfig::Rarity)
        .Required("TextColor", &RarityLabelConfig::TextColor)
        .Required("TextSize", &RarityLabelConfig::TextSize);
  }

  // A RarityType.
  int Rarity = 0;
  Color TextColor = Color::WHITE;
  int TextSize = 0;
};

}  // namespace Zund

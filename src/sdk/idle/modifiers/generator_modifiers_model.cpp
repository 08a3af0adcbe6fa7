/*
 * Registers the live generator tables and copies them by slicing off the singleton part.
 */
#include "sdk/idle/modifiers/generator_modifiers_model.h"

namespace KolbrinSdk {

REGISTER_TYPE(GeneratorModifiersModel);

GeneratorMultiplierTables GeneratorModifiersModel::Clone() const { return *this; }

}  // namespace KolbrinSdk

/*
 * Registers the model of multiplier tables, which has no other code here.
 */
#include "game/idle/modifiers/zund_modifiers_model.h"

namespace Zund {

REGISTER_TYPE(ZundModifiersModel);

}  // namespace Zund

/*
 * Registers the game's formatters in the lists of the base helper, one list each for numbers,
 * costs and times.
 */
#include "game/shell/formatters/zund_format_helper.h"

#include "game/shell/formatters/zund_formatters.h"

namespace Zund {

REGISTER_TYPE(ZundFormatHelper);

void ZundFormatHelper::InitializeFormatters() {
  // The base class goes first, so the game's formatters are appended behind whatever it has put
  // in.
  FormatHelper::InitializeFormatters();
  _numberFormatters.push_back(std::make_unique<IdleFormatNumber>());
  _numberFormatters.push_back(std::make_unique<MultiplierFormatNumber>());
  _costFormatters.push_back(std::make_unique<ZundFormatCost>());
  _timeFormatters.push_back(std::make_unique<AdFormatTimer>());
}

}  // namespace Zund

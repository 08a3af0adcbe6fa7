#include "sdk/core/helpers/config_helper.h"

namespace KolbrinSdk {

std::string ConfigHelper::ReadText(const std::string& /*name*/) {
  // TODO: call TitleManager::GetFromTitleData(name)
  return {};
}

}  // namespace KolbrinSdk

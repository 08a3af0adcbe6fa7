/*
 * Looks a table's text up in the title data, so TitleManager::Instance must exist before a table
 * is read.
 */
#include "sdk/core/helpers/config_helper.h"

#include "sdk/backend/title/title_manager.h"

namespace KolbrinSdk {

std::string ConfigHelper::ReadText(const std::string& name) {
  return TitleManager::Instance->GetFromTitleData(name);
}

}  // namespace KolbrinSdk

/*
 * Builds each sprite name from a number and hands it to Load with its category: specialty 3 gives
 * "specialty_icon_3". Building also reads the theme at the time of the call, so it needs
 * ExpeditionsManager's instance.
 */
#include "game/expeditions/sites/site_pictures.h"

#include "game/expeditions/rules/expeditions_manager.h"

namespace Zund {

void SitePictures::Building(const Ref<Image>& image, int specialty) const {
  Load(image, "Buildings",
       fmt::format("icon_big_{}_{}", ExpeditionsManager::Instance->GetCurrentExpeditionTheme(), specialty));
}

void SitePictures::Specialty(const Ref<Image>& image, int specialty) const {
  Load(image, "Specialties", fmt::format("specialty_icon_{}", specialty));
}

void SitePictures::Type(const Ref<Image>& image, int type) const {
  Load(image, "Types", fmt::format("icon_type_{}", type));
}

}  // namespace Zund

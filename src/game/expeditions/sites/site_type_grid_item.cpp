/*
 * Looks up a site's specialty and type by its name and requests one icon for each through a single
 * SitePictures. The group belongs to the caller, not to this cell, and ExpeditionsManager must
 * have its instance by then.
 */
#include "game/expeditions/sites/site_type_grid_item.h"

#include "engine/ui/image.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/expeditions/sites/site_pictures.h"

namespace Zund {

REGISTER_TYPE(SiteTypeGridItem);

void SiteTypeGridItem::Describe(Fields<SiteTypeGridItem>& fields) {
  fields.Required("SiteIcon", &SiteTypeGridItem::SiteIcon).Required("TypeIcon", &SiteTypeGridItem::TypeIcon);
}

void SiteTypeGridItem::Populate(const std::string& siteName, Owner& caller, Action everythingLoadedCallback) {
  const SitePictures pictures(caller, std::move(everythingLoadedCallback));
  pictures.Specialty(SiteIcon, ExpeditionsManager::Instance->GetSiteSpeciality(siteName));
  pictures.Type(TypeIcon, ExpeditionsManager::Instance->GetSiteType(siteName));
}

}  // namespace Zund

// What `./dev check` asks of the catalogue.

#include "sdk/backend/items/item_models.h"
#include "sdk/backend/title/title_tables.h"

namespace KolbrinSdk {
namespace {

constexpr const char* TABLE = "items";

// Taken from the raw table, so that one faulty item does not make all names unknown.
struct ShippedItemNames {
  ShippedItemNames() {
    if (!Content::Exists(TitleTables::PathOf(TABLE))) return;
    const Value table = Content::ReadJson(TitleTables::PathOf(TABLE));
    for (const Value& item : table.AsList()) Names.insert(item["ItemName"].ToText());
  }

  std::set<std::string> Names;
};

bool IsItemName(const std::string& name) { return LaunchState<ShippedItemNames>().Names.contains(name); }

void CheckCatalogue(Problems& problems) {
  const std::string path = TitleTables::PathOf(TABLE);
  std::set<std::string> seen;
  for (const auto& item : TitleTables::Read<CatalogueItems>(problems, TABLE)) {
    if (!item) continue;
    if (!seen.insert(item->ItemName).second)
      problems.Add(path, fmt::format("'{}' is defined twice", item->ItemName));
    const auto table = std::dynamic_pointer_cast<DroptableItemModel>(item);
    if (table && table->Items.empty())
      problems.Add(path, fmt::format("drop table '{}' has no Items", item->ItemName));
  }
}

}  // namespace

REGISTER_NAME_KIND("item", IsItemName);
REGISTER_CONTENT_CHECK(CheckCatalogue);

}  // namespace KolbrinSdk

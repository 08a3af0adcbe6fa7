/*
 * Keeps loaded assets for the length of a launch, first by loader and then by key. The pointers
 * are untyped; the typed templates pass a loader made for their own type and cast the result back
 * to it.
 */
#include "engine/assets/assets.h"

#include <map>

#include "engine/scene/launch_state.h"

namespace Engine::Assets {
namespace {

using AssetsByKey = std::map<std::string, std::shared_ptr<void>, std::less<>>;

struct Cache {
  // A kind of asset is known by its loader.
  std::unordered_map<Detail::Loader, AssetsByKey> Kinds;
};

AssetsByKey& LoadedBy(Detail::Loader loader) { return LaunchState<Cache>().Kinds[loader]; }

}  // namespace

std::shared_ptr<void> Detail::Require(Loader loader, std::string_view key) {
  AssetsByKey& loaded = LoadedBy(loader);
  if (const auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::shared_ptr<void> asset = loader(std::string(key));
  // Thrown before anything is stored, so a failed key is loaded again at the next request.
  if (!asset) throw DataError(fmt::format("there is no asset '{}'", key));
  return loaded.emplace(key, std::move(asset)).first->second;
}

std::shared_ptr<void> Detail::Get(Loader loader, std::string_view key, bool logFailure) {
  try {
    // Only DataError becomes null; other exceptions go on to the caller.
    return Require(loader, key);
  } catch (const DataError& error) {
    if (logFailure) Log::Error(error.what());
    return nullptr;
  }
}

bool Detail::IsLoaded(Loader loader, std::string_view key) { return LoadedBy(loader).contains(key); }

void Detail::Release(Loader loader, std::string_view key) { LoadedBy(loader).erase(std::string(key)); }

void ReleaseUnused() {
  for (auto& [loader, loaded] : LaunchState<Cache>().Kinds) {
    // A count of 1 means that the cache is the only holder. An asset held by one that is erased
    // later in this pass stays until the next call.
    std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
}

}  // namespace Engine::Assets

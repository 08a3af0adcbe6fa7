#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/codecs.h"
#include "engine/scene/owner.h"

namespace Engine {

// Assets by key, loaded once and shared. A kind of asset is a class with
//   static std::shared_ptr<T> Load(const std::string& key);
// that throws DataError when the key names nothing or its file is wrong.
namespace Assets {

namespace Detail {
using Loader = std::shared_ptr<void> (*)(const std::string& key);
template <class T>
std::shared_ptr<void> LoadErased(const std::string& key) {
  return std::const_pointer_cast<std::remove_const_t<T>>(T::Load(key));
}
std::shared_ptr<void> Require(Loader loader, std::string_view key);
std::shared_ptr<void> Get(Loader loader, std::string_view key, bool logFailure);
bool IsLoaded(Loader loader, std::string_view key);
void Release(Loader loader, std::string_view key);
}  // namespace Detail

// At once. When it cannot be loaded, Require throws, Get logs an error and gives null, and TryGet only
// gives null.
template <class T>
std::shared_ptr<T> Require(std::string_view key) {
  return std::static_pointer_cast<T>(Detail::Require(&Detail::LoadErased<T>, key));
}
template <class T>
std::shared_ptr<T> Get(std::string_view key) {
  return std::static_pointer_cast<T>(Detail::Get(&Detail::LoadErased<T>, key, true));
}
template <class T>
std::shared_ptr<T> TryGet(std::string_view key) {
  return std::static_pointer_cast<T>(Detail::Get(&Detail::LoadErased<T>, key, false));
}

// Completes in a later frame, never inside the request; with null, after a warning, when it fails.
template <class T>
void Load(Owner& owner, std::string key, std::function<void(std::shared_ptr<T>)> completed) {
  owner.Post([key = std::move(key), completed = std::move(completed)] {
    std::shared_ptr<T> asset;
    try {
      asset = Require<T>(key);
    } catch (const DataError& error) {
      Log::Warning(error.what());
    }
    completed(std::move(asset));
  });
}

template <class T>
bool IsLoaded(std::string_view key) {
  return Detail::IsLoaded(&Detail::LoadErased<T>, key);
}
// Forgets the asset; it is freed once nobody else holds it.
template <class T>
void Release(std::string_view key) {
  Detail::Release(&Detail::LoadErased<T>, key);
}
// Frees every asset that nobody holds.
void ReleaseUnused();

}  // namespace Assets

// A field that names an asset: its key in content, loaded at first use. The content check loads it.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string key) : _key(std::move(key)) {}

  const std::string& Key() const { return _key; }
  // True when it names something.
  explicit operator bool() const { return !_key.empty(); }
  // Null when it names nothing or, after an error, cannot be loaded.
  const std::shared_ptr<T>& Get() const {
    if (!_asset && !_key.empty()) _asset = Assets::Get<T>(_key);
    return _asset;
  }
  T* operator->() const {
    if (!_asset) _asset = Assets::Require<T>(_key);
    return _asset.get();
  }

 private:
  std::string _key;
  mutable std::shared_ptr<T> _asset;
};

template <class T>
struct Codec<Asset<T>> {
  static void Read(const Value& value, Asset<T>& target, Reader& reader) {
    target = Asset<T>(value.IsNull() ? std::string() : value.AsText());
    if (reader.Check && target) Assets::Require<T>(target.Key());
  }
  static Value Write(const Asset<T>& source, Writer&) { return source.Key(); }
};

}  // namespace Engine

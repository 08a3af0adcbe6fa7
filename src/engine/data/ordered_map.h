#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// A small map that keeps its entries in insertion order, in JSON too. Look-ups are linear, and adding or
// removing an entry invalidates references to the others.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

  // Null when the key is missing.
  template <class K>
  Mapped* Find(const K& key) {
    for (value_type& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  template <class K>
  const Mapped* Find(const K& key) const {
    return const_cast<OrderedMap*>(this)->Find(key);
  }
  template <class K>
  Mapped GetOr(const K& key, Mapped fallback = {}) const {
    const Mapped* found = Find(key);
    return found ? *found : fallback;
  }

  // As in the standard maps
  template <class K>
  bool contains(const K& key) const {
    return Find(key) != nullptr;
  }
  Mapped& operator[](const Key& key) {
    Mapped* found = Find(key);
    return found ? *found : _entries.emplace_back(key, Mapped{}).second;
  }
  template <class K>
  Mapped& at(const K& key) {
    if (Mapped* found = Find(key)) return *found;
    if constexpr (fmt::is_formattable<Key>::value) {
      throw std::out_of_range(fmt::format("The map has no key '{}'", Key(key)));
    }
    throw std::out_of_range("The map has no such key");
  }
  template <class K>
  const Mapped& at(const K& key) const {
    return const_cast<OrderedMap*>(this)->at(key);
  }
  template <class K>
  bool erase(const K& key) {
    return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { _entries.clear(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  std::vector<value_type> _entries;
};

// The usual case: keyed by text.
template <class Mapped>
using TextMap = OrderedMap<std::string, Mapped>;

}  // namespace Engine

#pragma once

#include "sdk/sdk.h"

// Recycling of plain objects, for layout code that must not allocate.
namespace KolbrinSdk::LayoutPools {

template <class T>
class ObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  ObjectPool(Hook actionOnGet, Hook actionOnRelease)
      : _actionOnGet(std::move(actionOnGet)), _actionOnRelease(std::move(actionOnRelease)) {}

  // The one released last, or a new one. It lives as long as the pool.
  T& Get() {
    if (_free.empty()) _free.push_back(&_all.emplace_back());
    T& element = *_free.back();
    _free.pop_back();
    Call(_actionOnGet, element);
    return element;
  }

  void Release(T& element) {
    if (!_free.empty() && _free.back() == &element) {
      Log::Error("Internal error. Trying to destroy object that is already released to pool.");
    }
    Call(_actionOnRelease, element);
    _free.push_back(&element);
  }

  int countAll() const { return Count(_all); }
  int countInactive() const { return Count(_free); }
  int countActive() const { return countAll() - countInactive(); }

 private:
  std::deque<T> _all;
  std::vector<T*> _free;
  Hook _actionOnGet;
  Hook _actionOnRelease;
};

// Lends empty lists that keep their capacity.
template <class T>
class ListPool {
 public:
  static std::vector<T>& Get() { return LaunchState<ListPool>()._lists.Get(); }
  static void Release(std::vector<T>& list) { LaunchState<ListPool>()._lists.Release(list); }

 private:
  ObjectPool<std::vector<T>> _lists{{}, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace KolbrinSdk::LayoutPools

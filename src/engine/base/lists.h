#pragma once

#include <algorithm>
#include <functional>

namespace Engine {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The position of the first element equal to `item`, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Removes the first element equal to `item`; false when there is none.
template <class List, class Item>
bool RemoveFirst(List& list, const Item& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// A copy of the first element that passes `test`, or an empty one: meant for lists of pointers and Refs.
template <class List, class Test>
typename List::value_type FirstWhere(const List& list, Test&& test) {
  for (const auto& item : list) {
    if (test(item)) return item;
  }
  return {};
}

template <class List>
int Count(const List& list) {
  return static_cast<int>(list.size());
}

}  // namespace Engine

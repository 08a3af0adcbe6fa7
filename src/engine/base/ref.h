#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Engine {

// Tells whether an entity still exists. It outlives the entity for as long as anyone holds it.
class Liveness {
 public:
  Liveness() = default;
  Liveness(const Liveness& other) : _cell(other._cell) {
    if (_cell) ++_cell->Holders;
  }
  Liveness(Liveness&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
  Liveness& operator=(Liveness other) noexcept {
    std::swap(_cell, other._cell);
    return *this;
  }
  ~Liveness() {
    if (_cell && --_cell->Holders == 0) Free();
  }

  bool IsAlive() const { return _cell && _cell->Alive; }
  // True when it follows an entity, living or not.
  bool IsBound() const { return _cell != nullptr; }

 private:
  friend class Entity;
  struct Cell {
    int Holders = 1;
    bool Alive = true;
  };
  void Free();

  Cell* _cell = nullptr;
};

// Anything that a Ref can point at: nodes, components and services.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  const Liveness& Life() const { return _life; }

 protected:
  // Turns every Ref to this entity false.
  void EndLife() { _life._cell->Alive = false; }

 private:
  Liveness _life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType, bool wasDestroyed);

// A reference that cannot dangle: it turns false once its target is destroyed, and using a false one
// throws. As a member or parameter it needs only a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target) {
    if (target) _life = target->Life();
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

  // The target, or null when there is none any more.
  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }
  T* operator->() const {
    if (!_life.IsAlive()) ThrowEmptyRef(typeid(T*), _life.IsBound());
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // The same target as a U; false when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const Liveness& Life() const { return _life; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  Liveness _life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace bw {

// The record that an object shares with its references. It outlives the object for as long as one is left.
struct Lifetime {
  int holders = 1;
  bool alive = true;

  static Lifetime* Hold(Lifetime* lifetime) {
    if (lifetime) ++lifetime->holders;
    return lifetime;
  }
  static void Release(Lifetime* lifetime);
};

// Base of anything that a Ref can point to or that can own a subscription. Main thread only.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { ExpireReferences(); }

  // Makes every reference taken so far test false. References taken later are good.
  void ExpireReferences();

 private:
  template <class T>
  friend class Ref;

  Lifetime* GetLifetime() const;

  mutable Lifetime* _lifetime = nullptr;
};

[[noreturn]] void ThrowDeadReference();

// A checked pointer: it tests false once its object is gone, and throws when it is used then. A header may
// hold a Ref to a class that it only declares.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object)
      : _object(object),
        _lifetime(object ? Lifetime::Hold(static_cast<const Tracked*>(object)->GetLifetime()) : nullptr) {}
  Ref(const Ref& other) : _object(other._object), _lifetime(Lifetime::Hold(other._lifetime)) {}
  Ref(Ref&& other) noexcept
      : _object(std::exchange(other._object, nullptr)), _lifetime(std::exchange(other._lifetime, nullptr)) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (_lifetime) Lifetime::Release(_lifetime);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    std::swap(_lifetime, other._lifetime);
    return *this;
  }

  explicit operator bool() const { return _lifetime && _lifetime->alive; }
  // Null once the object is gone.
  T* Get() const { return *this ? _object : nullptr; }
  T* operator->() const {
    if (!*this) ThrowDeadReference();
    return _object;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* _object = nullptr;
  Lifetime* _lifetime = nullptr;
};

}  // namespace bw

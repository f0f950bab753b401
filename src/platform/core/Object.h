#pragma once
// The base of everything that lives in a scene (objects and components), and the
// weak handle that tells whether such a thing still exists.

#include <memory>

namespace platform {

class Object {
 public:
  Object() : m_Life(std::make_shared<bool>(true)) {}
  virtual ~Object() { *m_Life = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Shared with every weak handle to this thing; false once it has been destroyed.
  const std::shared_ptr<bool>& LifeToken() const { return m_Life; }

 private:
  std::shared_ptr<bool> m_Life;
};

// A non-owning handle to an object or component that may be destroyed while the
// handle is held: Get() answers nullptr from then on.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) { Reset(target); }
  Weak(T& target) { Reset(&target); }

  T* Get() const { return (m_Life && *m_Life) ? m_Target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Weak& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  void Reset(T* target = nullptr) {
    m_Target = target;
    m_Life = target != nullptr ? static_cast<const Object*>(target)->LifeToken() : nullptr;
  }

 private:
  T* m_Target = nullptr;
  std::shared_ptr<bool> m_Life;
};

}  // namespace platform

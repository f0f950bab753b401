#pragma once
// How a component's fields meet the scene file, Instantiate and tools. A component lists
// its fields once in `Fields(FieldVisitor&)` (see Component.h); the visitor reads them
// from a scene file, writes them out, or copies them to a copy of the component.
//
// Field types understood out of the box: bool, integers, enumerations (as numbers),
// float, double, std::string, glm::vec2/vec3/vec4, glm::quat (Euler degrees in files),
// Color ("#RRGGBB" or [r, g, b, a]), JSON records (Members(), see services/Json.h),
// std::vector of any of these, Weak<GameObject> and Weak<SomeComponent> (object paths),
// std::vector of those, and std::vector<Binding> (handler bindings). Other types can
// be taught by specialising FieldCodec<T>.

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/services/Json.h"

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class GameObject;
class Component;

// ---- value codecs ---------------------------------------------------------------

template <class T, class Enable = void>
struct FieldCodec {
  static Json Encode(const T& value) { return ToJson(value); }
  static bool Decode(const Json& json, T& value) { return FromJson(json, value); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Base = std::underlying_type_t<T>;
  static Json Encode(const T& value) { return Json(static_cast<Base>(value)); }
  static bool Decode(const Json& json, T& value) {
    Base number{};
    if (!FromJson(json, number)) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
  static Json Encode(const std::vector<T, A>& items) {
    Json array = Json::array();
    for (const auto& item : items) array.push_back(FieldCodec<T>::Encode(item));
    return array;
  }
  static bool Decode(const Json& json, std::vector<T, A>& items) {
    if (!json.is_array()) return false;
    std::vector<T, A> read(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      if (!FieldCodec<T>::Decode(json[i], read[i])) return false;
    }
    items = std::move(read);
    return true;
  }
};

template <>
struct FieldCodec<glm::vec2> {
  static Json Encode(const glm::vec2& v);
  static bool Decode(const Json& json, glm::vec2& v);
};
template <>
struct FieldCodec<glm::vec3> {
  static Json Encode(const glm::vec3& v);
  static bool Decode(const Json& json, glm::vec3& v);
};
template <>
struct FieldCodec<glm::vec4> {
  static Json Encode(const glm::vec4& v);
  static bool Decode(const Json& json, glm::vec4& v);
};
// Written as Euler degrees [x, y, z]; read from that or from a quaternion [x, y, z, w].
template <>
struct FieldCodec<glm::quat> {
  static Json Encode(const glm::quat& q);
  static bool Decode(const Json& json, glm::quat& q);
};
template <>
struct FieldCodec<Color> {
  static Json Encode(const Color& c);
  static bool Decode(const Json& json, Color& c);
};

// ---- handler bindings -----------------------------------------------------------

// One handler written as data: call `method` (exposed with Methods(), see Component.h)
// on the behaviours of `target`, passing `argument` to methods that take one.
// In a file: {"target": "UIRoot/Controller", "method": "TryShowStudyPanel"}.
struct Binding {
  Weak<GameObject> target;
  std::string method;
  std::string argument;
};

// Calls each binding in order; a missing target or method is logged, never fatal.
void InvokeBindings(const std::vector<Binding>& bindings);

// ---- named methods ---------------------------------------------------------------

// Passed to Component::Methods: the component names each method it offers, and the
// one asked for is called.   m("TryClose", [this] { TryClose(); });
//                           m("SelectTab", [this](std::string_view tab) { ... });
// The same listing answers whether a method is offered (Asking), so no second list of
// names has to be kept beside it.
class MethodList {
 public:
  MethodList(std::string_view wanted, std::string_view argument) : m_Wanted(wanted), m_Argument(argument) {}
  // A list that calls nothing, only counts the methods named `wanted`.
  static MethodList Asking(std::string_view wanted) {
    MethodList list(wanted, {});
    list.m_Call = false;
    return list;
  }

  template <class F>
  void operator()(std::string_view name, F&& method) {
    if (name != m_Wanted) return;
    ++m_Matches;
    if (!m_Call) return;
    if constexpr (std::is_invocable_v<F, std::string_view>) {
      method(m_Argument);
    } else {
      method();
    }
  }
  // The methods of the wanted name met (and called, unless only asking).
  int Matches() const { return m_Matches; }

 private:
  std::string_view m_Wanted;
  std::string_view m_Argument;
  bool m_Call = true;
  int m_Matches = 0;
};

// ---- the visitor ----------------------------------------------------------------

// A value field seen through JSON.
class ValueField {
 public:
  virtual ~ValueField() = default;
  virtual Json Get() const = 0;
  virtual bool Set(const Json& json) = 0;  // false (field unchanged) when the JSON does not fit
};

// A reference field (one or a list) seen through the objects it points at.
class RefField {
 public:
  virtual ~RefField() = default;
  virtual bool IsList() const = 0;
  virtual std::size_t Size() const = 0;
  virtual GameObject* Get(std::size_t index) const = 0;  // the object referred to, or null
  virtual void Resize(std::size_t count) = 0;
  // Points entry `index` at `target` (at its component of the field's type, for component references).
  virtual void Set(std::size_t index, GameObject* target) = 0;
  // Another view of the same field (for fixing references up later).
  virtual std::unique_ptr<RefField> Clone() const = 0;
};

// Defined in GameObject.h: the component of type T on `object`, and a component's object.
template <class T>
T* ComponentOn(GameObject* object);
GameObject* ObjectOfComponent(Component* component);

namespace field_detail {

template <class T>
GameObject* ObjectOf(T* target) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return target;
  } else {
    return target != nullptr ? ObjectOfComponent(target) : nullptr;
  }
}
template <class T>
T* TargetOn(GameObject* object) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return object;
  } else {
    return object != nullptr ? ComponentOn<T>(object) : nullptr;
  }
}

template <class T>
class CodecField final : public ValueField {
 public:
  explicit CodecField(T& field) : m_Field(field) {}
  Json Get() const override { return FieldCodec<T>::Encode(m_Field); }
  bool Set(const Json& json) override { return FieldCodec<T>::Decode(json, m_Field); }

 private:
  T& m_Field;
};

template <class T>
class SingleRef final : public RefField {
 public:
  explicit SingleRef(Weak<T>& field) : m_Field(field) {}
  bool IsList() const override { return false; }
  std::size_t Size() const override { return 1; }
  GameObject* Get(std::size_t) const override { return ObjectOf<T>(m_Field.Get()); }
  void Resize(std::size_t) override {}
  void Set(std::size_t, GameObject* target) override { m_Field.Reset(TargetOn<T>(target)); }
  std::unique_ptr<RefField> Clone() const override { return std::make_unique<SingleRef>(m_Field); }

 private:
  Weak<T>& m_Field;
};

template <class T>
class ListRef final : public RefField {
 public:
  explicit ListRef(std::vector<Weak<T>>& field) : m_Field(field) {}
  bool IsList() const override { return true; }
  std::size_t Size() const override { return m_Field.size(); }
  GameObject* Get(std::size_t i) const override { return ObjectOf<T>(m_Field[i].Get()); }
  void Resize(std::size_t count) override { m_Field.resize(count); }
  void Set(std::size_t i, GameObject* target) override { m_Field[i].Reset(TargetOn<T>(target)); }
  std::unique_ptr<RefField> Clone() const override { return std::make_unique<ListRef>(m_Field); }

 private:
  std::vector<Weak<T>>& m_Field;
};

}  // namespace field_detail

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  template <class T>
  void operator()(const char* name, T& field) {
    field_detail::CodecField<T> access(field);
    Value(name, access);
  }
  template <class T>
  void operator()(const char* name, Weak<T>& field) {
    field_detail::SingleRef<T> access(field);
    Reference(name, access);
  }
  template <class T>
  void operator()(const char* name, std::vector<Weak<T>>& field) {
    field_detail::ListRef<T> access(field);
    Reference(name, access);
  }
  void operator()(const char* name, std::vector<Binding>& field) { Bindings(name, field); }

 protected:
  virtual void Value(const char* name, ValueField& field) = 0;
  virtual void Reference(const char* name, RefField& field) = 0;
  virtual void Bindings(const char* name, std::vector<Binding>& field) = 0;
};

}  // namespace platform

#pragma once
// The component types that scene files can name, by their "type" string.

#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  static void Register(std::string_view name) {
    RegisterFactory(name, typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
  }
  static void RegisterFactory(std::string_view name, std::type_index type, Factory factory);

  // A new component of the named type; nullptr when the name is not registered.
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool IsRegistered(std::string_view name);
  // The name a type was registered under; "" when it was not.
  static std::string_view NameOf(std::type_index type);
};

}  // namespace platform

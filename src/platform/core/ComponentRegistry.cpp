/*
 * Keeps two tables, from name to factory and from type to name, which RegisterFactory fills
 * together.
 */
#include "platform/core/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace platform {

namespace {

struct Registry {
  // std::less<> allows lookup by string_view without building a string.
  std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  std::unordered_map<std::type_index, std::string> names;
};

// The registry is built on first use, so registration does not depend on the order of static
// initialisation.
Registry& Get() {
  static Registry registry;
  return registry;
}

}  // namespace

void ComponentRegistry::RegisterFactory(std::string_view name, std::type_index type, Factory factory) {
  Registry& registry = Get();
  // A repeated name replaces the earlier factory.
  registry.factories.insert_or_assign(std::string(name), std::move(factory));
  registry.names.insert_or_assign(type, std::string(name));
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  const Registry& registry = Get();
  const auto it = registry.factories.find(name);
  // An unknown name gives null.
  return it != registry.factories.end() ? it->second() : nullptr;
}

bool ComponentRegistry::IsRegistered(std::string_view name) { return Get().factories.contains(name); }

// The view points at the registry's own string; registering that type again may invalidate it.
std::string_view ComponentRegistry::NameOf(std::type_index type) {
  const Registry& registry = Get();
  const auto it = registry.names.find(type);
  return it != registry.names.end() ? std::string_view(it->second) : std::string_view{};
}

}  // namespace platform

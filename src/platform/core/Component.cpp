/*
 * Links a component to its object's transform, its registered name and deferred removal.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"

namespace platform {

Transform& Component::GetTransform() const { return m_Object->GetTransform(); }

// typeid on the dereferenced object gives the derived type, not Component.
std::string_view Component::TypeName() const { return ComponentRegistry::NameOf(typeid(*this)); }

void Component::Destroy(Component& component) { Lifecycle::QueueDestroy(component); }

}  // namespace platform

/*
 * Passes a behaviour's enabling, routines and removal on to Lifecycle and RoutineScheduler.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"

namespace platform {

// The derived part is already gone here, so OnDisable and OnDestroy overrides can only run before
// deletion begins.
Behaviour::~Behaviour() { Lifecycle::Unregister(*this); }

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again never reaches Lifecycle.
  if (m_Enabled == enabled) return;
  Lifecycle::SetEnabled(*this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const { return m_Enabled && GetGameObject().ActiveInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) {
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { RoutineScheduler::Stop(id); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(*this); }

}  // namespace platform

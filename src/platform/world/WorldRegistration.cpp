/*
 * Ties the type names written in scene files to component classes, and gives ProcessState the
 * functions that put process-wide state back to its start. Scene files refer to components by
 * these strings, so changing one here means changing the scenes that use it.
 */
#include "platform/world/WorldRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "platform/services/AudioClips.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioListener.h"
#include "platform/world/AudioSource.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/Mesh.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/Renderer.h"

namespace platform {

void RegisterWorldComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<Renderer>("Renderer");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  // Clips that came in bundles, played by the sound sources.
  ProcessState::RegisterReset("platform::AudioClips", &AudioClips::Reset);
  // The volume is a static that no scene object owns, so a muted game would stay muted without
  // this reset to 1.
  ProcessState::RegisterReset("platform::AudioListener", &AudioListener::Reset);
}

}  // namespace platform

#pragma once
// One-liners that scenes attach to objects.

#include "platform/core/Behaviour.h"
#include "platform/world/AudioSource.h"

namespace zantho {

// Keeps its object across scene changes from the moment its scene starts.
class DontDestroyObject : public platform::Behaviour {
 protected:
  void Start() override { platform::GameObject::DontDestroyOnLoad(GetGameObject()); }
};

// Plays a sound when its object is clicked.
class OnClickPlayAudio : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override { v("m_AudioSource", m_AudioSource); }
  void Methods(platform::MethodList& m) override {
    m("PlayAudio", [this] { PlayAudio(); });
  }
  void PlayAudio() {
    if (platform::AudioSource* audio = m_AudioSource.Get()) audio->Play();
  }

 protected:
  void OnClick() override { PlayAudio(); }

 private:
  platform::Weak<platform::AudioSource> m_AudioSource;
};

}  // namespace zantho

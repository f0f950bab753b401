#pragma once
// A short horizontal shake around the object's resting place.

#include "platform/core/Behaviour.h"
#include "ui/CountDownTimer.h"

#include <glm/vec3.hpp>

namespace zantho {

class ShakeObject : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  // Shakes for ShakeSec from now.
  void Active();
  // Stops; the object stays where the last jitter put it, which becomes its resting place.
  void Reset();
  // Takes the current local position as the resting place.
  void Init();
  bool IsShaking() const { return m_ShakerTimer.IsActive(); }

  float ShakeSec = 0.5f;
  float ShakeDistance = 0.1f;
  bool IsDestroyAtTheEnd = false;

 protected:
  void OnCreate() override { m_ShakerTimer.Active(false); }
  void Start() override { Init(); }
  void Update() override;

 private:
  glm::vec3 orgLocalPos{0.0f};
  CountDownTimer m_ShakerTimer;
};

}  // namespace zantho

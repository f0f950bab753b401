#pragma once
// A component with a life: the engine calls its hooks, game code never does.
//
//   OnCreate()       once, when the component is made (after its fields are read and the
//                    references of its file are resolved)
//   OnEnable()       each time it becomes enabled on an object active in the hierarchy
//                    (after OnCreate when that holds at once)
//   Start()          once, at the start of the first frame in which it is enabled and active
//   Update()         every frame while it is enabled and its object active in the hierarchy
//   OnClick()        when its object is clicked (SendClick), if enabled and active
//   OnPress(bool)    pressed down (true) and released (false) on its object
//   OnDisable()      when it stops being enabled and active (also before destruction)
//   OnDestroy()      once, before it is deleted (children before parents)
//
// Routines (see Routine.h) started here are owned by this behaviour and end with it.

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; the frame loop resumes it after.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnClick() {}
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class SceneBuilder;
  bool m_Enabled = true;
  bool m_Started = false;
  bool m_Live = false;  // enabled and active as last told through OnEnable/OnDisable
  bool m_Created = false;
  int m_Slot = -1;  // index in the engine's behaviour list
};

}  // namespace platform

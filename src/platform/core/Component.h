#pragma once
// A component: a piece of an object's behaviour or data, owned by its GameObject.
//
// Writing a component (most derive from Behaviour, see Behaviour.h):
//
//   class Spinner : public platform::Behaviour {
//    public:
//     // 1. Fields read from the scene file, written out, and copied by Instantiate: list
//     //    each once, by the name it has in the file. Absent fields keep their initial
//     //    value; a field of the wrong JSON type is logged and keeps it too, and a member
//     //    of the file's entry that is not listed here is logged.
//     void Fields(platform::FieldVisitor& v) override {
//       v("m_Speed", m_Speed);            // float, int, bool, string, glm vectors, Color, records...
//       v("m_Target", m_Target);          // 3. a reference: written in the file as an object path
//       v("m_Labels", m_Labels);          //    lists of references work the same way
//       v("onDone", m_OnDone);            //    handler bindings: [{"target": "A/B", "method": "M"}]
//     }
//     // 5. Methods callable by name (from bindings, SendMessage and button click lists).
//     //    The same list answers GameObject::OffersMethod: a file's binding to a name
//     //    that no component of its target lists is logged when the file loads.
//     void Methods(platform::MethodList& m) override {
//       m("TrySpin", [this] { TrySpin(); });
//       m("SetSpeed", [this](std::string_view text) { ... });  // takes the binding's argument
//     }
//    private:
//     float m_Speed = 3.0f;
//     platform::Weak<platform::GameObject> m_Target;      // references are weak handles:
//     std::vector<platform::Weak<Label>> m_Labels;        // they answer null once the target is gone
//     std::vector<platform::Binding> m_OnDone;            // call with platform::InvokeBindings(m_OnDone)
//   };
//
// 2. Copying: Instantiate copies exactly the fields listed in Fields(); a reference to an
//    object inside the copied tree points at the copy, one outside keeps its target.
//    Everything else (timers, handler lists, caches) starts fresh in the copy, as in a
//    newly made component, so set it up in OnCreate/Start rather than by hand.
//    A component is default-constructible; its object is not known in the constructor.
//
// 4. Registration: each library has one function that registers its types, called from
//    the app (and from tests), e.g.
//      void RegisterMyComponents() { platform::ComponentRegistry::Register<Spinner>("Spinner"); }
//    The name is the "type" written in scene files. Registering twice is harmless.

#include "platform/core/Fields.h"
#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *m_Object; }
  Transform& GetTransform() const;
  // The registered type name ("" for a type that is not registered).
  std::string_view TypeName() const;

  virtual void Fields(FieldVisitor&) {}
  virtual void Methods(MethodList&) {}

  // Removes the component from its object at the end of the frame.
  static void Destroy(Component& component);
  bool IsPendingDestroy() const { return m_PendingDestroy; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class SceneBuilder;
  GameObject* m_Object = nullptr;
  bool m_PendingDestroy = false;
};

}  // namespace platform

// Components are used with their objects; the templates in Fields.h need GameObject whole.
#include "platform/core/GameObject.h"

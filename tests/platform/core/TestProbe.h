/*
 * Makes what the engine does to a behaviour readable as plain data. Once RegisterTestProbe has
 * run, scene files can name the type; Fields then exposes the members to be filled or copied,
 * Methods offers the targets for bindings, and the hooks write to the shared Journal or bump
 * counters.
 */
#pragma once
// A behaviour for engine tests: fields of every kind, named methods, and a journal of
// the hooks it received.

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

#include <string>
#include <vector>

namespace platform::test {

// Hook calls of every probe, in order: "Create:name", "Start:name", ...
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class TestProbe : public Behaviour {
 public:
  // These strings are the keys used in scene files, so changing one breaks the files that use it.
  // The key of m_OnDone is "onDone".
  void Fields(FieldVisitor& v) override {
    v("m_Speed", m_Speed);
    v("m_Count", m_Count);
    v("m_Name", m_Name);
    v("m_Color", m_Color);
    v("m_Offset", m_Offset);
    v("m_Target", m_Target);
    v("m_Other", m_Other);
    v("m_List", m_List);
    v("onDone", m_OnDone);
  }
  void Methods(MethodList& m) override {
    m("Hit", [this] { ++m_Hits; });
    m("Say", [this](std::string_view text) { m_Said.emplace_back(text); });
  }

  float m_Speed = 1.0f;
  int m_Count = 0;
  std::string m_Name;
  Color m_Color;
  glm::vec3 m_Offset{0.0f};
  Weak<GameObject> m_Target;
  Weak<TestProbe> m_Other;
  std::vector<Weak<GameObject>> m_List;
  std::vector<Binding> m_OnDone;

  // Members from here on are not visited by Fields, so an instantiated copy starts with their
  // initial values.
  int m_Hits = 0;
  std::vector<std::string> m_Said;
  int m_Updates = 0;
  int m_Clicks = 0;
  std::vector<bool> m_Presses;

 protected:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++m_Updates; }
  void OnClick() override { ++m_Clicks; }
  void OnPress(bool pressed) override { m_Presses.push_back(pressed); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(std::string(hook) + ":" + m_Name); }
};

inline void RegisterTestProbe() { ComponentRegistry::Register<TestProbe>("TestProbe"); }

}  // namespace platform::test

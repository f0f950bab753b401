/*
 * Turns scene documents into live objects and back, and checks both directions through a probe
 * component that records what happens to it. Documents come either from scene files loaded through
 * the harness or from inline JSON that goes through SceneFile::Parse and then SceneFile::Build.
 * Much of the proof is in the log: a faulty entry or field is reported and left out while the rest
 * is still built, whereas a document broken at the top yields null. The journal of hook calls and
 * the resource root outlive a test, so the code resets or restores them.
 */
#include "TestProbe.h"

#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

using test::Journal;
using test::TestProbe;

class SceneFileTest : public ::testing::Test {
 protected:
  // The probe type has to be registered before a scene is loaded, since an unregistered type is
  // skipped with a warning. The journal is shared between tests, so entries of an earlier one are
  // dropped.
  void SetUp() override {
    test::RegisterTestProbe();
    Journal().clear();
  }
  SceneHarness m_Harness;
};

TEST_F(SceneFileTest, FieldsReferencesAndDefaultsComeFromTheFile) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  auto* root = m_Harness.Get<TestProbe>("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->m_Speed, 2.5f);
  EXPECT_EQ(root->m_Count, 0);  // absent: keeps its initial value
  EXPECT_EQ(root->m_Color, (Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_EQ(root->m_Offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(root->m_Target.Get(), m_Harness.Find("Root/Panel/Button"));
  EXPECT_EQ(root->m_Other.Get(), m_Harness.Get<TestProbe>("Side"));
  ASSERT_EQ(root->m_List.size(), 3u);
  EXPECT_EQ(root->m_List[0].Get(), m_Harness.Find("Side"));
  // A reference that is not found keeps its place in the list as null. The list therefore still
  // has three entries, and the later ones do not move up.
  EXPECT_EQ(root->m_List[1].Get(), nullptr);
  EXPECT_TRUE(m_Harness.Log().Contains(
      "SceneFile TestCoreScene: reference not found: Root/Missing (TestProbe on Root m_List)"));

  GameObject* panel = m_Harness.Find("Root/Panel");
  EXPECT_EQ(panel->GetTransform().LocalPosition(), glm::vec3(0, 10, 0));
  EXPECT_FALSE(m_Harness.Find("Root/Panel/Hidden")->ActiveSelf());
  EXPECT_EQ(m_Harness.Find("Side")->Layer(), 5);
  EXPECT_FALSE(m_Harness.Get<TestProbe>("Side")->Enabled());
}

TEST_F(SceneFileTest, BindingsCallNamedMethodsOnTheirTargets) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  auto* root = m_Harness.Get<TestProbe>("Root");
  auto* side = m_Harness.Get<TestProbe>("Side");
  // The file gives Root two bindings, both aimed at Side: one call raises the hit count, the other
  // passes on its argument "hello".
  InvokeBindings(root->m_OnDone);
  EXPECT_EQ(side->m_Hits, 1);
  EXPECT_EQ(side->m_Said, (std::vector<std::string>{"hello"}));
  // A binding with an unknown method is reported when it is invoked and does not stop the run.
  root->m_OnDone.push_back(Binding{Weak<GameObject>(m_Harness.Find("Side")), "Nope", ""});
  InvokeBindings(root->m_OnDone);
  EXPECT_TRUE(m_Harness.Log().Contains("InvokeBindings() no method Nope on Side"));
}

TEST_F(SceneFileTest, UnknownTypesAndWrongFieldTypesAreLoggedAndSkipped) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  EXPECT_TRUE(m_Harness.Log().Contains(
      "SceneFile TestCoreScene: component type not registered: NoSuchComponent (on Root/Broken)"));
  EXPECT_TRUE(m_Harness.Log().Contains(
      "SceneFile TestCoreScene: field m_Speed has the wrong type (TestProbe on Root/Broken)"));
  auto* after = m_Harness.Get<TestProbe>("Root/Broken");
  ASSERT_NE(after, nullptr);  // the component after the unknown one is still made
  EXPECT_EQ(after->m_Name, "after");
  // 1.0 is the probe's initial speed: a value of the wrong type is not converted, the field just
  // keeps what it had.
  EXPECT_FLOAT_EQ(after->m_Speed, 1.0f);
}

TEST_F(SceneFileTest, FieldsAndBoundMethodsTheComponentsDoNotHaveAreLoggedOnceEach) {
  // The template's binding reaches its top object, whose probe only the entry adds: the
  // methods are looked for once the whole file is built, so that one is found.
  const auto document = SceneFile::Parse(R"({"objects": [
      {"name": "Root", "components": [{"type": "TestProbe", "m_Sped": 2, "onDone": [
        {"target": "Side", "method": "Hit"}, {"target": "Side", "method": "Hti"},
        {"target": "Side/Empty", "method": "Hit"}, {"target": "Slot", "method": "Say"}]}]},
      {"name": "Side", "components": [
        {"type": "TestProbe", "enabled": "no", "onDone": [{"target": "Root", "method": "Say", "argument": 3}]}],
       "children": [{"name": "Empty"}]},
      {"template": "TestTemplates/TestCoreSlot", "name": "Slot", "components": [{"type": "TestProbe"}]}]})",
                                         "checks");
  ASSERT_NE(document, nullptr);
  const auto roots = SceneFile::Build(*document, "checks", nullptr);
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[1]->GetComponent<TestProbe>()->m_Hits, 0);  // looking a method up calls nothing
  std::vector<std::string> warnings;
  // The whole log is compared, not searched, so an extra warning fails too. Field warnings come
  // first, as they arise during the build; method warnings follow once all objects exist. Slot's
  // "Say" must not be among them.
  for (const LogLine& line : m_Harness.Log().Lines()) warnings.push_back(line.text);
  const std::vector<std::string> expected = {
      R"(SceneFile checks: no field "m_Sped" (TestProbe on Root))",
      "SceneFile checks: field onDone has the wrong type (TestProbe on Side)",
      "SceneFile checks: field enabled has the wrong type (TestProbe on Side)",
      R"(SceneFile checks: no method "Hti" on Side (TestProbe on Root onDone))",
      R"(SceneFile checks: no method "Hit" on Side/Empty (TestProbe on Root onDone))",
  };
  EXPECT_EQ(warnings, expected);
}

TEST_F(SceneFileTest, CreateHooksRunAfterTheWholeFileIsBuilt) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  // OnCreate in tree order; OnEnable only for enabled behaviours of active objects.
  const std::vector<std::string> expected = {
      "Create:root",  "Enable:root", "Create:button", "Enable:button", "Create:hidden", "Create:after",
      "Enable:after", "Create:side", "Create:widget", "Enable:widget", "Create:icon",   "Enable:icon"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(SceneFileTest, TemplateEntriesAreRenamedPlacedAndExtended) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  GameObject* copy = m_Harness.Find("WidgetCopy");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(7, 0, 0));
  EXPECT_NE(copy->Find("Extra"), nullptr);
  auto* widget = copy->GetComponent<TestProbe>();
  // The copy has been renamed by the entry, yet the path still leads to its own Icon, because it
  // is resolved within the template and not from the scene's roots.
  EXPECT_EQ(widget->m_Target.Get(), copy->Find("Icon"));  // paths inside the template file
}

TEST_F(SceneFileTest, MissingTemplateEntryIsLoggedAndLeftOut) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  EXPECT_TRUE(
      m_Harness.Log().Contains("SceneFile TestCoreScene: template cannot be loaded: TestTemplates/Missing"));
  EXPECT_EQ(m_Harness.Find("Ghost"), nullptr);
  EXPECT_NE(m_Harness.Find("WidgetCopy"), nullptr);
}

TEST_F(SceneFileTest, EntriesOfTheWrongShapeAreLoggedNotFatal) {
  const auto document = SceneFile::Parse(
      R"({"objects": [5, {"name": 3, "active": "no", "position": [1, "x"], "children": 7, "components": "x"},
                      {"name": "Good", "rotation": [0, 0, 0, 1], "components": [7, {"type": 1},
                        {"type": "TestProbe", "m_Target": 4, "m_List": "Side", "onDone": [{"target": "Good"}]}]}]})",
      "shapes");
  ASSERT_NE(document, nullptr);
  const auto roots = SceneFile::Build(*document, "shapes", nullptr);
  // Of three entries the bare 5 is dropped. The second survives with defaults for each bad value:
  // its name 3 becomes empty and its "no" leaves it active.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->Name(), "");
  EXPECT_TRUE(roots[0]->ActiveSelf());
  EXPECT_NE(roots[1]->GetComponent<TestProbe>(), nullptr);
  EXPECT_TRUE(m_Harness.Log().Contains("SceneFile shapes: an object entry is not an object"));
  EXPECT_TRUE(m_Harness.Log().Contains("SceneFile shapes: position is not three numbers"));
  EXPECT_TRUE(
      m_Harness.Log().Contains("SceneFile shapes: field onDone has the wrong type (TestProbe on Good)"));
  // Here the outer shape itself is wrong, "objects" not being a list or the document not being an
  // object, so parsing gives null instead of a partial result.
  EXPECT_EQ(SceneFile::Parse(R"({"objects": 3})", "flat"), nullptr);
  EXPECT_EQ(SceneFile::Parse("[]", "list"), nullptr);
}

TEST_F(SceneFileTest, ObjectsNestedTooDeepAreLeftOutNotFatal) {
  // Far deeper than the stack allows when every level is built.
  constexpr int levels = 20000;
  std::string text = R"({"objects": [)";
  // Each turn opens one object and its children list, the "{}" is the innermost object, and the
  // second loop closes the same number of levels. Parsing must cope with the full depth; only the
  // build cuts it.
  for (int i = 0; i < levels; ++i) text += R"({"name": "L", "children": [)";
  text += "{}";
  for (int i = 0; i < levels; ++i) text += "]}";
  text += "]}";
  const auto document = SceneFile::Parse(text, "deep");
  ASSERT_NE(document, nullptr);
  const auto roots = SceneFile::Build(*document, "deep", nullptr);
  ASSERT_EQ(roots.size(), 1u);
  // Counting starts at 1 for the root and follows the first child, so 256 includes the root
  // itself.
  int depth = 1;
  for (const GameObject* object = roots[0]; !object->Children().empty(); object = object->Children()[0])
    ++depth;
  EXPECT_EQ(depth, 256);
  EXPECT_TRUE(m_Harness.Log().Contains(
      "SceneFile deep: objects nested deeper than 256 levels; the children of L are left out"));
}

TEST_F(SceneFileTest, MissingOrMalformedSceneLeavesTheCurrentOne) {
  // A good scene is loaded first so that there is something to lose: after both failed loads its
  // name and its objects must still be there.
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreOther"));
  EXPECT_FALSE(m_Harness.LoadScene("TestCoreMalformed"));
  EXPECT_TRUE(m_Harness.Log().ContainsPrefix("SceneFile: malformed scene file "));
  EXPECT_FALSE(m_Harness.LoadScene("NoSuchScene"));
  EXPECT_TRUE(m_Harness.Log().Contains("SceneFile: no scene file for NoSuchScene"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestCoreOther");
  EXPECT_NE(m_Harness.Find("OtherRoot"), nullptr);
}

TEST_F(SceneFileTest, SceneNamesMatchWithoutRegardToCase) {
  ASSERT_TRUE(m_Harness.LoadScene("testcoreOTHER"));
  // The active name takes the file's spelling, not the one that was asked for.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestCoreOther");
  EXPECT_NE(GameObject::Instantiate("testtemplates/testcorewidget"), nullptr);
}

TEST_F(SceneFileTest, InstantiateCopiesFieldsAndMovesInnerReferencesToTheCopy) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  GameObject* source = m_Harness.Find("Root");
  // Changing the live object first tells copying apart from building the file again, which would
  // give 0.
  source->GetComponent<TestProbe>()->m_Count = 9;  // a current value, not the file's
  GameObject& copy = GameObject::Instantiate(*source, m_Harness.Find("Side"));
  auto* probe = copy.GetComponent<TestProbe>();
  EXPECT_EQ(probe->m_Count, 9);
  EXPECT_EQ(probe->m_Target.Get(), copy.Find("Panel/Button"));        // inside: the copy
  EXPECT_EQ(probe->m_Other.Get(), m_Harness.Get<TestProbe>("Side"));  // outside: kept
  EXPECT_EQ(probe->m_OnDone.size(), 2u);
  EXPECT_FALSE(copy.Find("Panel/Hidden")->ActiveSelf());
  EXPECT_EQ(probe->m_Hits, 0);  // state outside the fields starts fresh
  EXPECT_EQ(copy.Parent(), m_Harness.Find("Side"));
}

TEST_F(SceneFileTest, NamesReachingOutOfTheScenesFolderAreRefused) {
  // Covers climbing out at the start and in the middle of a path, an absolute path, a backslash
  // and an empty name.
  for (const char* name : {"../scenes/TestCoreOther", "TestTemplates/../../scenes/TestCoreOther",
                           "/etc/passwd", "TestTemplates\\TestCoreWidget", ""}) {
    EXPECT_FALSE(SceneFile::FindFile(name)) << name;
    EXPECT_EQ(GameObject::Instantiate(name), nullptr) << name;
  }
  // The same template with a forward slash is found, so the backslash form was turned down for its
  // name and not for want of a file.
  EXPECT_TRUE(SceneFile::FindFile("TestTemplates/TestCoreWidget"));
}

TEST_F(SceneFileTest, InstantiateOfAMissingTemplateIsLogged) {
  EXPECT_EQ(GameObject::Instantiate("Characters/Nobody"), nullptr);
  EXPECT_TRUE(m_Harness.Log().Contains("Instantiate() template cannot be loaded: Characters/Nobody"));
}

TEST_F(SceneFileTest, WriteLeavesOutDefaultsAndRoundTrips) {
  ASSERT_TRUE(m_Harness.LoadScene("TestCoreScene"));
  std::vector<const GameObject*> roots;
  for (GameObject* root : SceneManager::ActiveScene()->RootObjects()) roots.push_back(root);
  const Json written = SceneFile::Write(roots);
  const Json& button = written["objects"][0]["children"][0]["children"][0];
  // Equality is exact, so one extra key, such as a default speed or enabled set to true, would
  // fail. Side below does write enabled, because there it is false.
  EXPECT_EQ(button["components"][0], (Json{{"type", "TestProbe"}, {"m_Name", "button"}}));
  EXPECT_FALSE(written["objects"][0]["children"][0].contains("scale"));
  EXPECT_EQ(written["objects"][1]["components"][0]["enabled"], false);
  EXPECT_EQ(written["objects"][0]["components"][0]["m_Target"], "Root/Panel/Button");

  // Built again, the written document writes out the same.
  m_Harness.Log().Clear();
  // The objects behind roots belong to the scene being reset, so that list is not read again; the
  // rebuilt objects go into a list of their own.
  SceneManager::Reset();
  const auto rebuilt = SceneFile::Build(written, "written", nullptr);
  // Build hands out pointers to mutable objects and Write takes pointers to const ones, so the
  // list is copied across element by element.
  std::vector<const GameObject*> again(rebuilt.begin(), rebuilt.end());
  EXPECT_EQ(SceneFile::Write(again), written);
}

// A template made over and over is looked up on disk once; a change of the resource roots
// looks again.
TEST_F(SceneFileTest, ADocumentIsFoundOnceByNameUntilTheRootsChange) {
  const std::filesystem::path oldRoot = Resources::Root();
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zantho-scenefile-" + std::to_string(::getpid()));
  const auto write = [&dir](const char* root, const char* objectName) {
    std::filesystem::create_directories(dir / root / "scenes");
    // The stream is a temporary that ends with this statement, so the text is written out and the
    // file closed before anything loads it.
    std::ofstream(dir / root / "scenes" / "Probe.scene.json")
        << R"({"objects": [{"name": ")" << objectName << R"("}]})";
  };
  const auto firstObjectOf = [](std::string_view name) {
    const auto document = SceneFile::Load(name);
    return document != nullptr ? (*document)["objects"][0]["name"].get<std::string>() : std::string("<none>");
  };
  write("first", "FromFirst");
  write("second", "FromSecond");
  Resources::SetRoot(dir / "first");
  EXPECT_EQ(firstObjectOf("Probe"), "FromFirst");
  // Found by its name now: the file gone from the disk, the document is still at hand.
  std::filesystem::remove(dir / "first" / "scenes" / "Probe.scene.json");
  EXPECT_EQ(firstObjectOf("Probe"), "FromFirst");
  Resources::SetRoot(dir / "second");
  // Both roots hold a file of the same name with different contents, so getting FromSecond shows
  // that the remembered place was dropped with the root.
  EXPECT_EQ(firstObjectOf("Probe"), "FromSecond");
  Resources::SetRoot(oldRoot);
  // Root and cache are put back before the folder goes, so a later test neither searches there nor
  // is handed the Probe document.
  SceneFile::ClearCache();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform

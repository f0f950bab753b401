// Targets: one frame of 1,000 active behaviours (and of 200 running tweens) within
// 0.5 ms; opening a scene file of 2,000 objects within 20 ms.

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/TweenTypes.h"
#include "platform/widgets/WidgetRegistration.h"
#include "platform/world/WorldRegistration.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace platform;

// A behaviour with the weight of a typical per-frame check: read the clock, move a little.
class Drifter : public Behaviour {
 protected:
  void Update() override { GetTransform().Translate({GameClock::DeltaTime(), 0.0f, 0.0f}); }
};

// The library may call this function several times while it settles on an iteration count, so each
// call resets the loop and builds its own root and items. Nothing before the range loop is timed.
void BM_FrameOfActiveBehaviours(benchmark::State& state) {
  FrameLoop::Reset();
  GameObject& root = GameObject::Create("Root");
  for (int i = 0; i < state.range(0); ++i) GameObject::Create("Item", &root).AddComponent<Drifter>();
  FrameLoop::Step(HeadlessBackend::CONST_DefaultFrameTime);  // the Start calls
  for (auto _ : state) FrameLoop::Step(HeadlessBackend::CONST_DefaultFrameTime);
  FrameLoop::Reset();
}
// Arg(1000) is the number that state.range(0) reads, so a reported time is one frame for all 1,000
// items together, not the cost of a single Update.
BENCHMARK(BM_FrameOfActiveBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfRunningTweens(benchmark::State& state) {
  FrameLoop::Reset();
  GameObject& root = GameObject::Create("Root");
  for (int i = 0; i < state.range(0); ++i) {
    auto& tween = GameObject::Create("Item", &root).AddComponent<TweenPosition>();
    tween.SetDuration(1.0f);
    // PingPong keeps the tween going back and forth. The timed loop can run far more frames than
    // one second holds, and a tween that stopped at its end would leave the later iterations
    // timing idle objects.
    tween.SetStyle(TweenStyle::PingPong);
    tween.PlayForward();
  }
  // One frame passes untimed, as in the run above, so first-frame work stays out of the figure.
  FrameLoop::Step(HeadlessBackend::CONST_DefaultFrameTime);
  for (auto _ : state) FrameLoop::Step(HeadlessBackend::CONST_DefaultFrameTime);
  // Shown beside the time, so a run of idle tweens would be seen.
  int running = 0;
  for (const TweenPosition* tween : root.GetComponentsInChildren<TweenPosition>())
    running += tween->IsRunning() ? 1 : 0;
  // The count is taken before the Reset, while root can still be walked. With every tween still
  // moving it equals the argument, 200.
  state.counters["running"] = running;
  FrameLoop::Reset();
}
BENCHMARK(BM_FrameOfRunningTweens)->Arg(200)->Unit(benchmark::kMicrosecond);

// 2,000 objects: 100 panels of 19 widgets, each with a component or two and a transform.
std::string LargeSceneText() {
  std::string text = R"({"objects": [)";
  for (int panel = 0; panel < 100; ++panel) {
    // JSON allows no comma after the last element, so one goes before each panel except the first;
    // the item loop does the same.
    if (panel > 0) text += ",";
    text +=
        R"({"name": "Panel)" + std::to_string(panel) + R"(", "position": [0, )" + std::to_string(panel) +
        R"(, 0], "components": [{"type": "Animator", "m_States": [{"Name": "Idle", "Length": 2}]}], "children": [)";
    for (int item = 0; item < 19; ++item) {
      if (item > 0) text += ",";
      text += R"({"name": "Item)" + std::to_string(item) +
              R"(", "position": [1.5, 2.5, 0], "scale": [2, 2, 2],)" +
              R"( "components": [{"type": "Label", "m_Text": "Room.Title", "m_FontSize": 24},)" +
              R"( {"type": "BoxCollider", "m_Size": [4, 1, 0]}]})";
    }
    // Closes the children array and the panel object, both left open before the item loop. The
    // return closes the outer array and the root object.
    text += "]}";
  }
  return text + "]}";
}

void BM_OpenSceneOf2000Objects(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  // The scene text names components by type string, such as "Animator" or "BoxCollider", so the
  // types are registered before Build has to find them.
  RegisterWorldComponents();
  RegisterWidgetComponents();
  const std::string text = LargeSceneText();
  for (auto _ : state) {
    // This Reset sits inside the timed loop, so the figure covers it as well as the parse and the
    // build. The scene text is made once, outside.
    FrameLoop::Reset();
    const auto document = SceneFile::Parse(text, "bench");
    const auto roots = SceneFile::Build(*document, "bench", nullptr);
    benchmark::DoNotOptimize(roots.data());
  }
  FrameLoop::Reset();
  Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_OpenSceneOf2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

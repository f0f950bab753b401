#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/core/HandlerList.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HandlerList, NewListHoldsOneHandlerThatDoesNothing) {
  HandlerList<int> list;
  EXPECT_EQ(list.Count(), 1u);
  list(3);  // callable at once
  list.Clear();
  EXPECT_EQ(list.Count(), 1u);
}

TEST(HandlerList, CallsInOrderAndRemovesById) {
  HandlerList<int> list;
  std::vector<int> calls;
  const HandlerId first = list.Add([&](int v) { calls.push_back(v); });
  list.Add([&](int v) { calls.push_back(v * 10); });
  list(2);
  list.Remove(first);
  list(3);
  EXPECT_EQ(calls, (std::vector<int>{2, 20, 30}));
}

TEST(HandlerList, HandlerRemovingItselfWhileCalledIsSafe) {
  HandlerList<> list;
  int selfCalls = 0;
  int laterCalls = 0;
  HandlerId self = 0;
  // The capture is large enough to live on the heap, so a destroyed handler would be caught by ASan.
  std::string padding(64, 'x');
  self = list.Add([&, padding] {
    ++selfCalls;
    list.Remove(self);
    EXPECT_EQ(padding.size(), 64u);
  });
  list.Add([&] {
    ++laterCalls;
    list.Add([&] { ++laterCalls; });  // added during the call: runs from the next call on
  });
  list();
  list();
  EXPECT_EQ(selfCalls, 1);
  EXPECT_EQ(laterCalls, 1 + 2);
}

TEST(HandlerList, HandlerBoundToAnOwnerEndsWithIt) {
  SceneHarness harness;
  HandlerList<> list;
  int calls = 0;
  GameObject& owner = GameObject::Create("Owner");
  list.Add(owner, [&] { ++calls; });
  list();
  GameObject::Destroy(owner);
  harness.Step();
  list();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
}  // namespace platform

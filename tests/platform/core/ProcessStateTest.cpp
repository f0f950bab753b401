#include "platform/core/ProcessState.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The resets below stay in the process-wide list after their test, so they only write
// here, each test's under its own prefix.
std::vector<std::string>& Ran() {
  static std::vector<std::string> ran;
  return ran;
}

// What ran of the resets whose entries start with `prefix`, in order.
std::vector<std::string> RunAll(std::string_view prefix) {
  Ran().clear();
  ProcessState::ResetAll();
  std::vector<std::string> ran;
  for (const std::string& entry : Ran()) {
    if (entry.starts_with(prefix)) ran.push_back(entry.substr(prefix.size()));
  }
  return ran;
}

TEST(ProcessStateTest, ResetsRunInRegistrationOrderAndANameRegisteredAgainIsReplacedInItsPlace) {
  ProcessState::RegisterReset("test::First", [] { Ran().push_back("order:first"); });
  ProcessState::RegisterReset("test::Second", [] { Ran().push_back("order:second"); });
  EXPECT_EQ(RunAll("order:"), (std::vector<std::string>{"first", "second"}));

  ProcessState::RegisterReset("test::First", [] { Ran().push_back("order:first again"); });
  ProcessState::RegisterReset("test::Third", [] { Ran().push_back("order:third"); });
  EXPECT_EQ(RunAll("order:"), (std::vector<std::string>{"first again", "second", "third"}));
}

// A reset that runs a registration function may replace itself while it runs; what it
// registers takes effect from the next run.
TEST(ProcessStateTest, ARegistrationDuringTheResetsTakesEffectFromTheNextRun) {
  ProcessState::RegisterReset("test::Registering", [] {
    Ran().push_back("nested:registering");
    ProcessState::RegisterReset("test::Registering", [] { Ran().push_back("nested:replaced"); });
    ProcessState::RegisterReset("test::Late", [] { Ran().push_back("nested:late"); });
  });
  EXPECT_EQ(RunAll("nested:"), (std::vector<std::string>{"registering"}));
  EXPECT_EQ(RunAll("nested:"), (std::vector<std::string>{"replaced", "late"}));
}

}  // namespace
}  // namespace platform

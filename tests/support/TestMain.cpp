// Every test program starts here: the tests' own scenes, templates and materials are
// looked up after the shipped ones. The game binary, which tests also run, never adds
// this root, so it opens only what it ships.

#include "platform/services/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  platform::Resources::AddRoot(ZANTHO_TEST_RESOURCES);
  return RUN_ALL_TESTS();
}

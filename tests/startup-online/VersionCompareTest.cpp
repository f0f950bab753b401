// Which client versions count as older than the server's, and the packaged version text.

#include "platform/services/Resources.h"
#include "startup/download/ZanthoDownloadManager.h"

#include <gtest/gtest.h>
#include <string>

namespace zantho {
namespace {

struct VersionCase {
  const char* original;
  const char* checkLarger;
  bool larger;
};

TEST(CheckVersionIsLargerTest, ComparesPartsAsNumbers) {
  const VersionCase cases[] = {
      {"1.2", "1.2.0", true},       // a longer version with equal leading parts is later
      {"1.2.0", "1.2", false},      // but a shorter one is not
      {"1.10", "1.9", false},       // parts are numbers, not text
      {"1.9", "1.10", true},        // the same the other way round
      {"1.2.3", "1.2.3", false},    // equal is not later
      {"1.2.3", "1.2.4", true},     // the last part decides
      {"1.2.3", "1.3.0", true},     // an earlier part decides before later ones
      {"2.0.0", "1.99.99", false},  // the first part outweighs the rest
      {"1..2", "1.2", false},       // empty parts are dropped
      {"1.2", "1..3", true},        // on either side
      {"1.x", "1.0", false},        // a part that is not a number counts as 0
      {"1.0", "1.x", false},        // on either side
      {"1.0", "1.x.1", true},       // and the parts after it still count
      {"0.1.0", "", false},         // no version given: nothing is later
      {"", "0.0.1", true},          // no own version: any version is later
      {"", "", false},              // nothing against nothing
      {"0.1.0", "0.2.0", true},     // the game's own version against a newer one
      {"0.1.0", "0.0.9", false},    // and against an older one
  };
  for (const VersionCase& c : cases) {
    EXPECT_EQ(ZanthoDownloadManager::CheckVersionIsLarger(c.original, c.checkLarger), c.larger)
        << "original " << c.original << ", checkLarger " << c.checkLarger;
  }
}

TEST(ClientVersionTest, IsThePackagedTextInStepWithTheProjectVersion) {
  // The file ends in a line break; the version is read without it.
  ASSERT_TRUE(platform::Resources::LoadText("version").value_or("").ends_with("\n"));
  EXPECT_EQ(ZanthoDownloadManager::ClientVersion(), ZANTHO_PROJECT_VERSION);
}

}  // namespace
}  // namespace zantho

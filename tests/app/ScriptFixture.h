#pragma once
// Runs the game binary on a data folder of the test's own with --script: the store can be
// seeded as an earlier run would have left it and read back after the run.

#include "platform/services/KeyValueStore.h"
#include "tests/app/GameProcess.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <variant>

namespace zantho::test {

class ScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    m_DataDir = std::filesystem::temp_directory_path() / ("zantho-script-" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_DataDir);
    std::filesystem::create_directories(m_DataDir);
  }
  void TearDown() override {
    platform::KeyValueStore::OpenInMemory();
    std::filesystem::remove_all(m_DataDir);
  }

  // Writes entries into the data folder's store as an earlier run would have left them.
  void Seed(const std::map<std::string, platform::KeyValueStore::Value>& entries) {
    ASSERT_TRUE(platform::KeyValueStore::OpenFile(m_DataDir / "prefs.sqlite3"));
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    for (const auto& [key, value] : entries) {
      std::visit(
          [&store, &key](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) store.SetInt(key, v);
            if constexpr (std::is_same_v<V, float>) store.SetFloat(key, v);
            if constexpr (std::is_same_v<V, std::string>) store.SetString(key, v);
          },
          value);
    }
    ASSERT_TRUE(store.Save());
    platform::KeyValueStore::OpenInMemory();
  }
  std::string Stored(const std::string& key) {
    EXPECT_TRUE(platform::KeyValueStore::OpenFile(m_DataDir / "prefs.sqlite3"));
    std::string value = platform::KeyValueStore::Current().GetString(key);
    platform::KeyValueStore::OpenInMemory();
    return value;
  }
  GameRun Play(const std::string& script, const std::string& arguments = "") {
    const std::filesystem::path file = m_DataDir / "play.script";
    std::ofstream(file) << script;
    return RunGame("--headless --offline --seed 3 --data-dir " + m_DataDir.string() + " --script " +
                   file.string() + " " + arguments);
  }

  std::filesystem::path m_DataDir;
};

}  // namespace zantho::test

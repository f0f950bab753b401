#pragma once
// A store file of each test's own, in a folder that goes with the test, and a look at it
// from outside, the way a person would with the sqlite3 tool.

#include "platform/services/KeyValueStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace platform {

class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Dir = std::filesystem::temp_directory_path() /
            ("zantho-kv-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_Dir);
    std::filesystem::create_directories(m_Dir);
    m_File = m_Dir / "prefs.sqlite3";
  }
  void TearDown() override {
    KeyValueStore::OpenInMemory();
    std::filesystem::remove_all(m_Dir);
  }

  // The first column of the first row `sql` answers, "<none>" without a row; `parameter`
  // is bound to its one placeholder, when it has one.
  std::string ReadWithSqlite(const char* sql, const std::string& parameter = {}) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(m_File.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (sqlite3_bind_parameter_count(stmt) == 1)
      sqlite3_bind_text(stmt, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = sqlite3_step(stmt) == SQLITE_ROW
                            ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                            : "<none>";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
  }

  std::filesystem::path m_Dir;
  std::filesystem::path m_File;
};

}  // namespace platform

/*
 * Builds a temporary resources folder named after the running test, and points the game's resource
 * root at it on request. Tables reach the folder as literal text, as copies of fixture files or as
 * links to shipped resources. The destructor puts the old root back before it deletes the folder.
 */
#include "tests/data/Fixtures.h"

#include "platform/services/Resources.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zantho {

// Taken before Use() changes the root, so LinkShipped() still finds the shipped files afterwards.
FixtureResources::FixtureResources() : m_ShippedRoot(platform::Resources::Root()) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test == nullptr ? "none" : std::string(test->test_suite_name()) + "-" + test->name();
  for (char& c : name) {
    // Names of parameterised tests contain slashes, which would otherwise create nested folders.
    if (c == '/') c = '_';
  }
  m_Dir = std::filesystem::temp_directory_path() / ("zantho-data-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(m_Dir);
  std::filesystem::create_directories(m_Dir);
}

FixtureResources::~FixtureResources() {
  if (!m_PreviousRoot.empty()) platform::Resources::SetRoot(m_PreviousRoot);
  // The error_code form keeps a failed delete from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_Dir, ec);
}

void FixtureResources::Use() {
  m_PreviousRoot = platform::Resources::Root();
  platform::Resources::SetRoot(m_Dir);
}

void FixtureResources::Write(std::string_view relativePath, std::string_view text) {
  const auto file = m_Dir / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void FixtureResources::CopyFixture(std::string_view fixtureFile, std::string_view relativePath) {
  const auto file = m_Dir / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(FixtureDir() / fixtureFile, file,
                             std::filesystem::copy_options::overwrite_existing);
}

void FixtureResources::LinkShipped(std::string_view relativePath) {
  const auto link = m_Dir / relativePath;
  std::filesystem::create_directories(link.parent_path());
  // A relative target would be resolved from the link's own folder.
  std::filesystem::create_symlink(std::filesystem::absolute(m_ShippedRoot / relativePath), link);
}

std::filesystem::path FixtureDir() { return std::filesystem::path(ZANTHO_DATA_FIXTURES); }

}  // namespace zantho

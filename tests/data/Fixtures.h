#pragma once
// A private resources folder per test, so table readers can be fed small tables.

#include <filesystem>
#include <string>
#include <string_view>

namespace zantho {

class FixtureResources {
 public:
  FixtureResources();
  ~FixtureResources();
  FixtureResources(const FixtureResources&) = delete;
  FixtureResources& operator=(const FixtureResources&) = delete;

  // Makes this folder the resources root until the object goes.
  void Use();
  void Write(std::string_view relativePath, std::string_view text);
  // Copies a fixture from tests/data/fixtures/ under the given resource file name.
  void CopyFixture(std::string_view fixtureFile, std::string_view relativePath);
  // Links a file or folder of the resources that ship with the game under the same path.
  void LinkShipped(std::string_view relativePath);
  const std::filesystem::path& Dir() const { return m_Dir; }

 private:
  std::filesystem::path m_Dir;
  std::filesystem::path m_ShippedRoot;
  std::filesystem::path m_PreviousRoot;
};

// tests/data/fixtures/ of the source tree.
std::filesystem::path FixtureDir();

}  // namespace zantho

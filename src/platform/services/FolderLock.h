#pragma once
// Holds a folder for this process alone, so two copies of the game never play on one save:
// an advisory lock on a file inside it, taken without waiting and given back when the
// holder ends (the kernel drops it when the process dies, so a crash leaves no stale lock).

#include <filesystem>

namespace platform {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the folder (made when missing); false (logged) when another process holds it or
  // the lock file cannot be opened.
  bool Take(const std::filesystem::path& folder);
  bool Held() const { return m_Fd >= 0; }

  static constexpr const char* CONST_FileName = "zantho.lock";

 private:
  int m_Fd = -1;
};

}  // namespace platform

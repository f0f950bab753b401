/*
 * Takes an flock on a file in the folder and keeps its descriptor open for as long as the lock is
 * wanted.
 */
#include "platform/services/FolderLock.h"

#include "platform/services/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::~FolderLock() {
  if (m_Fd >= 0) ::close(m_Fd);
}

bool FolderLock::Take(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / CONST_FileName;
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the lock
  // on.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("FolderLock: cannot open " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, as close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      Log::Error("another copy of the game is using the data folder " + folder.string());
    } else {
      Log::Error("FolderLock: cannot lock " + file.string() + ": " + std::strerror(error));
    }
    return false;
  }
  // The earlier folder is let go only after the new lock succeeds.
  if (m_Fd >= 0) ::close(m_Fd);
  m_Fd = fd;
  return true;
}

}  // namespace platform

#pragma once
// The texts players upload, kept in an SQLite file of the server's data folder, whole (as
// blobs of their UTF-8 bytes). Safe to use from the server's handler threads.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;

namespace zantho {

class UploadStore {
 public:
  static constexpr const char* CONST_FileName = "uploads.sqlite3";

  UploadStore() = default;
  ~UploadStore();
  UploadStore(const UploadStore&) = delete;
  UploadStore& operator=(const UploadStore&) = delete;

  // Opens (or creates) the file with its table; false with the reason in `error`.
  bool Open(const std::filesystem::path& file, std::string& error);
  bool Add(std::string_view author, std::string_view content);

 private:
  std::mutex m_Mutex;
  sqlite3* m_Db = nullptr;
};

}  // namespace zantho

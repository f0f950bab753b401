#pragma once
// What a test server stored of the uploads it took: its upload file read row by row.

#include <filesystem>
#include <string>
#include <vector>

namespace nettest {

struct StoredUpload {
  std::string author;
  std::string content;
  bool operator==(const StoredUpload&) const = default;
};

// Every row of the server's upload file, in the order received (none when there is no file).
std::vector<StoredUpload> StoredUploads(const std::filesystem::path& dataDir);

}  // namespace nettest

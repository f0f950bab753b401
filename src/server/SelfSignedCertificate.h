#pragma once
// The server's TLS identity: a self-signed certificate for 127.0.0.1 and localhost,
// made on first start and kept in the data folder (the key readable by its owner only).

#include <filesystem>
#include <string>

namespace zantho {

class SelfSignedCertificate {
 public:
  static constexpr const char* CONST_CertificateName = "server.crt";
  static constexpr const char* CONST_KeyName = "server.key";
  static constexpr int CONST_ValidDays = 3650;

  // Keeps a pair that is there and loads; otherwise makes a new one. False with the
  // reason in `error` when no usable pair can be had.
  static bool Ensure(const std::filesystem::path& dataDir, std::string& error);
  static bool Make(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                   std::string& error);
  // Both files read as a certificate and a private key that belong together.
  static bool IsUsable(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);
};

}  // namespace zantho

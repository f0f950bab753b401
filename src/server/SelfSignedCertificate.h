#pragma once
// The server's TLS identity: a self-signed leaf certificate for 127.0.0.1 and localhost
// (no certificate authority, so it vouches for nothing else), made on first start and kept
// in the data folder (the key readable by its owner only).

#include "server/Certificate.h"

#include <filesystem>
#include <string>

namespace zantho {

class SelfSignedCertificate {
 public:
  static constexpr const char* CONST_CertificateName = "server.crt";
  static constexpr const char* CONST_KeyName = "server.key";
  static constexpr int CONST_ValidDays = 3650;

  // What the certificate says of itself: names, constraints, uses.
  static CertificateFields Fields();
  // Keeps a pair that is there and loads; otherwise makes a new one. False with the
  // reason in `error` when no usable pair can be had.
  static bool Ensure(const std::filesystem::path& dataDir, std::string& error);
  static bool Make(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile,
                   std::string& error);
  // A certificate authority without name constraints: the game trusts the certificate for
  // all its HTTPS, so whoever holds its key could sign for any host. Such a certificate (as
  // the server once made) is replaced.
  static bool CanVouchForAnyHost(const std::filesystem::path& certificateFile);
  // Both files read as a certificate and a private key that belong together.
  static bool IsUsable(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);
};

}  // namespace zantho

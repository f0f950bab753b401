/*
 * Keeps a certificate and its private key as PEM files in the data folder and makes a new
 * self-signed pair when the present one will not do. Ensure is the way in: it asks IsUsable and
 * then CanVouchForAnyHost, and calls Make when either answer goes against the pair. Make writes
 * both files under temporary names and renames them last, so a failure before that leaves the old
 * pair as it was.
 */
#include "server/SelfSignedCertificate.h"

#include "platform/services/Log.h"

#include <cstdio>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantho {

namespace {

// Opens a new file with exactly `mode` (an old file of that name is replaced).
FILE* CreateWithMode(const std::filesystem::path& file, mode_t mode) {
  ::unlink(file.c_str());
  // O_EXCL makes the open fail if the name has come back since the unlink, so the mode always
  // belongs to a file created here.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return nullptr;
  ::fchmod(fd, mode);  // not narrowed by the umask
  FILE* stream = ::fdopen(fd, "w");
  // A failed fdopen leaves the descriptor open; after a successful one, fclose closes it.
  if (stream == nullptr) ::close(fd);
  return stream;
}

}  // namespace

// CA:FALSE also keeps Ensure settled: were it CA:TRUE, CanVouchForAnyHost would object and each
// start would make a new pair.
CertificateFields SelfSignedCertificate::Fields() {
  return {"localhost",
          {{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
           {NID_basic_constraints, "critical,CA:FALSE"},
           {NID_key_usage, "critical,digitalSignature,keyEncipherment"},
           {NID_ext_key_usage, "serverAuth"},
           {NID_subject_key_identifier, "hash"}},
          CONST_ValidDays};
}

bool SelfSignedCertificate::Make(const std::filesystem::path& certificateFile,
                                 const std::filesystem::path& keyFile, std::string& error) {
  const KeyPtr key = MakeKey(error);
  if (key == nullptr) return false;
  const CertificatePtr certificate = IssueCertificate(Fields(), key.get(), nullptr, nullptr, error);
  if (certificate == nullptr) return false;

  // Written beside the final names first, so a crash never leaves a half-written pair.
  const std::filesystem::path keyTemp = keyFile.string() + ".new";
  const std::filesystem::path certificateTemp = certificateFile.string() + ".new";
  FILE* keyStream = CreateWithMode(keyTemp, 0600);
  if (keyStream == nullptr) {
    error = "cannot write " + keyTemp.string();
    return false;
  }
  // No cipher is given, so the key is stored unencrypted and only the file's mode restricts who
  // reads it.
  const bool keyWritten =
      PEM_write_PrivateKey(keyStream, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  // Buffered data may reach the disk only at the close, so a failed close counts as a failed
  // write.
  const bool keyClosed = std::fclose(keyStream) == 0;
  FILE* certificateStream = CreateWithMode(certificateTemp, 0644);
  if (!keyWritten || !keyClosed || certificateStream == nullptr) {
    if (certificateStream != nullptr) std::fclose(certificateStream);
    error = "cannot write the certificate files in " + certificateFile.parent_path().string();
    return false;
  }
  const bool certificateWritten = PEM_write_X509(certificateStream, certificate.get()) == 1;
  // The close comes first in the condition so that it runs even when the write failed.
  if (std::fclose(certificateStream) != 0 || !certificateWritten) {
    error = "cannot write " + certificateTemp.string();
    return false;
  }
  std::error_code renameError;
  std::filesystem::rename(keyTemp, keyFile, renameError);
  // If the process ends between the two renames, the new key lies beside the old certificate.
  // IsUsable then finds that they do not match, and the next Ensure makes a new pair.
  if (!renameError) std::filesystem::rename(certificateTemp, certificateFile, renameError);
  if (renameError) {
    error = "cannot put the certificate in place: " + renameError.message();
    return false;
  }
  return true;
}

bool SelfSignedCertificate::IsUsable(const std::filesystem::path& certificateFile,
                                     const std::filesystem::path& keyFile) {
  const CertificatePtr certificate = ReadCertificate(certificateFile);
  const KeyPtr key = ReadKey(keyFile);
  // The null tests must come first, as the OpenSSL calls after them need both objects. An expiry
  // time that cannot be read compares as 0 and so counts as expired.
  const bool usable = certificate != nullptr && key != nullptr &&
                      X509_check_private_key(certificate.get(), key.get()) == 1 &&
                      X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
  // Failed reads and a mismatch leave entries in this thread's OpenSSL error queue, which later
  // TLS calls could take for their own.
  ERR_clear_error();
  return usable;
}

bool SelfSignedCertificate::CanVouchForAnyHost(const std::filesystem::path& certificateFile) {
  const CertificatePtr certificate = ReadCertificate(certificateFile);
  // X509_check_ca gives several non-zero values for different kinds of authority, so it is
  // compared with 0. The extension lookup gives a negative number when there is none.
  return certificate != nullptr && X509_check_ca(certificate.get()) != 0 &&
         X509_get_ext_by_NID(certificate.get(), NID_name_constraints, -1) < 0;
}

bool SelfSignedCertificate::Ensure(const std::filesystem::path& dataDir, std::string& error) {
  const std::filesystem::path certificateFile = dataDir / CONST_CertificateName;
  const std::filesystem::path keyFile = dataDir / CONST_KeyName;
  if (IsUsable(certificateFile, keyFile)) {
    if (!CanVouchForAnyHost(certificateFile)) return true;
    platform::Log::Warning("SelfSignedCertificate::Ensure() replacing " + certificateFile.string() +
                           ": a certificate authority without name constraints could vouch for any host");
  }
  return Make(certificateFile, keyFile, error);
}

}  // namespace zantho

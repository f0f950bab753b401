#include "server/SelfSignedCertificate.h"

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantho {

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using ExtPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION, X509_EXTENSION_free>>;

std::string OpenSslError(const std::string& what) {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return what;
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return what + ": " + text;
}

bool AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  ExtPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  return extension != nullptr && X509_add_ext(certificate, extension.get(), -1) == 1;
}

// Opens a new file with exactly `mode` (an old file of that name is replaced).
FILE* CreateWithMode(const std::filesystem::path& file, mode_t mode) {
  ::unlink(file.c_str());
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return nullptr;
  ::fchmod(fd, mode);  // not narrowed by the umask
  FILE* stream = ::fdopen(fd, "w");
  if (stream == nullptr) ::close(fd);
  return stream;
}

CertPtr MakeCertificate(EVP_PKEY* key, std::string& error) {
  CertPtr certificate(X509_new());
  if (certificate == nullptr) return nullptr;
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  serial[0] &= 0x7f;  // a positive serial number
  std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>> number(BN_bin2bn(serial, sizeof serial, nullptr));
  X509_set_version(certificate.get(), 2);
  BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get()));
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()),
                  60L * 60 * 24 * SelfSignedCertificate::CONST_ValidDays);
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Zantho local server"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  const bool extended =
      AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
      AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE") &&
      AddExtension(certificate.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
      AddExtension(certificate.get(), NID_ext_key_usage, "serverAuth") &&
      AddExtension(certificate.get(), NID_subject_key_identifier, "hash");
  if (!extended || X509_sign(certificate.get(), key, EVP_sha256()) == 0) {
    error = OpenSslError("cannot sign the certificate");
    return nullptr;
  }
  return certificate;
}

}  // namespace

bool SelfSignedCertificate::Make(const std::filesystem::path& certificateFile,
                                 const std::filesystem::path& keyFile, std::string& error) {
  KeyPtr key(EVP_EC_gen("P-256"));
  if (key == nullptr) {
    error = OpenSslError("cannot make a key");
    return false;
  }
  CertPtr certificate = MakeCertificate(key.get(), error);
  if (certificate == nullptr) return false;

  // Written beside the final names first, so a crash never leaves a half-written pair.
  const std::filesystem::path keyTemp = keyFile.string() + ".new";
  const std::filesystem::path certificateTemp = certificateFile.string() + ".new";
  FILE* keyStream = CreateWithMode(keyTemp, 0600);
  if (keyStream == nullptr) {
    error = "cannot write " + keyTemp.string();
    return false;
  }
  const bool keyWritten =
      PEM_write_PrivateKey(keyStream, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  const bool keyClosed = std::fclose(keyStream) == 0;
  FILE* certificateStream = CreateWithMode(certificateTemp, 0644);
  if (!keyWritten || !keyClosed || certificateStream == nullptr) {
    if (certificateStream != nullptr) std::fclose(certificateStream);
    error = "cannot write the certificate files in " + certificateFile.parent_path().string();
    return false;
  }
  const bool certificateWritten = PEM_write_X509(certificateStream, certificate.get()) == 1;
  if (std::fclose(certificateStream) != 0 || !certificateWritten) {
    error = "cannot write " + certificateTemp.string();
    return false;
  }
  std::error_code renameError;
  std::filesystem::rename(keyTemp, keyFile, renameError);
  if (!renameError) std::filesystem::rename(certificateTemp, certificateFile, renameError);
  if (renameError) {
    error = "cannot put the certificate in place: " + renameError.message();
    return false;
  }
  return true;
}

bool SelfSignedCertificate::IsUsable(const std::filesystem::path& certificateFile,
                                     const std::filesystem::path& keyFile) {
  std::unique_ptr<FILE, int (*)(FILE*)> certificateStream(std::fopen(certificateFile.c_str(), "r"),
                                                          &std::fclose);
  std::unique_ptr<FILE, int (*)(FILE*)> keyStream(std::fopen(keyFile.c_str(), "r"), &std::fclose);
  if (certificateStream == nullptr || keyStream == nullptr) return false;
  CertPtr certificate(PEM_read_X509(certificateStream.get(), nullptr, nullptr, nullptr));
  KeyPtr key(PEM_read_PrivateKey(keyStream.get(), nullptr, nullptr, nullptr));
  const bool usable = certificate != nullptr && key != nullptr &&
                      X509_check_private_key(certificate.get(), key.get()) == 1 &&
                      X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
  ERR_clear_error();
  return usable;
}

bool SelfSignedCertificate::Ensure(const std::filesystem::path& dataDir, std::string& error) {
  const std::filesystem::path certificateFile = dataDir / CONST_CertificateName;
  const std::filesystem::path keyFile = dataDir / CONST_KeyName;
  if (IsUsable(certificateFile, keyFile)) return true;
  return Make(certificateFile, keyFile, error);
}

}  // namespace zantho

#include "platform/net/ExtraCaStore.h"

#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace platform {

bool AddExtraCaCertificates(X509_STORE* store, const std::filesystem::path& pemFile) {
  std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "r"), &BIO_free);
  if (file == nullptr) {
    ERR_clear_error();
    return false;
  }
  int added = 0;
  while (X509* certificate = PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr)) {
    // A certificate the store holds already fails to be added; it is trusted all the same.
    X509_STORE_add_cert(store, certificate);
    X509_free(certificate);
    ++added;
  }
  // The loop ends on the file's end, which OpenSSL reports as an error to clear.
  ERR_clear_error();
  return added > 0;
}

}  // namespace platform

#pragma once
// Making X.509 certificates with OpenSSL: the server's own TLS identity, and in tests the
// certificates that try a client's trust (one signed by another's key, an old kind).

#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>
#include <utility>
#include <vector>

namespace zantho {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertificatePtr = std::unique_ptr<X509, CertificateFree>;

struct CertificateFields {
  std::string commonName;
  // Each as its NID and its value in OpenSSL's configuration syntax, in order, e.g.
  // {NID_basic_constraints, "critical,CA:FALSE"}.
  std::vector<std::pair<int, std::string>> extensions;
  int validDays = 3650;
};

// A new P-256 key; nullptr with the reason in `error`.
KeyPtr MakeKey(std::string& error);
// The certificate of `key` with these fields, signed by `issuerKey` under `issuer`'s name, or
// self-signed when `issuer` is null. nullptr with the reason in `error`.
CertificatePtr IssueCertificate(const CertificateFields& fields, EVP_PKEY* key, X509* issuer,
                                EVP_PKEY* issuerKey, std::string& error);

// PEM files; nothing when the file cannot be read as one.
CertificatePtr ReadCertificate(const std::filesystem::path& file);
KeyPtr ReadKey(const std::filesystem::path& file);

}  // namespace zantho

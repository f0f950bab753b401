/*
 * Makes P-256 keys, issues X.509 certificates that are self-signed or signed by an issuer, and
 * reads both back from PEM files. IssueCertificate fills in the fields, adds the extensions and
 * signs last. Failures come back as null pointers, and OpenSslError turns OpenSSL's error queue
 * into text.
 */
#include "server/Certificate.h"

#include <cstdio>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

namespace zantho {

namespace {

std::string OpenSslError(const std::string& what) {
  const unsigned long code = ERR_get_error();
  // Reports the oldest queued error and drops the rest, so that they cannot turn up in a later
  // message.
  ERR_clear_error();
  if (code == 0) return what;
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return what + ": " + text;
}

bool AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // Extensions such as key identifiers are worked out from the issuer and subject certificates, so
  // both go into the context.
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
      X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()), &X509_EXTENSION_free);
  // X509_add_ext stores a copy, so the local extension is still freed here.
  return extension != nullptr && X509_add_ext(certificate, extension.get(), -1) == 1;
}

std::unique_ptr<FILE, int (*)(FILE*)> Open(const std::filesystem::path& file) {
  return {std::fopen(file.c_str(), "r"), &std::fclose};
}

}  // namespace

KeyPtr MakeKey(std::string& error) {
  KeyPtr key(EVP_EC_gen("P-256"));
  if (key == nullptr) error = OpenSslError("cannot make a key");
  return key;
}

CertificatePtr IssueCertificate(const CertificateFields& fields, EVP_PKEY* key, X509* issuer,
                                EVP_PKEY* issuerKey, std::string& error) {
  CertificatePtr certificate(X509_new());
  if (certificate == nullptr) return nullptr;
  unsigned char serial[16];
  RAND_bytes(serial, sizeof serial);
  serial[0] &= 0x7f;  // a positive serial number
  std::unique_ptr<BIGNUM, decltype(&BN_free)> number(BN_bin2bn(serial, sizeof serial, nullptr), &BN_free);
  // The field counts from zero: 2 means version 3, which extensions require.
  X509_set_version(certificate.get(), 2);
  BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get()));
  // Starting an hour back lets a peer whose clock is slightly slow accept the certificate.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  // Counted from now in seconds: 365 days is 31,536,000.
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * fields.validDays);
  // Must precede the extensions, since a subject key identifier is derived from this key.
  X509_set_pubkey(certificate.get(), key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Zantho local server"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(fields.commonName.c_str()), -1, -1, 0);
  // Without an issuer the certificate is its own signer, and `issuerKey` is not used.
  X509* signer = issuer != nullptr ? issuer : certificate.get();
  // Copies the name as it stands, so the subject must be complete first, or a self-signed
  // certificate would carry an unfinished issuer name.
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
  for (const auto& [nid, value] : fields.extensions) {
    if (!AddExtension(certificate.get(), signer, nid, value)) {
      error = OpenSslError("cannot add the extension " + value);
      return nullptr;
    }
  }
  // The signature covers the fields above, so any change after this point would invalidate it.
  // X509_sign returns the signature size, and 0 on failure.
  if (X509_sign(certificate.get(), issuer != nullptr ? issuerKey : key, EVP_sha256()) == 0) {
    error = OpenSslError("cannot sign the certificate");
    return nullptr;
  }
  return certificate;
}

// An unopenable file and unreadable PEM both give null. The error queue is cleared so this failure
// does not show up in a later OpenSslError.
CertificatePtr ReadCertificate(const std::filesystem::path& file) {
  const auto stream = Open(file);
  CertificatePtr certificate(stream ? PEM_read_X509(stream.get(), nullptr, nullptr, nullptr) : nullptr);
  ERR_clear_error();
  return certificate;
}

KeyPtr ReadKey(const std::filesystem::path& file) {
  const auto stream = Open(file);
  KeyPtr key(stream ? PEM_read_PrivateKey(stream.get(), nullptr, nullptr, nullptr) : nullptr);
  ERR_clear_error();
  return key;
}

}  // namespace zantho

#pragma once
// Adds the certificates of a PEM file to a trust store, beside the ones it holds already.

#include <filesystem>

typedef struct x509_store_st X509_STORE;

namespace platform {

// False when the file cannot be read or holds no certificate.
bool AddExtraCaCertificates(X509_STORE* store, const std::filesystem::path& pemFile);

}  // namespace platform

#pragma once
// Adds the certificates of a PEM file to a TLS context's trust store, beside the ones the
// platform trusts already.

#include <filesystem>

namespace platform {

// `sslContext` is an OpenSSL SSL_CTX. False when the file cannot be read or holds no
// certificate; the context is then left as it was.
bool AddExtraCaCertificates(void* sslContext, const std::filesystem::path& pemFile);

}  // namespace platform

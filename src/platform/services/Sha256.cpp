/*
 * Computes SHA-256 through OpenSSL, in pieces with Sha256Stream or in one call with Sha256Hex.
 * Bytes given to Update gather in the context until HexDigest closes the sum and starts a new one,
 * so one stream can serve several inputs in turn.
 */
#include "platform/services/Sha256.h"

#include <array>
#include <openssl/evp.h>

namespace platform {

struct Sha256Stream::Context {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Sha256Stream::Sha256Stream() : m_Context(std::make_unique<Context>()) { Restart(); }
Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::Restart() { EVP_DigestInit_ex(m_Context->digest.get(), EVP_sha256(), nullptr); }

void Sha256Stream::Update(std::string_view bytes) {
  EVP_DigestUpdate(m_Context->digest.get(), bytes.data(), bytes.size());
}

std::string Sha256Stream::HexDigest() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  const bool done = EVP_DigestFinal_ex(m_Context->digest.get(), digest.data(), &length) == 1;
  // A finished context takes no more data until it is initialised again, so this happens even when
  // finishing failed.
  Restart();
  if (!done) return {};
  static constexpr char CONST_Hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0xaf becomes "af", and the 32 bytes become 64 characters.
    text.push_back(CONST_Hex[digest[i] >> 4]);
    text.push_back(CONST_Hex[digest[i] & 0x0f]);
  }
  return text;
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256Stream stream;
  stream.Update(bytes);
  return stream.HexDigest();
}

// Accepts just the form HexDigest writes; uppercase digits are refused.
bool IsSha256Hex(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace platform

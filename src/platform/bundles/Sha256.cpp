/*
 * Hashes bytes through OpenSSL and spells the digest in the one form that IsSha256Hex accepts.
 */
#include "platform/bundles/Sha256.h"

#include <array>
#include <openssl/evp.h>

namespace platform {

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // A failed digest gives an empty string, which IsSha256Hex rejects, so a manifest entry carrying
  // it is refused.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char CONST_Hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half comes first: byte 0xaf becomes "af".
    text.push_back(CONST_Hex[digest[i] >> 4]);
    text.push_back(CONST_Hex[digest[i] & 0x0f]);
  }
  return text;
}

bool IsSha256Hex(std::string_view text) {
  if (text.size() != 64) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace platform

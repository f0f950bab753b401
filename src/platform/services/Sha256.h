#pragma once
// SHA-256 content hashes (of bundles, downloads and cached files).

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A hash reckoned piece by piece, as bytes arrive or are read, so nothing need be held whole
// to be hashed.
class Sha256Stream {
 public:
  Sha256Stream();
  ~Sha256Stream();
  Sha256Stream(const Sha256Stream&) = delete;
  Sha256Stream& operator=(const Sha256Stream&) = delete;

  void Update(std::string_view bytes);
  // The hash of everything given since the start (or the last Restart), as 64 lower-case hex
  // digits; the stream then starts over.
  std::string HexDigest();
  void Restart();

 private:
  struct Context;
  std::unique_ptr<Context> m_Context;
};

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);
// True for exactly 64 lower-case hex digits.
bool IsSha256Hex(std::string_view text);

}  // namespace platform

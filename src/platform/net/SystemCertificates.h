#pragma once
// The system's trusted certificates, parsed once on a thread of their own. Reading the
// bundle (some 140 certificates) takes about 25 ms, which would otherwise hold the frame
// in which the first connection shakes hands; and it is parsed once per run, not once per
// connection. A run that sends no request never parses it.

#include <filesystem>
#include <vector>

typedef struct x509_st X509;

namespace platform {

class SystemCertificates {
 public:
  // Starts parsing the PEM bundle unless a parse was started before.
  static void BeginParsing(const std::filesystem::path& bundle);
  static bool Begun();
  // The certificates read (none when the bundle could not be read); waits for the parse
  // when it is still running. Call only after BeginParsing.
  static const std::vector<X509*>& Get();
};

}  // namespace platform

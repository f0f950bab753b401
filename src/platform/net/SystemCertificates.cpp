#include "platform/net/SystemCertificates.h"

#include <future>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace platform {
namespace {

struct Parsed {
  std::vector<X509*> certificates;
  Parsed() = default;
  Parsed(const Parsed&) = delete;
  Parsed& operator=(const Parsed&) = delete;
  ~Parsed() {
    for (X509* certificate : certificates) X509_free(certificate);
  }
};

std::unique_ptr<Parsed> Parse(const std::filesystem::path& bundle) {
  auto parsed = std::make_unique<Parsed>();
  std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(bundle.c_str(), "r"), &BIO_free);
  if (file != nullptr) {
    while (X509* certificate = PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr))
      parsed->certificates.push_back(certificate);
  }
  // The loop ends on the file's end, which OpenSSL reports as an error to clear.
  ERR_clear_error();
  return parsed;
}

struct State {
  std::future<std::unique_ptr<Parsed>> parsing;
  std::unique_ptr<Parsed> parsed;
};

// Kept to the very end of the process (never destroyed): OpenSSL's clean-up at exit, which
// may come after every static's end, first calls the release below.
State& S() {
  static State* state = new State();
  return *state;
}

// Called by OpenSSL's clean-up before it takes anything down: waits for a parse still
// under way and lets the certificates go while OpenSSL is still there.
void ReleaseBeforeOpenSslCleanup() {
  State& state = S();
  if (state.parsing.valid()) state.parsing.wait();
  state.parsing = {};
  state.parsed.reset();
}

}  // namespace

void SystemCertificates::BeginParsing(const std::filesystem::path& bundle) {
  if (Begun()) return;
  OPENSSL_atexit(ReleaseBeforeOpenSslCleanup);
  S().parsing = std::async(std::launch::async, Parse, bundle);
}

bool SystemCertificates::Begun() { return S().parsing.valid() || S().parsed != nullptr; }

const std::vector<X509*>& SystemCertificates::Get() {
  State& state = S();
  if (state.parsed == nullptr)
    state.parsed = state.parsing.valid() ? state.parsing.get() : std::make_unique<Parsed>();
  return state.parsed->certificates;
}

}  // namespace platform

/*
 * Loads libcurl at run time and fills a table of function pointers from it. The first Get opens
 * the library, binds the symbols and runs curl's global initialisation; only when all three
 * succeed is the shared state marked ready. Either outcome is kept, so after a failure later calls
 * return null without another attempt or log line.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/services/Log.h"

#include <dlfcn.h>
#include <string>

namespace platform {
namespace {

// The name of the library's ABI, as every system that ships libcurl 7 or 8 installs it.
constexpr const char* CONST_LibraryName = "libcurl.so.4";

// Never closed: the client's last handles are let go while the process ends.
struct Opened {
  void* handle = nullptr;
  CurlLibrary library{};
  // Stays false after a failed step, even if handle or part of library is already filled.
  bool ready = false;
  bool tried = false;
};

Opened& State() {
  static Opened opened;
  return opened;
}

template <class F>
bool Bind(void* handle, const char* name, F& out) {
  // F is deduced from the table's member, so the header's declaration alone sets the signature;
  // dlsym cannot check it.
  out = reinterpret_cast<F>(dlsym(handle, name));
  if (out != nullptr) return true;
  Log::Error(std::string("HttpClient: ") + CONST_LibraryName + " has no " + name);
  return false;
}

// Stops at the first missing name, so one failure logs one line and leaves the later pointers
// null.
bool BindAll(void* handle, CurlLibrary& c) {
  return Bind(handle, "curl_global_init", c.global_init) &&
         Bind(handle, "curl_global_cleanup", c.global_cleanup) &&
         Bind(handle, "curl_multi_init", c.multi_init) &&
         Bind(handle, "curl_multi_cleanup", c.multi_cleanup) &&
         Bind(handle, "curl_multi_add_handle", c.multi_add_handle) &&
         Bind(handle, "curl_multi_remove_handle", c.multi_remove_handle) &&
         Bind(handle, "curl_multi_perform", c.multi_perform) &&
         Bind(handle, "curl_multi_info_read", c.multi_info_read) &&
         Bind(handle, "curl_multi_poll", c.multi_poll) && Bind(handle, "curl_easy_init", c.easy_init) &&
         Bind(handle, "curl_easy_cleanup", c.easy_cleanup) &&
         Bind(handle, "curl_easy_setopt", c.easy_setopt) &&
         Bind(handle, "curl_easy_getinfo", c.easy_getinfo) &&
         Bind(handle, "curl_easy_strerror", c.easy_strerror) &&
         Bind(handle, "curl_slist_append", c.slist_append) &&
         Bind(handle, "curl_slist_free_all", c.slist_free_all);
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  Opened& opened = State();
  if (opened.tried) return opened.ready ? &opened.library : nullptr;
  opened.tried = true;
  // RTLD_NOW resolves undefined functions here, so an unusable library fails now and not in
  // mid-request.
  opened.handle = dlopen(CONST_LibraryName, RTLD_NOW | RTLD_LOCAL);
  if (opened.handle == nullptr) {
    // Read once into a variable, since dlerror clears its message when called.
    const char* error = dlerror();
    Log::Error(std::string("HttpClient: cannot open ") + CONST_LibraryName + ": " +
               (error != nullptr ? error : "unknown error") + "; no request can be sent");
    return nullptr;
  }
  if (!BindAll(opened.handle, opened.library)) return nullptr;
  if (opened.library.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::Error("HttpClient: curl_global_init failed; no request can be sent");
    return nullptr;
  }
  opened.ready = true;
  return &opened.library;
}

bool CurlLibrary::IsOpen() { return State().ready; }

}  // namespace platform

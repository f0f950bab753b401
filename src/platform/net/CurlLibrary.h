#pragma once
// libcurl, opened the first time a request is sent rather than linked: a run that sends
// none (offline, or a tool) loads neither it nor the TLS, name and directory libraries it
// pulls in, which took most of a start-up's loading. The functions the client uses are
// looked up once; nothing else of curl is called.

#include <curl/curl.h>

namespace platform {

struct CurlLibrary {
  CURLcode (*global_init)(long flags);
  void (*global_cleanup)();
  CURLM* (*multi_init)();
  CURLMcode (*multi_cleanup)(CURLM* multi);
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy);
  CURLMcode (*multi_perform)(CURLM* multi, int* running);
  CURLMsg* (*multi_info_read)(CURLM* multi, int* queued);
  CURLMcode (*multi_poll)(CURLM* multi, struct curl_waitfd* fds, unsigned int count, int timeoutMs,
                          int* ready);
  CURL* (*easy_init)();
  void (*easy_cleanup)(CURL* easy);
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easy_strerror)(CURLcode code);
  curl_slist* (*slist_append)(curl_slist* list, const char* text);
  void (*slist_free_all)(curl_slist* list);

  // The library, opened and initialised on the first call; null (logged once) when it
  // cannot be opened or lacks a function.
  static const CurlLibrary* Get();
  // Whether it has been opened (a run that sent nothing has not).
  static bool IsOpen();
};

}  // namespace platform

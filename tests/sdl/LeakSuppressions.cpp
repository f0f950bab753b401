// LeakSanitizer reads its options from this function before the program starts: the
// test program points it at lsan-sdl.supp, the leaks SDL and the libraries it loads
// keep until exit. An LSAN_OPTIONS given in the environment still applies on top.

extern "C" const char* __lsan_default_options() { return "suppressions=" ZANTHO_LSAN_SUPPRESSIONS; }

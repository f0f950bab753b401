// LeakSanitizer reads its options from this function before the program starts: window
// test programs point it at tests/sdl/lsan-sdl.supp, the leaks SDL and the libraries it
// loads keep until exit. An LSAN_OPTIONS given in the environment still applies on top.
// The helpers are an object library, so every window test program has this function.

extern "C" const char* __lsan_default_options() { return "suppressions=" ZANTHO_LSAN_SUPPRESSIONS; }

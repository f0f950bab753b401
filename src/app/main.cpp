// Placeholder entry point; the engine layer replaces it with the real game loop.
#include <cstdio>

int main() {
  std::puts("zantho: the game loop is not built yet");
  return 0;
}

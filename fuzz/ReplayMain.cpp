// Runs a fuzz entry on saved inputs, without libFuzzer: each argument is a file or a folder
// of files (read in name order). A fault aborts the program, as it would the fuzzer; slow
// inputs are named so a hang found by the fuzzer shows up here too.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr double CONST_SlowSeconds = 1.0;

std::vector<std::filesystem::path> InputFiles(const std::filesystem::path& argument) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(argument)) {
    files.push_back(argument);
    return files;
  }
  for (const auto& entry : std::filesystem::directory_iterator(argument)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool Replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return false;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto start = std::chrono::steady_clock::now();
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (took.count() > CONST_SlowSeconds)
    std::fprintf(stderr, "slow input (%.2f s): %s\n", took.count(), file.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
    return 2;
  }
  size_t replayed = 0;
  bool allRead = true;
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    if (!std::filesystem::exists(argv[i], error)) {
      std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
      allRead = false;
      continue;
    }
    for (const auto& file : InputFiles(argv[i])) {
      allRead = Replay(file) && allRead;
      ++replayed;
    }
  }
  std::printf("replayed %zu inputs\n", replayed);
  return allRead && replayed > 0 ? 0 : 1;
}

#pragma once
// Runs the game binary as a player's shell would and keeps what it printed.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zantho::test {

struct GameRun {
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error (the log, and the script's failures)
};

inline GameRun RunGame(const std::string& arguments) {
  const std::filesystem::path errorsFile =
      std::filesystem::temp_directory_path() / ("zantho-stderr-" + std::to_string(::getpid()));
  const std::string command = std::string(ZANTHO_BINARY) + " " + arguments + " 2>" + errorsFile.string();
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errorsFile);
  std::ostringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  std::filesystem::remove(errorsFile);
  return run;
}

inline int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace zantho::test

// `zantho --screenshot FILE --frames N` writes what is on screen after N frames and exits;
// with no display it draws offscreen for the picture.

#include "ScreenFixture.h"

#include <SDL_image.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zantho::test {
namespace {

// Each test builds a shell command for the game binary, lets RunCommand run it to its end, then
// judges the exit status and the picture file it left. Both commands take the display variables
// out of the environment, so the game has to draw without a window even on a desktop. The folder
// is named after the process id to keep simultaneous runs apart, and goes only when a test reaches
// its last line: a failed ASSERT leaves it behind.
struct CommandRun {
  int status = -1;
  std::string output;
};

// Reading to the end of the output before pclose keeps the command from blocking on a full pipe.
// The pipe carries standard output only, so callers add 2>&1 to get the error stream too. A status
// of -1 means the pipe did not open or the shell did not exit normally; real exit codes are 0 to
// 255.
CommandRun RunCommand(const std::string& command) {
  CommandRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ScreenshotBinaryTest, WithoutADisplayTheScreenshotIsDrawnOffscreen) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zantho-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path shot = dir / "shot.png";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                              std::string(ZANTHO_BINARY) + " --scene Title --offline --data-dir " +
                              dir.string() + " --frames 30 --screenshot " + shot.string() + " 2>&1";
  const CommandRun run = RunCommand(command);
  const std::string& output = run.output;
  EXPECT_EQ(run.status, 0) << output;
  EXPECT_NE(output.find("drawing offscreen for the screenshot"), std::string::npos) << output;
  EXPECT_NE(output.find("screenshot: " + shot.string()), std::string::npos) << output;

  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The conversion makes a new surface, so the loaded one can be freed before the picture is read.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  const platform::test::Screenshot picture(argb);
  ASSERT_TRUE(picture.Valid());
  EXPECT_EQ(picture.Width(), 1280);
  EXPECT_EQ(picture.Height(), 720);
  EXPECT_TRUE(platform::test::Near(picture.At(620, 540), {0x6A, 0xC0, 0x6F}));  // the title's start button
  EXPECT_GT(picture.DistinctColours(), 8);
  std::filesystem::remove_all(dir);
}

TEST(ScreenshotBinaryTest, AScriptsScreenshotIsTheDrawnFrameAfterItsTaps) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zantho-script-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path shot = dir / "confirm.png";
  const std::filesystem::path script = dir / "play.script";
  {
    std::FILE* out = std::fopen(script.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fprintf(out, "wait-scene Title\npress DeleteDataButton\nwait 0.5\nscreenshot %s\n", shot.c_str());
    // Closing flushes the buffered lines, so the script is complete on disk before the game starts
    // reading it.
    std::fclose(out);
  }
  // No --screenshot or --frames here: the script's own last line names the picture file.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                              std::string(ZANTHO_BINARY) + " --offline --data-dir " + dir.string() +
                              " --script " + script.string() + " 2>&1";
  const CommandRun run = RunCommand(command);
  const std::string& output = run.output;
  EXPECT_EQ(run.status, 0) << output;

  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError() << "\n" << output;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  const platform::test::Screenshot picture(argb);
  ASSERT_TRUE(picture.Valid());
  EXPECT_EQ(picture.Width(), 1280);
  EXPECT_GT(picture.DistinctColours(), 8) << "the title was not drawn";
  // The face of the confirmation panel the tap brought up, between its question and its buttons.
  EXPECT_TRUE(platform::test::Near(picture.At(400, 400), {0xFF, 0xF7, 0xE8}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zantho::test

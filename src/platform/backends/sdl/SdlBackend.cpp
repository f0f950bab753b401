/*
 * Runs the game in an SDL window, or offscreen into a surface, from opening to teardown. Open and
 * OpenOffscreen each make a renderer and hand over to Finish, which connects fonts, painter, sound
 * and screenshots; Close undoes that and is also the way out of failed opens. Run paces the loop
 * and calls Frame, which passes input to the game, steps it, then snapshots and paints the scene.
 * That snapshot stays in m_Scene, so the next frame's clicks are matched against what was last
 * drawn.
 */
#include "platform/backends/sdl/SdlBackend.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextLayout.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The longest frame the game is told about: after a stall it slows down instead of jumping.
constexpr double CONST_LongestFrame = 0.25;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Keys without a match give nullopt and are not queued as game input; PumpEvents still looks at
// the raw scancode for text fields.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Return;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

// The last character of a UTF-8 text taken off (backspace in a text field).
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes look like 10xxxxxx, so popping goes on until a byte that starts a
    // character is gone: for the bytes C3 A9, A9 is dropped and the loop continues, then C3 ends
    // it.
    if ((byte & 0xC0) != 0x80) break;
  }
  return text;
}

// Labels made before the real font was in place are laid out again with it.
void RelayoutLabels() {
  std::vector<Label*> labels;
  for (const auto& scene : SceneManager::OpenScenes()) {
    for (const GameObject* root : scene->RootObjects()) {
      for (Label* label : root->GetComponentsInChildren<Label>(true)) labels.push_back(label);
    }
  }
  for (const GameObject* root : SceneManager::KeptScene().RootObjects()) {
    for (Label* label : root->GetComponentsInChildren<Label>(true)) labels.push_back(label);
  }
  for (Label* label : labels) label->MarkChanged();
}

// A rate of zero or less means none was set; 60 then stands in, which also keeps the divisions in
// Run valid.
int TargetRate() { return GameClock::TargetFrameRate() > 0 ? GameClock::TargetFrameRate() : 60; }

}  // namespace

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const SdlOptions& options) {
  // Opening again starts from nothing; the old run's frame times are written here, while m_Options
  // still holds its file name.
  Close();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Warning(std::string("no display: ") + SDL_GetError());
    return false;
  }
  // Set before anything else can fail, so that Close shuts the video subsystem down even when no
  // window was made.
  m_VideoStarted = true;
  // Without a display SDL settles for a driver that shows nothing; that is no window,
  // unless it was asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    Log::Warning("no display (SDL found only its " + driver + " video driver)");
    Close();
    return false;
  }
  // SDL reads this hint when a texture is created, so it has to be set before any are; "1" asks
  // for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowWidth, options.windowHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_Window == nullptr) {
    Log::Warning(std::string("no window: ") + SDL_GetError());
    Close();
    return false;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | vsync);
  // The software renderer is the fallback when no accelerated one can be made.
  if (m_Renderer == nullptr) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE | vsync);
  if (m_Renderer == nullptr) {
    Log::Warning(std::string("no renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m_Renderer, &info) == 0) Log::Info(std::string("window renderer: ") + info.name);
  return Finish(options);
}

bool SdlBackend::OpenOffscreen(const SdlOptions& options) {
  Close();
  // The surface is the renderer's drawing memory, so it has to outlive it; Close frees it after
  // the renderer. The video subsystem is not started on this path, and m_VideoStarted stays false.
  m_Surface = SDL_CreateRGBSurfaceWithFormat(0, SdlOptions::CONST_ReferenceWidth,
                                             SdlOptions::CONST_ReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  m_Renderer = m_Surface != nullptr ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
  if (m_Renderer == nullptr) {
    Log::Error(std::string("no offscreen renderer: ") + SDL_GetError());
    Close();
    return false;
  }
  return Finish(options);
}

bool SdlBackend::Finish(const SdlOptions& options) {
  m_Options = options;
  // From here on drawing uses 1280x720 units whatever the window's size, and SDL converts mouse
  // positions to the same units: in a 2560x1440 window a click at pixel (1280, 720) arrives as
  // (640, 360).
  SDL_RenderSetLogicalSize(m_Renderer, SdlOptions::CONST_ReferenceWidth, SdlOptions::CONST_ReferenceHeight);
  Screen::SetSize(SdlOptions::CONST_ReferenceWidth, SdlOptions::CONST_ReferenceHeight);
  if (!m_Fonts.Open()) Log::Warning("labels are not drawn: no font");
  // Labels measure with the font they are printed in, one interface unit per pixel.
  SetTextMeasurer({[this](std::string_view line, int fontSize) {
                     return static_cast<float>(m_Fonts.LineWidth(line, fontSize));
                   },
                   [this](int fontSize) { return static_cast<float>(m_Fonts.LineHeight(fontSize)); }});
  // Has to follow SetTextMeasurer, or the labels would be laid out with the old measures again.
  RelayoutLabels();
  m_Painter = std::make_unique<ScenePainter>(m_Renderer, m_Fonts);
  if (options.sound) m_Mixer.Open();
  if (m_Window != nullptr) {
    SdlDevice::Install();
    SDL_StartTextInput();
  }
  // Written after the frame asked in has been drawn (the screen is not kept between frames).
  Device::SetScreenshotHandler([this](const std::string& file) {
    m_PendingScreenshots.push_back(file);
    return true;
  });
  m_FrameTimes.clear();
  return true;
}

void SdlBackend::Close() {
  // Nothing is open, so a second call, or the destructor after an explicit Close, does no work and
  // writes no file.
  if (m_Renderer == nullptr && m_Window == nullptr && !m_VideoStarted && m_Surface == nullptr) return;
  if (!m_Options.frameTimesFile.empty()) WriteFrameTimes();
  // The handler and the text measurer both capture this backend, so they are replaced before it
  // can go away.
  Device::SetScreenshotHandler(nullptr);
  m_PendingScreenshots.clear();
  m_Scene = {};
  // The painter was built on the renderer and has to be gone before the renderer is destroyed.
  // Fonts and mixer are not touched here; they last as long as the backend.
  m_Painter.reset();
  SetTextMeasurer(FixedTextMeasurer());
  RelayoutLabels();
  if (m_Window != nullptr) SdlDevice::Uninstall();
  // Renderer first, then the window or surface it draws to, and the video subsystem last.
  if (m_Renderer != nullptr) SDL_DestroyRenderer(m_Renderer);
  if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
  if (m_Surface != nullptr) SDL_FreeSurface(m_Surface);
  m_Renderer = nullptr;
  m_Window = nullptr;
  m_Surface = nullptr;
  if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  m_VideoStarted = false;
}

void SdlBackend::PumpEvents() {
  // Offscreen runs take no input.
  if (m_Window == nullptr) return;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        Device::Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          m_Pointer.Down(m_Scene, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          m_Pointer.Up(m_Scene, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        m_Pointer.Move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        // Held keys send repeats; the game gets one press and one release. The text field below
        // does take repeated backspaces, so holding the key keeps deleting, but a held return
        // submits once.
        if (event.key.repeat == 0) {
          if (auto key = KeyOf(event.key.keysym.scancode)) Input::QueueKey(*key, down);
        }
        InputField* field = InputField::Selected();
        if (down && field != nullptr) {
          if (event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)
            field->SetValue(WithoutLastCharacter(field->Value()));
          if (event.key.keysym.scancode == SDL_SCANCODE_RETURN && event.key.repeat == 0) field->Submit();
        }
        break;
      }
      case SDL_TEXTINPUT:
        // Typed characters arrive here as UTF-8 text, apart from the key events, so layouts and
        // composed characters work without a key table.
        if (InputField* field = InputField::Selected()) field->Append(event.text.text);
        break;
      default:
        break;
    }
  }
}

void SdlBackend::Frame(double seconds) {
  // Events come before the step so that the game reacts to them in the same frame. The painter is
  // used without a check, so the backend must be open.
  PumpEvents();
  FrameLoop::Step(seconds);
  m_Mixer.Update();
  // A frame that is kept as a picture is drawn whole, however its scenery moves.
  if (SceneryLayer* scenery = m_Painter->Scenery())
    scenery->SetFullDetail(m_ScreenshotAfterFrame || !m_PendingScreenshots.empty());
  // Taken after the step, so it shows the state the step left behind.
  m_Scene = SceneSnapshot::Take();
  m_Painter->Draw(m_Scene);
  // Screenshots asked for during the step are saved from this very frame, before Run presents it;
  // after presenting, the back buffer's content is no longer certain.
  for (const std::string& file : m_PendingScreenshots) SaveScreenshot(file);
  m_PendingScreenshots.clear();
}

std::int64_t SdlBackend::Run(std::int64_t frames) {
  if (!IsOpen()) return 0;
  std::int64_t stepped = 0;
  auto deadline = Clock::now();
  auto lastStart = Clock::now();
  while ((frames < 0 || stepped < frames) && !Device::QuitRequested() && !HeadlessBackend::StopRequested()) {
    const auto start = Clock::now();
    const double measured = std::chrono::duration<double>(start - lastStart).count();
    // The first frame has no predecessor to measure from and gets one target period, 1/60 s at 60
    // frames per second. Later ones are capped: a stall of 2 s is reported as 0.25 s.
    double seconds = stepped == 0 ? 1.0 / TargetRate() : std::min(measured, CONST_LongestFrame);
    if (m_Options.fixedStep > 0.0) seconds = m_Options.fixedStep;
    // Known before drawing, so that Frame can ask for full-detail scenery. With frames = 10 it
    // turns true when stepped is 9.
    m_ScreenshotAfterFrame = frames >= 0 && stepped + 1 >= frames && !m_Options.screenshotFile.empty();
    Frame(seconds);
    const auto drawn = Clock::now();
    // The first frame of a run has no interval and is left out, so 10 frames give 9 entries. Work
    // ends before the screenshot and the present, so waiting for vsync is not counted.
    if (stepped > 0) m_FrameTimes.push_back({Milliseconds(start - lastStart), Milliseconds(drawn - start)});
    lastStart = start;
    ++stepped;
    const bool last = frames >= 0 && stepped >= frames;
    if (last && !m_Options.screenshotFile.empty()) SaveScreenshot(m_Options.screenshotFile);
    if (m_Window != nullptr) SDL_RenderPresent(m_Renderer);
    // The deadline moves by whole periods instead of being set from the current time, so a
    // slightly late wake-up shortens the next wait and the average rate holds.
    deadline +=
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / TargetRate()));
    const auto now = Clock::now();
    // Lost time is not caught up: at 60 frames per second a 40 ms frame misses its 16.7 ms
    // deadline, the schedule restarts from now, and no burst of short frames follows.
    if (deadline < now) deadline = now;
    if (!last) std::this_thread::sleep_until(deadline);
  }
  return stepped;
}

SDL_Surface* SdlBackend::ReadScreen() const {
  if (m_Renderer == nullptr) return nullptr;
  int width = 0;
  int height = 0;
  // The output size is in real pixels, which differs from 1280x720 once the window is resized or
  // on a high-density display.
  if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  // Read the whole output, letterbox bars included: the viewport would cut them off.
  SDL_Rect viewport;
  SDL_RenderGetViewport(m_Renderer, &viewport);
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
  SDL_RenderSetLogicalSize(m_Renderer, 0, 0);
  SDL_RenderSetViewport(m_Renderer, nullptr);
  SDL_RenderSetScale(m_Renderer, 1.0f, 1.0f);
  const bool read = SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                         surface->pitch) == 0;
  // Setting the logical size again makes SDL work out the letterbox viewport and scale anew. It
  // happens before the result is checked, so a failed read leaves the renderer ready for the next
  // frame too.
  SDL_RenderSetLogicalSize(m_Renderer, SdlOptions::CONST_ReferenceWidth, SdlOptions::CONST_ReferenceHeight);
  if (!read) {
    Log::Warning(std::string("screen unreadable: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool SdlBackend::SaveScreenshot(const std::string& file) const {
  SDL_Surface* surface = ReadScreen();
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  // ReadScreen hands over ownership, so the surface is freed whether or not the PNG was written.
  SDL_FreeSurface(surface);
  if (saved) {
    Log::Info("screenshot: " + file);
  } else {
    Log::Error("screenshot not written: " + file + ": " + IMG_GetError());
  }
  return saved;
}

// Called from Close while m_FrameTimes still holds the run; Finish clears the list for the next
// one.
void SdlBackend::WriteFrameTimes() const {
  std::ofstream out(m_Options.frameTimesFile);
  if (!out) {
    Log::Error("frame times not written: " + m_Options.frameTimesFile);
    return;
  }
  out << "frame\tinterval_ms\twork_ms\n";
  for (std::size_t i = 0; i < m_FrameTimes.size(); ++i)
    out << i + 1 << '\t' << m_FrameTimes[i].intervalMs << '\t' << m_FrameTimes[i].workMs << '\n';
  Log::Info("frame times: " + m_Options.frameTimesFile);
}

std::int64_t PlayInWindow(const SdlOptions& options, std::int64_t frames) {
  SdlBackend backend;
  // Each way of running is tried in turn: window, then offscreen if pictures are wanted, then
  // headless. The backend is local, so its destructor closes everything and writes the frame times
  // on return.
  if (backend.Open(options)) return backend.Run(frames);
  if (!options.screenshotFile.empty() || options.offscreenWithoutDisplay) {
    Log::Info("drawing offscreen for the screenshot");
    if (backend.OpenOffscreen(options)) return backend.Run(frames);
  }
  Log::Info("no window: running headless");
  return HeadlessBackend::RunRealTime(frames);
}

}  // namespace platform

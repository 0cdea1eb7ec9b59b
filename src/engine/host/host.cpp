#include "engine/host/host.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <limits>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/engine.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"

namespace tg {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

std::string SystemLocale() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return "en";
  return locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                         : locale->language;
}

void OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Could not open the page: {}", SDL_GetError());
}

void KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace

void Host::Attach() {
  // Left to itself the allocator keeps the room of every large block that was ever freed.
  constexpr int kSmallestBlockToGiveBack = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kSmallestBlockToGiveBack);
  Device().locale = SystemLocale();
  Device().model = SDL_GetPlatform();
  Device().memoryMegabytes = SDL_GetSystemRAM();
  App::OnOpenUrl.Add(&OpenUrl);
  App::OnKeepScreenAwake.Add(&KeepScreenAwake);
  Audio::SetDevice(AudioDevice::Open());
}

std::string Host::DefaultDataFolder(const std::string& applicationName) {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fmt::format("{}/{}", data, applicationName);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/{}", home ? home : ".", applicationName);
}

glm::ivec2 Host::DefaultWindowSize() {
  constexpr int kFullHeight = 960;
  constexpr int kRoomForTitleBar = 60;
  SDL_Rect desktop{0, 0, 0, kFullHeight + kRoomForTitleBar};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::clamp(desktop.h - kRoomForTitleBar, kFullHeight / 2, kFullHeight);
  return {height * 9 / 16, height};
}

void Host::Run() {
  // The first frame readies only the shaders that it draws. The rest are readied a few at a time
  // behind it, and all before another scene can be entered, so that play never waits for one.
  constexpr double kCompilingPerFrame = 0.005;  // Seconds.
  // On a software rasteriser the first frame's programs, some six, are readied on this many
  // threads of their own. More did not help on eight cores, which the compiling shares with the
  // rasteriser's own threads.
  constexpr int kFirstFrameSideContexts = 6;
  bool areShadersCompiled = false;
  // The first frame is due at once, as if one had just been shown.
  const auto firstPeriod =
      std::chrono::duration_cast<Clock::duration>(Duration(1.0 / App::TargetFrameRate()));
  Clock::time_point frameTime = Clock::now() - firstPeriod;
  bool isFirstFrame = true;
  if (Renderer::IsSoftwareRasteriser()) {
    // Asked for before the first update, they are made while it runs, and start compiling the
    // first scene's programs as it becomes the active one. During the first frame's drawing a
    // first copy into the window readies the rasteriser's copying, which takes it some 50 ms; the
    // frame's own copy draws over it.
    Renderer::SetSideContexts(Window::OpenSideContexts(kFirstFrameSideContexts), [] {
      Renderer::Present(Window::PictureOrigin().x, Window::PictureOrigin().y);
    });
  }
  const auto closeSideContexts = [] {
    Renderer::SetSideContexts({});
    Window::CloseSideContexts();
  };
  while (!App::IsQuitting()) {
    // A frame that is on time counts as exactly one period, however late the sleep ends.
    const Duration period(1.0 / App::TargetFrameRate());
    const Clock::time_point due =
        std::max(frameTime + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
    std::this_thread::sleep_until(due);
    const double elapsed = Duration(due - std::exchange(frameTime, due)).count();

    Window::PollEvents();
    if (App::IsPaused()) {
      Time::Skip(elapsed);
      continue;
    }
    if (!isFirstFrame && !areShadersCompiled) {
      areShadersCompiled = Renderer::CompileSomeShaders(
          Scenes::IsLoading() ? std::numeric_limits<double>::infinity() : kCompilingPerFrame);
    }
    Engine::RunFrame(elapsed);
    Engine::Draw();
    Window::Present();
    if (std::exchange(isFirstFrame, false)) {
      LogInfo("The first frame is on screen.");
      closeSideContexts();
    }
  }
  if (isFirstFrame) closeSideContexts();
}

}  // namespace tg

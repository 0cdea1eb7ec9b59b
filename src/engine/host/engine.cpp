/*
 * Sets up the data folder, preferences, random stream and assets, then runs each frame in a fixed
 * order. Input, scene changes and physics come first, then the objects' frame callbacks and due
 * routines, then effects, and the late callbacks after those. Drawing is a separate call that
 * reads the state a frame left behind.
 */
#include "engine/host/engine.h"

#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/main_thread.h"
#include "engine/base/preferences.h"
#include "engine/base/random.h"
#include "engine/effects/effect.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/app.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace tg {
namespace {

void RunPhysicsSteps() {
  // The clock decides how many steps fit into a frame, possibly none; the interpolation runs
  // either way.
  while (Time::BeginPhysicsStep()) {
    Lifecycle::Run(Component::kPhysicsStep);
    Physics::Step();
    Time::EndPhysicsStep();
  }
  Physics::Interpolate();
}

}  // namespace

bool Engine::Start(const EngineOptions& options) {
  if (!MakeFolder(options.dataFolder)) {
    LogError("The data folder '{}' cannot be made; choose another with --data", options.dataFolder);
    return false;
  }
  Device().dataFolder = options.dataFolder;
  if (!options.language.empty()) Device().locale = options.language;
  // The file lies in the data folder, which therefore has to exist by now.
  Preferences::Open(options.dataFolder + "/preferences.txt");
  Random() = RandomStream(options.seed);
  return AssetBundle::Mount(options.assetFolder.empty() ? ProgramFolder() + "/streaming-assets"
                                                        : options.assetFolder);
}

void Engine::RunFrame(double realSeconds) {
  Time::BeginFrame(realSeconds);
  MainThread::RunPosted();
  Input::BeginFrame();
  Scenes::Advance();
  RunPhysicsSteps();

  Pointer::Dispatch();

  Lifecycle::Run(Component::kFrame);
  Routines::ResumeDue();

  Effect::AdvanceAll();

  Lifecycle::Run(Component::kLateFrame);
  Audio::Update(Time::RealDelta());
  Lifecycle::SweepDoomed();

  // Runs after the sweep, so that canvases are updated without the objects removed in this frame.
  Canvas::UpdateAll();
}

void Engine::Draw() {
  Renderer::DrawFrame();
  Renderer::Present(Window::PictureOrigin().x, Window::PictureOrigin().y);
}

void Engine::Stop() {
  // Announced while the objects still exist, so that they can respond.
  App::AnnounceQuit();
  Lifecycle::DestroyTopLevel(Lifecycle::Kept::Destroy);
  Routines::Shutdown();
  Audio::SetDevice(nullptr);
}

}  // namespace tg

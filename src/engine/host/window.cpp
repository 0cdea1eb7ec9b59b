/*
 * Owns the one SDL window and its OpenGL ES context, and turns SDL events into calls on Input and
 * App. The picture may be narrower than the window, so Measure keeps its size in the device
 * record, and pointer positions are converted to the picture's own pixels. Side contexts share the
 * main context's objects, so that other threads can do graphics work; a maker thread creates most
 * of them, and closing waits for it. Open comes before the rest, and Close also cleans up after an
 * Open that failed halfway.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <future>
#include <memory>
#include <thread>

#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/app.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// What an unloaded graphics driver still held would count as leaked.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

namespace tg {
namespace {

// Width over height. In a wider window the picture is centred, with room left at both sides.
constexpr float kWidestAspect = 3.f / 4;
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
// Touches are numbered from 1, so the mouse never shares a finger with them.
constexpr int kMouseFinger = 0;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
glm::ivec2 drawableSize;
// Hidden, each with a context that shares the window's objects, once it has been made.
struct SideContext {
  SDL_Window* hidden = nullptr;
  SDL_GLContext context = nullptr;
  std::promise<bool> made;
  std::shared_future<bool> isMade = made.get_future().share();
};
std::vector<std::unique_ptr<SideContext>> sideContexts;
// Makes all side contexts but the first.
std::thread sideContextMaker;

void Measure() {
  SDL_GL_GetDrawableSize(window, &drawableSize.x, &drawableSize.y);
  // In a drawable area of 1920 by 1080 the picture is 810 by 1080, and PictureOrigin is (555, 0).
  // The lower bound of 1 keeps later divisions by the size valid.
  const int widest = static_cast<int>(drawableSize.y * kWidestAspect);
  Device().screenSize = glm::max(glm::ivec2(std::min(drawableSize.x, widest), drawableSize.y), 1);
}

// From fractions of the window, counted from its top left.
Vector2 ToScreen(Vector2 fraction) {
  // SDL counts y downwards and the result counts it upwards, from the picture's lower left. In
  // that same window the middle, (0.5, 0.5), becomes (405, 540).
  return Vector2(fraction.x, 1 - fraction.y) * Vector2(drawableSize) -
         Vector2(Window::PictureOrigin());
}

Vector2 MouseToScreen(int x, int y) {
  glm::ivec2 size;
  // Mouse events use window units, which on a dense display are larger than pixels, so the
  // position goes through fractions of the window.
  SDL_GetWindowSize(window, &size.x, &size.y);
  return ToScreen(Vector2(x, y) / Vector2(size));
}

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_RETURN:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return std::nullopt;
  }
}

void Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Measure();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      App::SetPaused(false);
      return App::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Losing the focus alone does not pause the game; minimising does both.
      return App::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      App::SetFocused(false);
      return App::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return App::SetPaused(false);
  }
}

void Handle(const SDL_TouchFingerEvent& event) {
  // Keeps the low 16 bits of SDL's 64-bit id, which gives numbers from 1 to 65536.
  const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFF);
  const Vector2 position = ToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) Input::FingerDown(finger, position);
  if (event.type == SDL_FINGERMOTION) Input::FingerMove(finger, position);
  if (event.type == SDL_FINGERUP) Input::FingerUp(finger);
}

void Handle(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_RELEASED) return Input::FingerUp(kMouseFinger);
  Input::FingerDown(kMouseFinger, MouseToScreen(event.x, event.y));
}

void Handle(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = ToKey(event.keysym.sym);
  if (key) event.state == SDL_PRESSED ? Input::PressKey(*key) : Input::ReleaseKey(*key);
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:  // Also SIGINT and SIGTERM.
      return App::Quit();
    case SDL_APP_LOWMEMORY:
      return App::OnLowMemory.Raise();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return App::SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
      return Handle(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return Handle(event.button);
    case SDL_MOUSEMOTION:
      // Passed on whether or not a button is held.
      return Input::FingerMove(kMouseFinger, MouseToScreen(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return Handle(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Handle(event.key);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
  }
}

bool Fail(const char* what) {
  // Logged before closing, because the clean-up calls SDL again and could replace its error text.
  LogError("{}: {}", what, SDL_GetError());
  Window::Close();
  return false;
}

}  // namespace

bool Window::Open(const std::string& title, glm::ivec2 size, Kind kind) {
#ifdef __SANITIZE_ADDRESS__
  // The graphics driver never frees some of what it takes at its start.
  const __lsan::ScopedDisabler driverLeaks;
#endif
  if (kind == Kind::Offscreen) {
    // The override priority beats a driver chosen through the environment. Without SDL's signal
    // handlers, an interrupt does not arrive as a quit event here.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Otherwise SDL would also report each touch as a mouse press, and one tap would count as two
  // fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("There is no display");
  // These attributes shape the window's pixel format too, so they are set before it is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // Frames are drawn into a target of their own, with its own depth, and only copied here.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) return Fail("The game needs OpenGL ES 3.0, which is not available");
  SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  SDL_GL_SetSwapInterval(0);  // The host paces frames itself, alike on any display.
  Measure();
  return true;
}

// Returns one function per side context, meant for a thread of its own: true makes the context
// current there, false releases it. The list is empty if the window is not open, if side contexts
// exist already or if the first cannot be made. It is shorter than `count` if a hidden window
// fails.
std::vector<std::function<bool(bool)>> Window::OpenSideContexts(int count) {
  std::vector<std::function<bool(bool)>> makeCurrent;
  if (!context || !sideContexts.empty()) return makeCurrent;
  for (int i = 0; i < count; ++i) {
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!hidden) break;
    sideContexts.push_back(std::make_unique<SideContext>(SideContext{.hidden = hidden}));
  }
  // SDL shares a new context's objects with those of the context current on the thread that makes
  // it. The first is made here; each of the others, some 6 ms of the driver's work, is made on a
  // thread of its own from the one before, while this one goes on.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext first =
      sideContexts.empty() ? nullptr : SDL_GL_CreateContext(sideContexts[0]->hidden);
  // Creating a context also makes it current, so the main one has to be put back.
  SDL_GL_MakeCurrent(window, context);
  if (!first) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    CloseSideContexts();
    return makeCurrent;
  }
  sideContexts[0]->context = first;
  sideContextMaker = std::thread([] {
    size_t made = 0;  // the current one
    if (SDL_GL_MakeCurrent(sideContexts[0]->hidden, sideContexts[0]->context) == 0) {
      // A new context becomes current, and the one before it is free for its thread.
      for (; made + 1 < sideContexts.size(); ++made) {
        SideContext& next = *sideContexts[made + 1];
        next.context = SDL_GL_CreateContext(next.hidden);
        if (!next.context) break;
        sideContexts[made]->made.set_value(true);
      }
      // No thread follows to take over from the last context, so it is released here for its own
      // user.
      SDL_GL_MakeCurrent(sideContexts[made]->hidden, nullptr);
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Each promise must be kept exactly once, or a thread waiting for it would never go on. If the
    // third of four contexts fails, the first two report true and the last two false.
    sideContexts[made]->made.set_value(sideContexts[made]->context != nullptr);
    for (size_t i = made + 1; i < sideContexts.size(); ++i) sideContexts[i]->made.set_value(false);
    SDL_TLSCleanup();
  });
  for (const std::unique_ptr<SideContext>& side : sideContexts) {
    // Holds a reference into the side context, which stays put on the heap but dies in
    // CloseSideContexts; the function must not be called after that.
    makeCurrent.push_back([&side = *side](bool on) {
      // Blocks until the maker thread has finished with this context.
      if (!side.isMade.get()) return false;
      const bool isDone = SDL_GL_MakeCurrent(side.hidden, on ? side.context : nullptr) == 0;
      // What SDL keeps for the thread is freed by itself only on threads that SDL started.
      if (!on) SDL_TLSCleanup();
      return isDone;
    });
  }
  return makeCurrent;
}

void Window::CloseSideContexts() {
  // The maker walks the list and uses its windows, so it has to end before they go. Threads that
  // took a context must have released it by now.
  if (sideContextMaker.joinable()) sideContextMaker.join();
  for (const std::unique_ptr<SideContext>& side : std::exchange(sideContexts, {})) {
    if (side->context) SDL_GL_DeleteContext(side->context);
    SDL_DestroyWindow(side->hidden);
  }
  if (context) SDL_GL_MakeCurrent(window, context);
}

bool Window::IsOpen() { return context != nullptr; }

void Window::SetIcon(const Pixels& icon) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return;
  for (int row = 0; row < icon.height; ++row) {
    // The icon's rows are stored from the bottom up and SDL's from the top down. Each row is
    // copied separately because the surface may pad its rows.
    std::copy_n(&icon.bytes[(icon.height - 1 - row) * icon.width * 4], icon.width * 4,
                static_cast<uint8_t*>(surface->pixels) + row * surface->pitch);
  }
  SDL_SetWindowIcon(window, surface.get());
}

void Window::Close() {
  // Side contexts go first, then the main context, then the window that it draws to.
  CloseSideContexts();
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  Device().isKeyboardVisible = SDL_IsScreenKeyboardShown(window);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

glm::ivec2 Window::PictureOrigin() { return glm::max((drawableSize - Device().screenSize) / 2, 0); }

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  glm::ivec2 size;
  for (int i = 0; i < 2; ++i) {
    // Text that is no number becomes 0 and fails the range check: "720x1280" is accepted,
    // "100x1280" and "ax1280" are not.
    const double side = ParseNumber(sides[i]).value_or(0);
    if (side < kSmallestSide || side > kLargestSide) return std::nullopt;
    size[i] = static_cast<int>(side);
  }
  return size;
}

}  // namespace tg

// Draws the scene's cameras and then the overlay. Drawing only reads the game's state; every call
// but the two about requests needs the host's GL context.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/held.h"
#include "engine/render/texture.h"

namespace tg {

struct DrawCounts {
  int draws = 0;
  int triangles = 0;

  void operator+=(const DrawCounts& other) {
    draws += other.draws;
    triangles += other.triangles;
  }
};

class Renderer {
 public:
  // By quality, edges are smoothed only at level 1 and by a graphics processor. For a still
  // picture the software rasteriser can afford it too, and every picture in it is painted at once.
  enum class Edges { ByQuality, Smooth };

  // Whether the GL context is drawn by the processor, rather than by a graphics processor.
  static bool IsSoftwareRasteriser();

  // Compiles every shader of the content, so that none is compiled in play.
  static void CompileShaders();
  // Goes on compiling those that are neither compiled nor drawn yet, for about `seconds` beyond the
  // first; true once all are. A host may so draw its first frame before most are compiled.
  static bool CompileSomeShaders(double seconds);

  // Uploads the texture as the next frame is drawn, ahead of its first draw: for what a hidden part
  // of a scene will show, while a cover hides the scene.
  static void Prepare(Held<Texture> texture);

  // Runs on a thread of its own, and there makes current a GL context that shares the host's
  // objects (true) or lets it go (false); false if it cannot.
  using SideContext = std::function<bool(bool)>;
  // A software rasteriser compiles a program anew for each state that it is drawn in, at that first
  // draw, and a first frame would wait for them one after another. While the renderer has side
  // contexts, a scene that becomes the active one has the programs of its meshes and sky compiled
  // on them at once, while the host goes on; and each frame's programs are drawn on them first,
  // side by side. The driver keeps what they compile in its shader cache, from which the host's
  // context then reads. Meanwhile the host's thread runs `meanwhile`, once.
  static void SetSideContexts(std::vector<SideContext> sideContexts,
                              std::function<void()> meanwhile = {});

  // Off screen, at the screen's size.
  static DrawCounts DrawFrame(Edges edges = Edges::ByQuality);
  // Copies the last frame into the window, with its bottom left corner at that pixel.
  static void Present(int x, int y);
  // A rectangle of the frame as drawn so far, in red, green and blue.
  static Pixels ReadPixels(int x, int y, int width, int height);
  static Pixels ReadScreen();

  // Asks a host that draws only on demand to draw this frame.
  static void RequestFrame();
  static bool IsFrameRequested();
};

}  // namespace tg

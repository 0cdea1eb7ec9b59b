// Pictures drawn from 3D models, on a clear background.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace tg {

class Template;

struct PictureFraming {
  int size = 256;        // Pixels each way.
  float yaw = -14;       // Degrees; at 0 it is seen from -z, and at -90 from +x.
  float pitch = 8;       // Degrees above the horizon.
  float margin = 0.04f;  // Of the size, on every side.
  bool shadows = false;

  void Describe(Fields& fields);
};

std::vector<MeshDraw> DrawsOf(const Mesh& mesh);
// The meshes that are switched on in the template as authored.
std::vector<MeshDraw> DrawsOf(const Template& source);
// Needs the GL context.
Pixels PaintPicture(std::vector<MeshDraw> draws, const PictureFraming& framing);

// A texture asset that is painted once, when it is first drawn. It has a `mesh` or a `template`,
// and the fields of the framing.
class Picture : public Texture {
 public:
  void Describe(Fields& fields) override;

 private:
  std::vector<MeshDraw> Draws() const;

  // A named mesh or template is found when the picture is first painted: most pictures, such as
  // those of the fruit kinds that every profile reads, are never shown in a session, and a loaded
  // mesh stays in main memory.
  Node meshName;
  Node templateName;
  mutable const Mesh* mesh = nullptr;
  mutable const Template* source = nullptr;
  PictureFraming framing;
};

}  // namespace tg

// Components that build their object's mesh along a spline. The mesh outlives them.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/spline.h"

namespace tg {

class SplineUser : public Component {
 public:
  Ref<Spline> spline;  // Unless set, the one on this object or the nearest above it.
  float from = 0;      // The share of the spline that is used.
  float to = 1;
  Vector2 offset{0};     // In the cross-section.
  bool upright = false;  // Cross-sections stand vertically, as a fence does.

  // Builds the mesh and gives it to the object's MeshRenderer, if there is one.
  void Rebuild();
  // Gives the mesh to the object's MeshCollider, if there is one.
  void UpdateCollider();
  const Mesh* GetMesh() const { return mesh.get(); }

  void Describe(Fields& fields) override;
  // Does both, unless somebody has rebuilt it already.
  void OnStart() override;

 protected:
  // In the spline's space.
  virtual void Build(Mesh& target) const = 0;

  float Length() const { return spline->Length() * (to - from); }
  SplineSample SampleAt(float fraction) const { return spline->Evaluate(Lerp(from, to, fraction)); }

 private:
  std::shared_ptr<Mesh> mesh;
};

// Authored as [x, y], or [x, y, colour] where the strips from there on change colour.
struct SectionPoint {
  Vector2 position{0};
  std::optional<Color> color;
};

void ReadValue(Fields& fields, const Node& node, SectionPoint& point);

// Sweeps a cross-section along the spline. Texture coordinates are metres across and along.
class PathMeshGenerator : public SplineUser {
 public:
  // From left to right for a surface that faces up. Without one, a flat strip of `width`.
  std::vector<SectionPoint> section;
  float width = 1;
  int slices = 1;     // Strips between neighbouring points of the section.
  float step = 2;     // Metres between cross-sections.
  float crease = 40;  // Degrees; the section's sharper corners stay sharp.
  bool caps = false;  // Closes both ends of a convex section.

  void Describe(Fields& fields) override;

 private:
  void Build(Mesh& target) const override;
  std::vector<SectionPoint> SlicedSection() const;
};

// Lays copies of meshes end to end along the spline, their z along it.
class SplineMesh : public SplineUser {
 public:
  struct Channel {
    std::vector<Held<Mesh>> meshes;  // Taken in turn.
    int count = 0;                   // Unless set, as many as fit.
    float length = 0;                // Metres for each; unless set, the first mesh's own.
    Vector2 shift{0};
    Vector2 scale{1};
    bool bend = true;  // Otherwise each copy keeps its shape, in the middle of its stretch.

    void Describe(Fields& fields);
  };

  std::vector<Channel> channels{1};

  // `channels`, or the fields of a single one.
  void Describe(Fields& fields) override;

 private:
  void Build(Mesh& target) const override;
  Mesh Lay(const Mesh& source, const Channel& channel, float start, float end) const;
};

}  // namespace tg

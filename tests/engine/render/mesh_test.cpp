#include <cstring>

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using MeshTest = EngineTest;

bool SameBytes(const std::vector<StoredVertex>& a, const std::vector<StoredVertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
}

std::vector<uint32_t> IndicesOf(const Mesh& mesh) {
  std::vector<uint32_t> all;
  for (size_t i = 0; i < mesh.Indices().size(); ++i) all.push_back(mesh.Indices()[i]);
  return all;
}

TEST_F(MeshTest, AMeshUnwantedSinceASceneWasLeftIsReadAgainAsItWas) {
  const Mesh* cow = Assets::Find<Mesh>("Meadow Cow");
  ASSERT_TRUE(cow);
  const std::vector<StoredVertex> vertices = cow->Vertices();
  const std::vector<uint32_t> indices = IndicesOf(*cow);
  const std::shared_ptr<const void> first = cow->KeepGeometry();

  // Found again after the scene is left, it keeps what it has.
  Mesh::OnSceneLeft();
  ASSERT_EQ(Assets::Find<Mesh>("Meadow Cow"), cow);
  Mesh::LetGoOfUnwanted();
  EXPECT_EQ(cow->KeepGeometry(), first);

  // Unwanted, it lets go, and reads the same again.
  Mesh::OnSceneLeft();
  Mesh::LetGoOfUnwanted();
  EXPECT_NE(cow->KeepGeometry(), first);
  EXPECT_TRUE(SameBytes(cow->Vertices(), vertices));
  EXPECT_EQ(IndicesOf(*cow), indices);
}

}  // namespace
}  // namespace tg

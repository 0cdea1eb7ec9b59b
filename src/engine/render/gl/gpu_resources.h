// The graphics driver's copies of meshes, textures and shaders, and the surfaces drawn into.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tg {

class Mesh;
class Shader;
struct ShaderPass;

// Where the vertex shader's inputs are bound; the model matrix takes three rows.
enum Attribute : GLuint { kPosition, kUv, kColor, kExtra, kNormal, kOutward, kModelRow };

// Owns one name of the driver's.
class GlName {
 public:
  using Generate = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  GlName(Generate generate, Delete release) : release(release) { generate(1, &name); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { release(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
  Delete release;
};

// A vertex array with its vertex and index buffers.
class GpuGeometry {
 public:
  explicit GpuGeometry(GLenum indexType = GL_UNSIGNED_INT) : indexType(indexType) {}

  void Bind() const { glBindVertexArray(array); }
  // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT, as the draw calls name it.
  GLenum IndexType() const { return indexType; }
  // Where the index of that number starts in the index buffer, as the draw calls take it.
  const void* IndexAt(uint32_t index) const {
    return reinterpret_cast<const void*>(size_t{index} * IndexBytes());
  }

  // The indices are of the index type's size.
  template <typename Vertex, typename Index>
  void Upload(const std::vector<Vertex>& vertices, const std::vector<Index>& indices,
              GLenum usage) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(Index), indices.data(), usage);
  }

  // Reads the attribute from the array buffer that is bound. The shader gets floats whatever the
  // type: integers arrive normalized, to 0..1 or -1..1.
  static void Feed(GLuint attribute, int count, size_t stride, size_t offset,
                   GLenum type = GL_FLOAT);

 private:
  size_t IndexBytes() const { return indexType == GL_UNSIGNED_SHORT ? 2 : 4; }

  GlName array{glGenVertexArrays, glDeleteVertexArrays};
  GlName vertexBuffer{glGenBuffers, glDeleteBuffers};
  GlName indexBuffer{glGenBuffers, glDeleteBuffers};
  GLenum indexType;
};

// A mesh in the driver's layout, which takes less memory than the mesh's `StoredVertex` for the
// same look, with normals at ten bits a part. The indices are as the mesh keeps them.
class GpuMesh : public GpuGeometry {
 public:
  explicit GpuMesh(const Mesh& mesh);

  // Feeds the directions in which an outline grows, which only few meshes ever need.
  void FeedOutward(const Mesh& mesh);

 private:
  GlName outwardBuffer{glGenBuffers, glDeleteBuffers};
  bool hasOutward = false;
};

class GpuTexture {
 public:
  GpuTexture(const Pixels& pixels, TextureSampling sampling);

  void Bind(int unit) const;
  // What the driver compiles a program for, besides the program: the texture's format, whether each
  // side is a power of two, and its sampling.
  size_t SamplingKind() const { return kind; }
  void Write(int x, int y, const Pixels& patch) const;

 private:
  void Define(int level, const Pixels& pixels) const;

  GlName texture{glGenTextures, glDeleteTextures};
  bool mipmaps;
  bool sixteenBits;
  size_t kind = 0;
};

class GpuProgram {
 public:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    int property;  // its index in the shader, or -1 for a global value
    int unit;      // for a texture
  };

  // The text that a pass of the shader is compiled from; the same text makes the same program.
  static std::string SourceOf(const Shader& shader, const ShaderPass& pass);

  // Logs the driver's complaint when the source is faulty; the program then draws nothing.
  GpuProgram(const Shader& shader, const std::string& source);
  GpuProgram(const GpuProgram&) = delete;
  GpuProgram& operator=(const GpuProgram&) = delete;
  ~GpuProgram() { glDeleteProgram(program); }

  bool IsValid() const { return valid; }
  bool ReadsOutward() const { return readsOutward; }
  // Whether it reads the game's time, which stands still while it is paused, and whether it reads
  // more of `uTime` than that.
  bool ReadsGameTime() const { return readsGameTime; }
  bool ReadsRealTime() const { return readsRealTime; }
  void Use() const { glUseProgram(program); }
  const std::vector<Uniform>& Uniforms() const { return uniforms; }

 private:
  void FindUniforms(const Shader& shader);

  GLuint program = glCreateProgram();
  bool valid = false;
  bool readsOutward = false;
  bool readsGameTime = true;
  bool readsRealTime = true;
  std::vector<Uniform> uniforms;
};

// Colour and depth, off screen.
class GpuTarget {
 public:
  GpuTarget(int width, int height, int samples);

  bool Matches(int otherWidth, int otherHeight, int otherSamples) const;
  int Samples() const { return samples; }
  void Bind() const;
  // What was drawn so far; whatever lies outside the target reads as zero.
  Pixels Read(int x, int y, int readWidth, int readHeight) const;
  // Copies the picture into the window, with its bottom left corner at the given pixel.
  void Present(int x, int y) const;
  // Colour and depth, into a target of the same size; neither may be multisampled.
  void CopyTo(const GpuTarget& other) const;

 private:
  struct Surface {
    GlName frame{glGenFramebuffers, glDeleteFramebuffers};
    GlName color{glGenRenderbuffers, glDeleteRenderbuffers};
  };

  void Attach(GLenum attachment, GLuint buffer, GLenum format, int bufferSamples) const;
  void BindForReading() const;

  int width, height, samples;
  Surface drawn;
  Surface resolved;  // used only with multisampling
  GlName depth{glGenRenderbuffers, glDeleteRenderbuffers};
};

}  // namespace tg

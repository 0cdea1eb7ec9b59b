/*
 * Builds a linked GL program from one shader pass and records what the program reads. The same
 * source is compiled for both stages: the preludes put before it define VERTEX or FRAGMENT, and
 * VARYING as out or in, so that it can tell them apart. SourceOf puts the property uniforms ahead
 * of the pass's code. After a successful link the constructor notes the use of time and outward
 * vectors, and FindUniforms ties the active uniforms to properties and texture units.
 */
#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/render/gl/gpu_resources.h"
#include "engine/render/shader.h"

namespace tg {
namespace {

// The block's layout is that of ViewUniforms in painter.cpp.
constexpr const char* kCommonPrelude = R"(#version 300 es
precision highp float;
layout(std140) uniform View {
  mat4 uViewProjection, uView;
  vec4 uCameraPosition, uToSun, uSunColor, uAmbientSky, uAmbientEquator, uAmbientGround, uFogColor;
  vec4 uFogAndPixel, uTime, uScreenSize;
};
float DepthOf(vec3 world) { return (uView * vec4(world, 1.0)).z; }
float FogAt(vec3 world) { return (DepthOf(world) - uFogAndPixel.x) * uFogAndPixel.y; }
float PixelSizeAt(vec3 world) { return DepthOf(world) * uFogAndPixel.z + uFogAndPixel.w; }
vec3 ToEye(vec3 world) {
  bool orthographic = uFogAndPixel.w > 0.0;
  return normalize(orthographic ? vec3(0, 0, -1) * mat3(uView) : uCameraPosition.xyz - world);
}
)";

// Each of aModel's three columns holds one row of the model matrix, so a vec4 times aModel gives
// the transformed vec3, and a w of 0 leaves out the translation. The matrix takes locations 6 to
// 8. WorldNormal divides by the squared scale because the matrix multiplies by the scale once
// more: with a scale of 2 along x, a normal's x ends up halved, as a normal needs.
constexpr const char* kVertexPrelude = R"(
#define VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec3 aOutward;
layout(location = 6) in mat3x4 aModel;
vec3 WorldPoint(vec3 point) { return vec4(point, 1.0) * aModel; }
vec3 WorldVector(vec3 vector) { return vec4(vector, 0.0) * aModel; }
vec3 WorldNormal(vec3 normal) {
  mat3 rows = mat3(aModel);
  vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  return normalize((normal / squaredScale) * rows);
}
)";

constexpr const char* kFragmentPrelude = R"(
#define FRAGMENT
#define VARYING in
out vec4 oColor;
)";

std::string Declarations(const Shader& shader) {
  // Indexed by the property's kind, so the order must match that enum.
  constexpr std::array kTypes{"float", "vec4", "sampler2D"};
  std::string text;
  for (const ShaderProperty& property : shader.properties) {
    text += fmt::format("uniform {} {};\n", kTypes[static_cast<int>(property.kind)], property.name);
  }
  // Makes the compiler count lines from the start of the pass's own code, not from the preludes.
  return text + "#line 1\n";
}

bool ReadsMoreThanGameTime(std::string_view source) {
  constexpr std::string_view kTime = "uTime";
  for (size_t at = source.find(kTime); at != source.npos; at = source.find(kTime, at + 1)) {
    // Three characters are enough to tell "uTime.x;" from "uTime.xy" or "uTime.y". The scan is
    // purely textual, so a longer name such as "uTimer" also counts as reading more.
    const std::string_view after = source.substr(at + kTime.size(), 3);
    const bool isGameTime = after.size() == 3 && after.starts_with(".x") &&
                            !std::isalnum(static_cast<unsigned char>(after[2]));
    if (!isGameTime) return true;
  }
  return false;
}

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const std::array parts{
      kCommonPrelude, kind == GL_VERTEX_SHADER ? kVertexPrelude : kFragmentPrelude, source.c_str()};
  glShaderSource(stage, parts.size(), parts.data(), nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  // An attached shader is only marked for deletion here; it goes once DetachStages lets go of it.
  glDeleteShader(stage);
}

// Once linked, the program needs its stages no more; detached, the driver frees them.
void DetachStages(GLuint program) {
  std::array<GLuint, 2> stages{};
  GLsizei count = 0;
  glGetAttachedShaders(program, stages.size(), &count, stages.data());
  for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[i]);
}

std::string Complaints(GLuint program) {
  std::array<char, 2048> buffer{};
  std::array<GLuint, 2> stages{};
  glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
  std::string text;
  for (GLuint stage : stages) {
    glGetShaderInfoLog(stage, buffer.size(), nullptr, buffer.data());
    text += buffer.data();
  }
  glGetProgramInfoLog(program, buffer.size(), nullptr, buffer.data());
  return text + buffer.data();
}

}  // namespace

std::string GpuProgram::SourceOf(const Shader& shader, const ShaderPass& pass) {
  return Declarations(shader) + pass.source;
}

GpuProgram::GpuProgram(const Shader& shader, const std::string& source) {
  AttachStage(program, GL_VERTEX_SHADER, source);
  AttachStage(program, GL_FRAGMENT_SHADER, source);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  valid = linked == GL_TRUE;
  if (!valid) {
    // Complaints reads the logs of the attached stages, so this must come before DetachStages. A
    // stage that failed to compile also shows up here, as the link then fails.
    LogError("Shader \"{}\" does not compile: {}", shader.Name(), Complaints(program));
    return;
  }
  DetachStages(program);
  // The location is -1 when the linked program does not use the attribute, even if it is declared.
  readsOutward = glGetAttribLocation(program, "aOutward") >= 0;
  readsGameTime = source.find("uTime") != std::string::npos;
  readsRealTime = ReadsMoreThanGameTime(source);
  FindUniforms(shader);
}

void GpuProgram::FindUniforms(const Shader& shader) {
  // glUniform1i below sets uniforms of the program in use.
  Use();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
    Uniform uniform{name.data(), glGetUniformLocation(program, name.data()), type, -1, 0};
    // Members of the View block are listed as active too, but have no location of their own.
    if (uniform.location < 0) continue;
    const auto found = std::ranges::find(shader.properties, uniform.name, &ShaderProperty::name);
    if (found != shader.properties.end()) uniform.property = found - shader.properties.begin();
    if (type == GL_SAMPLER_2D) {
      // Samplers get units 0, 1, 2 and so on, in the order in which GL lists them.
      uniform.unit = nextUnit++;
      glUniform1i(uniform.location, uniform.unit);
    }
    uniforms.push_back(uniform);
  }
}

}  // namespace tg

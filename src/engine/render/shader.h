// A way of drawing: GLSL passes, their render states, and the parameters that materials may set.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace tg {

class GpuProgram;

struct ShaderProperty {
  enum class Kind { Float, Vector, Texture };

  std::string name;
  Kind kind = Kind::Float;
  Vector4 value{0};
  Held<Texture> texture;  // none samples as white

  void Read(Fields& fields, const Node& node);
};

struct ShaderPass {
  enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
  enum class Cull { Back, Front, Off };

  std::string source;  // compiled twice, with VERTEX and with FRAGMENT defined
  Blend blend = Blend::Off;
  Cull cull = Cull::Back;
  bool depthWrite = true;
  bool depthTest = true;
  // The properties through which alone the pass reads the game's time, if it names them: where
  // all of them are zero in a material, it draws the same at any time.
  std::vector<std::string> timedBy;
  std::vector<int> timingProperties;  // their indices

  // A uniform of the source that the pass sets itself, to a number or to another property. Passes
  // that differ only in these share one program.
  struct Setting {
    std::string uniform;
    std::string text;   // as written
    int property = -1;  // the index of the property that it reads, or -1 for `value`
    float value = 0;
  };
  std::vector<Setting> settings;

  void Describe(Fields& fields);
  // The setting of that uniform, if the pass has one.
  const Setting* SettingOf(std::string_view uniform) const;
};

class Shader : public Holdable {
 public:
  // Decals lie on solid meshes and come straight after them; see-through meshes are sorted with
  // the batches.
  enum class Queue { Solid, Decal, Transparent };

  Queue queue = Queue::Solid;
  std::vector<ShaderProperty> properties;
  std::vector<ShaderPass> passes;

  void Describe(Fields& fields) override;

  // Read by every shader that declares a uniform of that name itself.
  static void SetGlobalFloat(std::string_view name, float value);
  static void SetGlobalVector(std::string_view name, Vector4 value);
  static Vector4 GetGlobalVector(std::string_view name);

  // One program for each pass, compiled on first use; for the renderer only.
  const std::vector<std::shared_ptr<GpuProgram>>& Gpu() const;
  // Runs each of the tasks at most once, on any thread with a GL context that shares the host's
  // objects.
  using Runner = std::function<void(std::span<const std::function<void()>> tasks)>;
  // Compiles the programs of those shaders not yet compiled, each in one of the tasks given to
  // `run`, which may run them side by side; any that it leaves are compiled here.
  static void Compile(std::span<const Shader* const> shaders, const Runner& run);
  // Starts compiling, by `run` on a thread of its own, the programs of those shaders not yet
  // compiled, for the shaders to take on first use; the first use, or any compiling, waits for
  // them. They are kept until `LetGoOfProgramsAhead`.
  static void CompileAhead(std::span<const Shader* const> shaders, Runner run);
  // Waits for the programs being compiled ahead, if any.
  static void FinishCompilingAhead();
  // For when every shader has taken its programs.
  static void LetGoOfProgramsAhead();
  // Whether every pass has been compiled, as by drawing with the shader.
  bool IsCompiled() const { return gpu.size() == passes.size(); }

 private:
  mutable std::vector<std::shared_ptr<GpuProgram>> gpu;
};

}  // namespace tg

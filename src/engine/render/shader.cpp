/*
 * Reads shaders from their fields and turns each pass into a GPU program, looked up by its full
 * source text so that equal sources share one. Programs are made singly on first use, in a batch
 * through a runner, or ahead on a background thread. The lookup map holds weak pointers only, so a
 * program lives as long as a shader, a running batch or the ahead store owns it. The background
 * thread never touches that map: its results are entered after the join, by whichever call waits
 * for it.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <thread>

#include "engine/base/lasting.h"
#include "engine/render/gl/gpu_resources.h"

namespace tg {
namespace {

Lasting<std::map<std::string, Vector4, std::less<>>> globals;
// Shaders that differ only in how they blend share their programs, which the software rasteriser
// keeps at a megabyte or so each.
Lasting<std::map<std::string, std::weak_ptr<GpuProgram>>> programs;

struct Made {
  const Shader* shader;
  std::string source;
  std::shared_ptr<GpuProgram> program;
};

// Those programs of the shaders that have not been compiled, each once.
std::vector<Made> ToMake(std::span<const Shader* const> shaders) {
  // An unknown source gets an empty entry from `[]`, which counts as expired. The search through
  // `made` catches repeats within the batch: two passes of equal source give one item.
  std::vector<Made> made;
  for (const Shader* shader : shaders) {
    for (const ShaderPass& pass : shader->passes) {
      std::string source = GpuProgram::SourceOf(*shader, pass);
      const bool isMade = !(*programs)[source].expired() ||
                          std::ranges::find(made, source, &Made::source) != made.end();
      if (!isMade) made.push_back({shader, std::move(source), nullptr});
    }
  }
  return made;
}

// Each task refers to its element of `made`, so the vector must not grow, be reordered or be
// destroyed before the tasks have run. Each writes only its own element, so they need no lock
// between them.
std::vector<std::function<void()>> TasksToMake(std::vector<Made>& made) {
  std::vector<std::function<void()>> tasks;
  for (Made& program : made) {
    tasks.emplace_back([&program] {
      program.program = std::make_shared<GpuProgram>(*program.shader, program.source);
    });
  }
  return tasks;
}

// Programs compiled ahead on another thread, and kept from then until their shaders have taken
// them.
struct Ahead {
  // Belongs to the thread while it runs; others may touch it only after the join.
  std::vector<Made> made;
  std::thread thread;
  std::vector<std::shared_ptr<GpuProgram>> kept;
};
Lasting<Ahead> ahead;

// A list or `#ff0000` is a vector, `0.5` a float, and other text names a texture.
ShaderProperty::Kind KindOfDefault(const Node& node) {
  if (node.IsList() || node.text.starts_with('#')) return ShaderProperty::Kind::Vector;
  return node.AsNumber() ? ShaderProperty::Kind::Float : ShaderProperty::Kind::Texture;
}

}  // namespace

REGISTER_ASSET(Shader);

void ShaderProperty::Read(Fields& fields, const Node& node) {
  if (node.IsNull()) return;
  if (kind == Kind::Float) ReadValue(fields, node, value.x);
  if (kind == Kind::Vector) ReadValue(fields, node, value);
  if (kind == Kind::Texture) ReadValue(fields, node, texture);
}

void ShaderPass::Describe(Fields& fields) {
  REQUIRED_FIELD(source);
  std::vector<std::string> defines;
  FIELD(defines);
  // Each goes in at the front, so A then B puts B's line first. They become part of the source,
  // and so of the key by which programs are shared.
  for (const std::string& define : defines) source.insert(0, "#define " + define + "\n");
  FIELD(blend);
  // Set between the two reads: a blended pass leaves depth unwritten unless its own field says
  // otherwise.
  depthWrite = blend == Blend::Off;
  FIELD(cull);
  FIELD(depthWrite);
  FIELD(depthTest);
  FIELD(timedBy);
  std::map<std::string, std::string> uniforms;
  FIELD(uniforms);
  for (auto& [uniform, text] : uniforms) settings.push_back({uniform, text});
}

const ShaderPass::Setting* ShaderPass::SettingOf(std::string_view uniform) const {
  const auto found = std::ranges::find(settings, uniform, &Setting::uniform);
  return found == settings.end() ? nullptr : &*found;
}

void Shader::Describe(Fields& fields) {
  REQUIRED_FIELD(passes);
  if (!passes.empty() && passes[0].blend != ShaderPass::Blend::Off) queue = Queue::Transparent;
  FIELD(queue);
  Node defaults;
  fields.Add("properties", defaults);
  for (const Node& node : defaults.items) {
    properties.push_back({.name = node.key, .kind = KindOfDefault(node)});
    properties.back().Read(fields, node);
  }
  // Names can be turned into indices only now that the properties are complete.
  for (ShaderPass& pass : passes) {
    for (const std::string& name : pass.timedBy) {
      const auto property = std::ranges::find(properties, name, &ShaderProperty::name);
      if (property == properties.end()) {
        fields.Error("is timed by '" + name + "', which is not a property");
        continue;
      }
      pass.timingProperties.push_back(static_cast<int>(property - properties.begin()));
    }
    for (ShaderPass::Setting& setting : pass.settings) {
      const auto property = std::ranges::find(properties, setting.text, &ShaderProperty::name);
      if (property != properties.end()) {
        setting.property = static_cast<int>(property - properties.begin());
        continue;
      }
      char* end = nullptr;
      setting.value = std::strtof(setting.text.c_str(), &end);
      // `0.5` is read to its end, while `0.5x` stops at the x and is reported. Empty text also
      // stops at its end, hence the separate test.
      if (setting.text.empty() || *end != '\0') {
        fields.Error("sets the uniform '" + setting.uniform + "' to '" + setting.text +
                     "', which is neither a number nor a property");
      }
    }
  }
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalVector(name, {value, 0, 0, 0});
}

void Shader::SetGlobalVector(std::string_view name, Vector4 value) {
  (*globals)[std::string(name)] = value;
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
  const auto found = globals->find(name);
  return found == globals->end() ? Vector4(0) : found->second;
}

const std::vector<std::shared_ptr<GpuProgram>>& Shader::Gpu() const {
  // Waiting first lets the loop find programs made ahead rather than compile them twice. Programs
  // are added in pass order, so an index into `gpu` is the index of its pass.
  if (gpu.size() < passes.size()) FinishCompilingAhead();
  while (gpu.size() < passes.size()) {
    const std::string source = GpuProgram::SourceOf(*this, passes[gpu.size()]);
    std::weak_ptr<GpuProgram>& shared = (*programs)[source];
    std::shared_ptr<GpuProgram> program = shared.lock();
    if (!program) shared = program = std::make_shared<GpuProgram>(*this, source);
    gpu.push_back(std::move(program));
  }
  return gpu;
}

void Shader::Compile(std::span<const Shader* const> shaders, const Runner& run) {
  FinishCompilingAhead();
  // Owns the new programs until the last loop has let each shader take its own; the map alone
  // would let them expire. `run` must have finished its tasks when it returns, as their results
  // are read straight after.
  std::vector<Made> made = ToMake(shaders);
  if (!made.empty()) run(TasksToMake(made));
  for (const Made& program : made) {
    if (program.program) (*programs)[program.source] = program.program;
  }
  for (const Shader* shader : shaders) shader->Gpu();
}

void Shader::CompileAhead(std::span<const Shader* const> shaders, Runner run) {
  // A thread still joinable must not be assigned over, which would end the process, nor its list
  // replaced while tasks write to it.
  FinishCompilingAhead();
  ahead->made = ToMake(shaders);
  // The longest first, lest it be left to the end.
  std::ranges::sort(ahead->made, std::greater(),
                    [](const Made& program) { return program.source.size(); });
  ahead->thread = std::thread([run = std::move(run)] { run(TasksToMake(ahead->made)); });
}

void Shader::FinishCompilingAhead() {
  if (!ahead->thread.joinable()) return;
  ahead->thread.join();
  for (Made& program : std::exchange(ahead->made, {})) {
    // A task that was not run leaves null here, and the shader compiles that program on first use.
    if (!program.program) continue;
    (*programs)[program.source] = program.program;
    ahead->kept.push_back(std::move(program.program));
  }
}

void Shader::LetGoOfProgramsAhead() {
  FinishCompilingAhead();
  ahead->kept.clear();
}

}  // namespace tg

// A shader with values for its parameters. An asset is shared and constant: change a copy.
#pragma once

#include "engine/render/shader.h"

namespace tg {

class Material : public Holdable {
 public:
  Material() = default;
  explicit Material(Held<Shader> shader);

  // `shader`, and any of its parameters by name.
  void Describe(Fields& fields) override;

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Shader* GetShader() const { return shader; }
  // Parameters that both shaders have keep their values.
  void SetShader(Held<Shader> newShader);

  // A parameter that the shader lacks reads as zero, and setting it does nothing.
  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  Color GetColor(std::string_view name) const { return GetVector(name); }
  Vector4 GetVector(std::string_view name) const;
  const Texture* GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(std::string_view name, const Color& value) { SetVector(name, value); }
  void SetVector(std::string_view name, const Vector4& value);
  void SetTexture(std::string_view name, Held<Texture> texture);

  // In the shader's order.
  const std::vector<ShaderProperty>& Properties() const { return properties; }

 private:
  const ShaderProperty* Find(std::string_view name) const;
  ShaderProperty* Find(std::string_view name);

  Held<Shader> shader;
  std::vector<ShaderProperty> properties;
};

}  // namespace tg

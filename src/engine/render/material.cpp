/*
 * Keeps a material's values in its own copy of the shader's property list, which is searched by
 * name from front to back. SetShader() rebuilds that list, and reading an asset goes through it
 * before any value is read, since the list tells which fields there are. Getters and setters work
 * on the copy, so the shader's defaults stay as they were.
 */
#include "engine/render/material.h"

#include <utility>

namespace tg {

REGISTER_ASSET(Material);

Material::Material(Held<Shader> shader) { SetShader(std::move(shader)); }

void Material::Describe(Fields& fields) {
  REQUIRED_FIELD(shader);
  SetShader(shader);
  for (ShaderProperty& property : properties) {
    Node value;
    fields.Add(property.name, value);
    property.Read(fields, value);
  }
}

void Material::SetShader(Held<Shader> newShader) {
  // Null leaves the old shader and its values in place.
  if (!newShader) return;
  // Starts from the new shader's order and defaults; an old value carries over only where both
  // name and kind agree.
  std::vector<ShaderProperty> kept = newShader->properties;
  for (ShaderProperty& property : kept) {
    const ShaderProperty* old = Find(property.name);
    if (old && old->kind == property.kind) property = *old;
  }
  shader = std::move(newShader);
  properties = std::move(kept);
}

Vector4 Material::GetVector(std::string_view name) const {
  const ShaderProperty* property = Find(name);
  return property ? property->value : Vector4(0);
}

const Texture* Material::GetTexture(std::string_view name) const {
  const ShaderProperty* property = Find(name);
  return property ? property->texture.Get() : nullptr;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
  if (ShaderProperty* property = Find(name)) property->value = value;
}

void Material::SetTexture(std::string_view name, Held<Texture> texture) {
  if (ShaderProperty* property = Find(name)) property->texture = std::move(texture);
}

const ShaderProperty* Material::Find(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
  return found == properties.end() ? nullptr : &*found;
}

ShaderProperty* Material::Find(std::string_view name) {
  return const_cast<ShaderProperty*>(std::as_const(*this).Find(name));
}

}  // namespace tg

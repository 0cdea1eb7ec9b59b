/*
 * Turns Node trees into typed members, or finds one operation by name and binds its argument. A
 * class's Describe offers its fields by key; Claim looks the key up, and the ReadValue overload
 * for the member's type converts what it finds. Faults are logged with their place and reading
 * goes on, so one pass can report several. In the bake, claimed keys are marked and
 * RefuseUnknownKeys reports the others, which is why SetBaking must come before a Fields is
 * constructed.
 */
#include "engine/assets/fields.h"

#include <charconv>

#include "engine/base/hex_color.h"
#include "engine/base/log.h"

namespace tg {
namespace {

bool isBaking = false;

template <class V>
void ReadVector(Fields& fields, const Node& node, V& value) {
  if (node.IsScalar()) {
    ReadValue(fields, node, value.x);
    value = V(value.x);
  } else if (node.IsList() && std::ssize(node.items) == V::length()) {
    for (int i = 0; i < V::length(); ++i) ReadValue(fields, node.items[i], value[i]);
  } else {
    Fields::Error(node, fmt::format("needs a list of {} numbers", V::length()));
  }
}

void ReadHexColor(const Node& node, Color& color) {
  const std::optional<Color> parsed = ParseHexColor(node.text);
  if (!parsed) return Fields::Error(node, "'" + node.text + "' is no colour; write \"#RRGGBB\"");
  color = *parsed;
}

}  // namespace

Fields::Fields(const Node& source, SceneObject* scope) : source(source), scope(scope) {
  // Outside the bake `claimed` stays empty, which turns off both the marking in Claim and the loop
  // in RefuseUnknownKeys.
  if (isBaking) claimed.resize(source.items.size());
}

// A non-empty `wanted` makes this a binding, so Claim finds nothing and members stay untouched.
// The name and the argument are not copied and must outlive this object.
Fields::Fields(std::string_view operation, const Node& argument, SceneObject* scope)
    : source(argument), scope(scope), wanted(operation) {}

bool Fields::IsBaking() { return isBaking; }
void Fields::SetBaking(bool baking) { isBaking = baking; }

void Fields::Error(const Node& at, const std::string& message) {
  LogError("{}: {}{}{}", at.Where(), at.key, at.key.empty() ? "" : ": ", message);
}

const Node* Fields::Claim(std::string_view key) {
  const Node* node = IsBinding() ? nullptr : source.Find(key);
  // Marked even if its value is null, so an empty field is no unknown key, yet it counts as
  // missing and the member keeps its default.
  if (node && !claimed.empty()) claimed[node - source.items.data()] = true;
  return node && !node->IsNull() ? node : nullptr;
}

void Fields::RefuseUnknownKeys() const {
  if (!source.IsMap() && !source.IsNull()) return Error("needs a map of fields");
  // Claim marks the first of two equal keys, so the second is reported here.
  for (size_t i = 0; i < claimed.size(); ++i) {
    if (!claimed[i]) Error(source.items[i], "unknown field of '" + source.key + "'");
  }
}

void ReadValue(Fields&, const Node& node, bool& value) {
  value = node.text == "true";
  if (!value && node.text != "false") Fields::Error(node, "needs true or false");
}

void ReadValue(Fields&, const Node& node, double& value) {
  const std::optional<double> number = node.AsNumber();
  if (!number) return Fields::Error(node, "needs a number, not '" + node.text + "'");
  value = *number;
}

void ReadValue(Fields& fields, const Node& node, float& value) {
  double number = value;
  ReadValue(fields, node, number);
  value = static_cast<float>(number);
}

void ReadValue(Fields& fields, const Node& node, int& value) {
  // A failed read leaves the old value here; it passes the check below, so only one error is
  // logged.
  double number = value;
  ReadValue(fields, node, number);
  // Refuses 2.5, and also -2147483648, because the magnitude is compared with 2147483647.
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    return Fields::Error(node, "needs a whole number, not '" + node.text + "'");
  }
  value = static_cast<int>(number);
}

void ReadValue(Fields&, const Node& node, std::string& value) {
  if (!node.IsScalar()) return Fields::Error(node, "needs a text");
  value = node.text;
}

void ReadValue(Fields& fields, const Node& node, Vector2& value) {
  ReadVector(fields, node, value);
}
void ReadValue(Fields& fields, const Node& node, Vector3& value) {
  ReadVector(fields, node, value);
}

void ReadValue(Fields& fields, const Node& node, Vector4& value) {
  if (node.text.starts_with('#')) return ReadHexColor(node, value);
  ReadVector(fields, node, value);
}

void ReadValue(Fields& fields, const Node& node, Quaternion& value) {
  Vector3 degrees;
  ReadVector(fields, node, degrees);
  value = Euler(degrees);
}

void ReadValue(Fields&, const Node& node, Node& value) { value = node; }

int ReadEnumerator(const Node& node, std::span<const Enumerator> members) {
  for (const Enumerator& member : members) {
    if (member.name == node.text) return member.value;
  }
  std::string choices;
  for (const Enumerator& member : members) choices += fmt::format(" {}", member.name);
  Fields::Error(node, fmt::format("'{}' is not one of:{}", node.text, choices));
  return 0;
}

std::span<const Node> ItemsOf(const Node& node) {
  // A null gives no items, and a map counts as one item. The span points into `node`, which must
  // outlive it.
  if (node.IsList() || node.IsNull()) return node.items;
  return {&node, 1};
}

}  // namespace tg

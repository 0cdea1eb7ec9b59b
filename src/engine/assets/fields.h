// The one declaration of a class's authored fields and bindable operations, and the reading of
// them:
//
//   void Spinner::Describe(Fields& fields) {
//     FIELD(speed);             // Optional: the member's own value is the default.
//     REQUIRED_FIELD(target);   // The bake refuses content without it.
//     OPERATION(Stop);          // Content may bind a button or an action list to it.
//   }
//
// A field may be a bool, number, string, enum class, vector, Color ("#RRGGBB[AA]"), Quaternion
// (Euler degrees), `const SomeAsset*`, Ref to an object or component of the same template,
// ActionList, a raw Node, any struct with a `Describe`, or a std::vector, array, optional or
// string-keyed map of these. Overload `ReadValue` beside a type to give it a form of its own.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"
#include "engine/base/math.h"

namespace tg {

class SceneObject;

class Fields {
 public:
  // Reads the map `source`. References to objects are looked for from `scope`.
  explicit Fields(const Node& source, SceneObject* scope = nullptr);
  // Looks for one operation instead, and reads nothing.
  Fields(std::string_view operation, const Node& argument, SceneObject* scope);

  template <class T>
  void Add(std::string_view key, T& value) {
    if (const Node* node = Claim(key)) ReadValue(*this, *node, value);
  }
  template <class T>
  void Require(std::string_view key, T& value) {
    if (!IsBinding() && !Has(key)) Error("needs the field '" + std::string(key) + "'");
    Add(key, value);
  }

  // An operation takes no argument, or one of any kind that a field can be.
  template <class Owner, class Class, class Result, class... Params>
  void Operation(std::string_view name, Owner* owner, Result (Class::*method)(Params...)) {
    if (name == wanted) Bind<Params...>([=](auto&... args) { (owner->*method)(args...); });
  }
  template <class Owner, class Result, class... Params>
  void Operation(std::string_view name, Owner*, Result (*function)(Params...)) {
    if (name == wanted) Bind<Params...>(function);
  }

  bool Has(std::string_view key) const { return !IsBinding() && !source[key].IsNull(); }
  const Node& Source() const { return source; }
  SceneObject* Scope() const { return scope; }
  // True in the bake, where checks too slow for the game belong.
  static bool IsBaking();
  static void SetBaking(bool baking);

  // Logs an error with the file, line and key.
  static void Error(const Node& at, const std::string& message);
  void Error(const std::string& message) const { Error(source, message); }
  // For a class that reads `Source` by itself.
  void ClaimAll() { claimed.clear(); }
  // Reports every key that no field claimed.
  void RefuseUnknownKeys() const;
  std::function<void()> TakeBound() { return std::move(bound); }

 private:
  bool IsBinding() const { return !wanted.empty(); }
  const Node* Claim(std::string_view key);

  template <class... Params, class F>
  void Bind(F call) {
    static_assert(sizeof...(Params) <= 1, "content can pass one argument at most");
    bound = [] {};
    if (source.IsNull() != (sizeof...(Params) == 0)) {
      return Error("'" + std::string(wanted) + (source.IsNull() ? "' needs an" : "' takes no") +
                   " argument");
    }
    std::tuple<std::decay_t<Params>...> arguments{};
    if constexpr (sizeof...(Params) == 1) ReadValue(*this, source, std::get<0>(arguments));
    bound = [call, arguments]() mutable { std::apply(call, arguments); };
  }

  const Node& source;
  SceneObject* scope;
  std::vector<bool> claimed;
  std::string_view wanted;
  std::function<void()> bound;
};

#define FIELD(member) fields.Add(#member, member)
#define REQUIRED_FIELD(member) fields.Require(#member, member)
#define OPERATION(name) fields.Operation(#name, this, &std::remove_pointer_t<decltype(this)>::name)

void ReadValue(Fields& fields, const Node& node, bool& value);
void ReadValue(Fields& fields, const Node& node, int& value);
void ReadValue(Fields& fields, const Node& node, float& value);
void ReadValue(Fields& fields, const Node& node, double& value);
void ReadValue(Fields& fields, const Node& node, std::string& value);
// One number fills every component of a vector.
void ReadValue(Fields& fields, const Node& node, Vector2& value);
void ReadValue(Fields& fields, const Node& node, Vector3& value);
void ReadValue(Fields& fields, const Node& node, Vector4& value);
void ReadValue(Fields& fields, const Node& node, Quaternion& value);
void ReadValue(Fields& fields, const Node& node, Node& value);

int ReadEnumerator(const Node& node, std::span<const Enumerator> members);
const Asset* ReadAsset(const Node& node, AssetFilter filter);
// A list's items; any other value counts as a list of one.
std::span<const Node> ItemsOf(const Node& node);

template <class E>
requires std::is_enum_v<E>
void ReadValue(Fields&, const Node& node, E& value) {
  value = static_cast<E>(ReadEnumerator(node, Enumerators<E>()));
}

// By name, or written out in place as a map of its fields (with `type:` for a derived class).
template <std::derived_from<Asset> T>
void ReadValue(Fields&, const Node& node, const T*& value) {
  value = static_cast<const T*>(ReadAsset(node, AssetFilter::Of<T>()));
}

template <class T>
requires requires(T& value, Fields& fields) { value.Describe(fields); }
void ReadValue(Fields& fields, const Node& node, T& value) {
  Fields inner(node, fields.Scope());
  value.Describe(inner);
  inner.RefuseUnknownKeys();
}

template <class T>
void ReadValue(Fields& fields, const Node& node, std::optional<T>& value) {
  ReadValue(fields, node, value.emplace());
}

template <class T>
void ReadValue(Fields& fields, const Node& node, std::vector<T>& values) {
  values.clear();
  for (const Node& item : ItemsOf(node)) {
    T value{};
    if (!item.IsNull()) ReadValue(fields, item, value);
    values.push_back(std::move(value));
  }
}

template <class T, size_t count>
void ReadValue(Fields& fields, const Node& node, std::array<T, count>& values) {
  if (node.items.size() != count) {
    return Fields::Error(node, "needs a list of " + std::to_string(count));
  }
  for (size_t i = 0; i < count; ++i) ReadValue(fields, node.items[i], values[i]);
}

// The keys may be strings or enumerators.
template <class Key, class T, class Order>
void ReadValue(Fields& fields, const Node& node, std::map<Key, T, Order>& values) {
  if (!node.IsMap()) return Fields::Error(node, "needs a map");
  for (const Node& item : node.items) {
    Key key{};
    ReadValue(fields, Node{Node::Kind::Scalar, item.line, item.file, item.key, item.key}, key);
    if (!item.IsNull()) ReadValue(fields, item, values[key]);
  }
}

}  // namespace tg

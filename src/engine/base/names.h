// The names of types and of enumerators, as the compiler knows them. An enumeration needs no
// declaration for this: it must be an `enum class`, and only values from -1 to 64 have names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tg {

// Without its namespace.
std::string TypeName(const std::type_info& type);

struct Enumerator {
  int value;
  std::string_view name;
};

namespace detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorCount = 66;

template <auto... values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}
template <class E, int... index>
const char* SpellEnum(std::integer_sequence<int, index...>) {
  return SpellValues<static_cast<E>(index + kFirstEnumerator)...>();
}
std::vector<Enumerator> ParseEnumerators(std::string_view spelling);

}  // namespace detail

// In order of value.
template <class E>
std::span<const Enumerator> Enumerators() {
  static const std::vector<Enumerator> all = detail::ParseEnumerators(
      detail::SpellEnum<E>(std::make_integer_sequence<int, detail::kEnumeratorCount>()));
  return all;
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const Enumerator& e : Enumerators<E>()) values.push_back(static_cast<E>(e.value));
  return values;
}

// The number, for a value that is no member.
template <class E>
std::string EnumName(E value) {
  for (const Enumerator& e : Enumerators<E>()) {
    if (e.value == static_cast<int>(value)) return std::string(e.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& e : Enumerators<E>()) {
    if (e.name == name) return static_cast<E>(e.value);
  }
  return std::nullopt;
}

}  // namespace tg

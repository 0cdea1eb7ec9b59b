/*
 * Extracts short names from the compiler's own spelling of types and enumeration values.
 */
#include "engine/base/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/strings.h"

namespace tg {

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, so free must release it.
  const std::unique_ptr<char, void (*)(void*)> spelled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = spelled ? spelled.get() : type.name();
  return name.substr(name.find_last_of(':') + 1);
}

// The compiler spells a member as "tg::Kind::Name" and any other value as "(tg::Kind)7".
std::vector<Enumerator> detail::ParseEnumerators(std::string_view spelling) {
  spelling.remove_suffix(spelling.size() - spelling.find_last_not_of("]}>") - 1);
  std::vector<Enumerator> members;
  int value = kFirstEnumerator;
  // Position gives the value: the first item is -1, the next 0. Names are views into the spelling,
  // which must therefore outlive them.
  for (std::string_view item : Split(spelling, ',')) {
    const std::string_view name = item.substr(item.find_last_of(":)") + 1);
    if (name[0] != '-' && (name[0] < '0' || name[0] > '9')) members.push_back({value, name});
    ++value;
  }
  return members;
}

}  // namespace tg

// The small expressions that content may hold, as "=3*i+1" or "Tree ${row.name}".
#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/node.h"

namespace tg {

// Gives a variable's value, or null if there is no such variable.
using VariableLookup = std::function<const Node*(std::string_view name)>;

// Faults are reported against `place` and give a null node.
Node Evaluate(std::string_view expression, const VariableLookup& lookup, const Node& place);
// Null, false, 0, "" and empty lists are false.
bool IsTrue(const Node& value);

}  // namespace tg

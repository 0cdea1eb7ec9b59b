// Turns a model recipe into the fields of a Mesh asset.
#pragma once

#include "engine/assets/node.h"

namespace tg {

// Faults are logged as errors, with their file and line.
Node BakeModel(const Node& recipe);

}  // namespace tg

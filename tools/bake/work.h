// Makes slow bake steps quick: threads, and a cache of results in the user's cache folder.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/node.h"

namespace tg {

// Calls `work` with every index below `count`, on several threads. It may log errors.
void InParallel(size_t count, const std::function<void(size_t)>& work);

// The result of `make` for these inputs, made only if no earlier bake kept it. `sources` is the
// file or folder of the code that makes it, such as "tools/bake/sounds": a change there makes it
// anew. Nothing is kept if an error has been logged.
Node Cached(const std::string& sources, const std::string& inputs,
            const std::function<Node()>& make);

}  // namespace tg

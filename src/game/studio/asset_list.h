// Keeps an authored list of assets as long as a list of names.
#pragma once

#include <string>
#include <vector>

namespace tg {

// Drops surplus assets from the end, or appends new ones named after their place and gives those.
template <class T>
std::vector<T*> MatchToNames(std::vector<T>& assets, const std::vector<std::string>& names) {
  const size_t before = assets.size();
  assets.resize(names.size());
  std::vector<T*> added;
  for (size_t i = before; i < names.size(); ++i) {
    assets[i].SetName(names[i]);
    added.push_back(&assets[i]);
  }
  return added;
}

}  // namespace tg

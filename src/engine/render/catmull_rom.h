// The smooth curve that splines and model recipes draw through their points.
#pragma once

namespace tg {

// From `from` to `to` as t goes from 0 to 1, leaving and arriving at the given rates.
template <typename T>
T Hermite(const T& from, const T& leaving, const T& to, const T& arriving, float t) {
  const float rest = 1 - t;
  return (from * (1 + 2 * t) + leaving * t) * (rest * rest) +
         (to * (3 - 2 * t) - arriving * rest) * (t * t);
}

template <typename T>
T CatmullRom(const T& before, const T& from, const T& to, const T& after, float t) {
  return Hermite<T>(from, (to - before) * 0.5f, to, (after - from) * 0.5f, t);
}

}  // namespace tg

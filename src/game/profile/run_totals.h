// What a run has come to so far: all that prices, statistics and challenges need to know of it.
#pragma once

namespace tg {

class Fruit;

struct RunTotals {
  static RunTotals OfCurrentRun();

  const Fruit* fruit = nullptr;
  bool dead = false;
  float distance = 0;  // Metres, the cannon's head start included.
  int scrap = 0;
  int mounts = 0;
  float trickPoints = 0;
  float airTime = 0;  // Seconds.
};

}  // namespace tg

// How far a profile's line of saves has come, which tells two copies of it apart even where a
// clock went back: how many saves it has made, and the latest date that any of them bore. It also
// marks a line begun while the cloud could not be heard, which may have a copy elsewhere.
#pragma once

#include <string>

#include "game/profile/saving/save_chunk.h"

namespace tg {

class SaveStamp {
 public:
  // For each save, with the date that it bears.
  void Renew(const std::string& saveDate);
  void AddTo(SaveChunk& chunk) const;
  // A copy saved before there were stamps reads as one of no saves whose latest date is its
  // last-save date, so that comparing two such copies is comparing their last-save dates.
  void LoadFromChunk(const SaveChunk& chunk, const std::string& lastSaveDate);

  // True for the copy that holds the later play: the one with the later latest date, or with the
  // same one, or one that is no date, the one with more saves. A last-save date behind the latest
  // was set by a clock that went back, so it decides nothing.
  bool IsLaterThan(const SaveStamp& other) const;
  // True only when both counts were stored and this one is the higher. The dates of two lines of
  // saves begun apart say nothing about which holds more play; a count does, where it is known.
  bool HoldsMoreSavesThan(const SaveStamp& other) const;

  // Set on a new profile while its start could not hear the cloud, whose copy it has never seen.
  bool IsCloudUnheard() const { return cloudUnheard; }
  void SetCloudUnheard(bool unheard) { cloudUnheard = unheard; }

  int GetSaveCount() const { return saveCount; }
  const std::string& GetLatestSaveDate() const { return latestSaveDate; }

 private:
  int saveCount = 0;
  std::string latestSaveDate;
  // False for a copy saved before there were stamps, whose count of saves is not known.
  bool isCountStored = true;
  bool cloudUnheard = false;
};

}  // namespace tg

// The player's five settings. They are saved inside the profile; the setters do not save.
#pragma once

namespace tg {

class SaveChunk;

class GameSettings {
 public:
  enum class SwipeSensativity { Low, Medium, High };

  static float GetSwipeSensativityMultiplier();
  static SwipeSensativity GetSwipeSensativityLevel() { return swipeSensativity; }
  static void SetSwipeSensativity(SwipeSensativity level) { swipeSensativity = level; }
  static bool GetMusicStatus() { return musicOn; }
  static void SetMusicStatus(bool on);
  static bool GetSFXStatus() { return sfxOn; }
  static void SetSFXStatus(bool on);
  static bool GetVibrateStatus() { return vibrateOn; }
  static void SetVibrateStatus(bool on) { vibrateOn = on; }
  static bool GetBatterySaverStatus() { return batterySaverOn; }
  static void SetBatterySaverStatus(bool on);
  static void ApplyAllSettings();

  static SaveChunk GetSavableChunk();
  // An absent label leaves that setting as it was.
  static void LoadFromSaveChunk(const SaveChunk& chunk);

 private:
  static inline SwipeSensativity swipeSensativity = SwipeSensativity::Medium;
  static inline bool musicOn = true;
  static inline bool sfxOn = true;
  static inline bool vibrateOn = true;
  static inline bool batterySaverOn = false;
};

}  // namespace tg

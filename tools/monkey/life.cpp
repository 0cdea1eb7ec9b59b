/*
 * Plays one profile as a chain of sessions on the same data folder, until the game time is used
 * up. Each session starts with the clock and the currencies that the one before left behind, so
 * that its first look with the profile loaded can tell whether anything was lost. Within a
 * session, random acts alternate with looks, and now and then a proof that the finger can still
 * get out. Faults are not caught here and end the life.
 */
#include "monkey/life.h"

#include <fmt/chrono.h>

#include "monkey/finger.h"
#include "monkey/session.h"
#include "monkey/way_out.h"

namespace tg {
namespace {

constexpr const char* kSizes[] = {"540x960", "360x800", "768x1024", "320x480", "720x1680"};
constexpr const char* kLanguages[] = {"en", "en", "de", "ru", "ja", "zh-CN", "zh-TW",
                                      "ko", "fr", "it", "pt", "es", "es-MX", "tr"};
constexpr long kInstallTime = 1'896'091'200;  // Noon on 31 January 2030.
constexpr float kLongestSession = 1500;       // Seconds.
constexpr double kSecondsBetweenProofs = 300;
constexpr float kShareOfSessionsDrawn = 0.15f;  // The first frame is dear.
constexpr float kChanceOfDrawing = 0.02f;
constexpr float kShareOfKillsWhileSaving = 0.5f;

class Life {
 public:
  Life(uint64_t seed, Tally& tally) : random(seed), tally(tally) {}

  void Play(double seconds, const std::string& dataFolder, std::string& script) {
    // The tally's seconds grow only when a session is destroyed, at the end of each round.
    for (const double end = tally.seconds + seconds; tally.seconds < end;) {
      const double length = std::min<double>(end - tally.seconds, RandomLength());
      Session session(dataFolder, RandomOptions(), script, tally);
      // The copies are asked for before anything loads the profile. In the first session the
      // progress is null, so nothing is expected.
      session.ExpectProgress(std::move(progress), session.Do("saves"));
      bool isKilled = random.Value() < 0.5f;
      try {
        Begin(session);
        PlayAtRandom(session, length);
        // A life ends with a proof, however short it is.
        if (tally.seconds + session.SecondsPlayed() >= end) Prove(session);
        // Comes before the progress is taken, so that the scrap it gives is expected at the next
        // start.
        if (isKilled && random.Value() < kShareOfKillsWhileSaving) SetTheClockBackAndSave(session);
        progress = session.Progress();
      } catch (const GameHasQuit&) {
        // The game has already ended by itself, so there is nothing left to kill.
        isKilled = false;
        progress = nullptr;  // The finger may have changed something after the last look.
      }
      // The next start's clock may lie before this one's end, as an absence can be negative.
      utc = session.Utc() + RandomAbsence(random);
      isKilled ? session.Kill() : session.Quit();
    }
  }

 private:
  // Mostly short, for many restarts; sometimes long, for leaks to show.
  float RandomLength() { return 1 + kLongestSession * std::pow(random.Value(), 4.0f); }

  std::vector<std::string> RandomOptions() {
    // A braced list is evaluated from left to right, which keeps the order of the draws fixed.
    return {"--seed",     std::to_string(random.Range(1, 1'000'000)),
            "--size",     PickOne(kSizes, random),
            "--language", PickOne(kLanguages, random),
            "--utc",      fmt::format("{:%FT%T}", fmt::gmtime(utc))};
  }

  void Begin(Session& session) {
    if (isInEea) session.Do("service region eea");
    // True for the first session at most; the region is set anew in each.
    if (std::exchange(skipsTutorials, false)) {
      for (const char* command : {"boot", "skip-tutorials"}) session.Do(command);
    }
    for (int times = random.Range(0, 4); times > 0; --times) MeddleWithAService(session, random);
    // The finger chooses from what the last look saw, so there must be one before the first act.
    session.Look();
  }

  void PlayAtRandom(Session& session, double seconds) {
    const bool draws = random.Value() < kShareOfSessionsDrawn;
    while (session.SecondsPlayed() < seconds) {
      DoSomething(session, random, tally);
      ++tally.counts["random acts"];
      if (draws && random.Value() < kChanceOfDrawing) session.Draw();
      // Also moves the loop on, since the seconds played are those of the last look.
      session.Look();
      if (tally.seconds + session.SecondsPlayed() > nextProof) Prove(session);
    }
  }

  // The kill that follows comes while the cloud is still taking the save, whose date is earlier
  // than that of the copy that the cloud holds.
  void SetTheClockBackAndSave(Session& session) {
    if (!session.IsLoaded()) return;
    ++tally.counts[session.IsSignedIn() ? "kills while saving with the clock set back, signed in"
                                        : "kills while saving with the clock set back, signed out"];
    // Always backwards, whichever sign was drawn.
    session.Do("away {}", -std::abs(RandomAbsence(random)));
    session.Do("give scrap 1");
    // Puts the new scrap into the session's progress.
    session.Look();
  }

  void Prove(Session& session) {
    ProveWayOut(session, random);
    ++tally.counts["proofs of a way out"];
    nextProof = tally.seconds + session.SecondsPlayed() + kSecondsBetweenProofs;
  }

  // Must stay above the members below, whose initial values draw from it or read the tally:
  // members are initialized in the order of their declaration.
  RandomStream random;
  Tally& tally;
  bool skipsTutorials = random.Value() < 0.5f;
  // Draws only if the tutorials are played, so about 15% of lives are in the region.
  bool isInEea = !skipsTutorials && random.Value() < 0.3f;
  long utc = kInstallTime;
  Json progress;  // What the next start must find, or null.
  double nextProof = tally.seconds + kSecondsBetweenProofs;
};

}  // namespace

void PlayALife(uint64_t seed, double seconds, const std::string& dataFolder, std::string& script,
               Tally& tally) {
  Life(seed, tally).Play(seconds, dataFolder, script);
}

}  // namespace tg

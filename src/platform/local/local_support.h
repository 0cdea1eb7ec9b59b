// What the stand-ins share: their files, their way of answering and their waits.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/routine.h"
#include "platform/local/local_services.h"

namespace tg {

inline constexpr const char* kSwitchedToFail = "The local service is set to fail";

// Calls `answer` at the start of the next frame, or never for a silent service.
void AnswerLater(ServiceMode mode, std::function<void(bool ok)> answer);

// Runs on an object that outlives scene loads.
void StartLocalRoutine(Routine routine);

// The path of a stand-in's file. Its folder exists afterwards.
std::string LocalServicePath(const std::string& fileName);

// Named numbers in a small text file, one "name=number" a line.
using LocalRecord = std::map<std::string, double>;
LocalRecord ReadLocalRecord(const std::string& fileName);
bool WriteLocalRecord(const std::string& fileName, const LocalRecord& record);

void AddLocalAds(PlatformServices& services);
void AddLocalStore(PlatformServices& services);
void AddLocalMeasurement(PlatformServices& services);
void AddLocalGameServices(PlatformServices& services);
void AddLocalSavedGames(PlatformServices& services);
void AddLocalSystem(PlatformServices& services);

}  // namespace tg

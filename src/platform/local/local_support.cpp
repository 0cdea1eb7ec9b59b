/*
 * Gives the local services a shared way to answer, to wait and to keep numbers in files. Answers
 * are posted to the main thread, and coroutines run on one kept object. A record is handled whole:
 * read it, change the copy, then write all of it back.
 */
#include "platform/local/local_support.h"

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/main_thread.h"
#include "engine/base/strings.h"
#include "engine/scene/singleton.h"

namespace tg {
namespace {

class RoutineHost : public Component, public Singleton<RoutineHost> {
 public:
  static RoutineHost& Get() { return *EnsureKeptInstance("Local Services"); }
};

}  // namespace

void AnswerLater(ServiceMode mode, std::function<void(bool ok)> answer) {
  if (mode == ServiceMode::Silent) return;
  // The mode is captured at the call, so a switch before the next frame does not alter an answer
  // already on its way.
  MainThread::Post([answer = std::move(answer), mode] { answer(mode == ServiceMode::Ok); });
}

void StartLocalRoutine(Routine routine) { RoutineHost::Get().StartRoutine(std::move(routine)); }

std::string LocalServicePath(const std::string& fileName) {
  if (Device().dataFolder.empty()) Fatal("The local services need a data folder");
  const std::string folder = Device().dataFolder + "/services";
  MakeFolder(folder);
  return folder + "/" + fileName;
}

LocalRecord ReadLocalRecord(const std::string& fileName) {
  const std::string text = ReadFile(LocalServicePath(fileName)).value_or("");
  LocalRecord record;
  for (const std::string_view line : Split(text, '\n')) {
    const auto pieces = Split(line, '=');
    // Lines that are not one name and one number are dropped, and a missing file gives an empty
    // record. Names must therefore hold neither '=' nor a line break, or they would not read back.
    if (pieces.size() != 2) continue;
    if (const auto number = ParseNumber(pieces[1])) record[std::string(pieces[0])] = *number;
  }
  return record;
}

bool WriteLocalRecord(const std::string& fileName, const LocalRecord& record) {
  std::string text;
  for (const auto& [name, number] : record) text += fmt::format("{}={}\n", name, number);
  return WriteFileAtomically(LocalServicePath(fileName), text, Flush::No);
}

}  // namespace tg

// Turns the content folder into asset bundles, or says what is wrong with it.
#include <cstdio>
#include <set>

#include "bake/steps.h"
#include "engine/assets/fields.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tg {
namespace {

void Write(const std::string& path, const std::string& bytes) {
  if (ReadFile(path) != bytes && !WriteFileAtomically(path, bytes, Flush::No)) {
    LogError("{}: cannot be written", path);
  }
}

void Bake(const std::string& contentFolder, const std::string& buildFolder) {
  Fields::SetBaking(true);
  const Node documents = ReadDocuments(contentFolder);
  if (LoggedErrorCount() > 0) return;
  Content content = ExpandDocuments(documents);
  content.folder = contentFolder;
  if (LoggedErrorCount() > 0) return;
  ImportAssets(content);
  GenerateAssets(content);
  MountAssets(std::move(content));
  AssetBundle::CheckMounted();
  if (LoggedErrorCount() > 0) return;

  const std::map<std::string, std::string> bundles = AssetBundle::PackMounted();
  const std::string folder = buildFolder + "/streaming-assets/";
  MakeFolder(folder);
  for (const auto& [name, bytes] : bundles) Write(folder + name, bytes);
  for (const std::string& name : ListFiles(folder)) {
    if (!bundles.contains(name)) RemoveFile(folder + name);
  }
  // So that tests can use the real snippets without parsing them all again.
  Write(buildFolder + "/content-definitions", documents.Encode());
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bake CONTENT_FOLDER BUILD_FOLDER\n", stderr);
    return 2;
  }
  // A fault in a snippet shows at every use; once is enough.
  tg::SetLogThreshold(tg::LogLevel::Off);
  std::set<std::string> shown;
  const tg::LogListener printer([&](tg::LogLevel, const std::string& message) {
    if (shown.insert(message).second) std::fprintf(stderr, "%s\n", message.c_str());
  });
  tg::Bake(argv[1], argv[2]);
  return tg::LoggedErrorCount() > 0;
}

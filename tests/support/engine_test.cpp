/*
 * Bakes YAML content inside the test process, and starts and stops the engine around one test
 * case. Text given to AddContent or Spawn goes through one routine that expands, imports, mounts
 * and checks it. A spawned object is thus an instance of a template mounted a moment before.
 */
#include "support/engine_test.h"

#include "app/start_game.h"
#include "bake/steps.h"
#include "engine/base/files.h"

namespace tg {
namespace {

void AddDocument(Node document) {
  // Static, so a document added by one call stays in the library against which later calls are
  // expanded.
  static Node library =
      Node::Decode(ReadFile(ProgramFolder() + "/content-definitions").value_or(""))
          .value_or(Node());
  // Expansion comes before the document is moved into the library, so a document is never expanded
  // against itself.
  Content content = ExpandDocuments(Node::List({document}), library);
  library.items.push_back(std::move(document));
  Fields::SetBaking(true);
  ImportAssets(content);
  MountAssets(std::move(content));
  AssetBundle::CheckMounted();
  Fields::SetBaking(false);
}

}  // namespace

EngineTest::EngineTest()
    : listener([this](LogLevel, const std::string& message) { logged.push_back(message); }) {
  static bool hasRun = false;
  // The exchange answers false once; a second fixture in the same process ends here.
  if (std::exchange(hasRun, true)) Fatal("run one test per process: use ctest or --gtest_filter");
  SetLogThreshold(LogLevel::Warning);
  PlaytestOptions options;
  options.engine.dataFolder = dataFolder.Path();
  if (!Playtest::Start(options)) Fatal("the engine did not start");
}

EngineTest::~EngineTest() {
  Playtest::Stop();
  // Taken after the stop, so that errors logged while stopping count too.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::AddContent(const std::string& yaml) { AddDocument(ParseYaml(yaml, "test.yaml")); }

SceneObject* EngineTest::Spawn(const std::string& yaml) {
  static int count = 0;
  // A fresh name for each call makes the search below find this template and not an earlier one.
  const std::string name = fmt::format("Spawned {}", ++count);
  Node document;
  document.Set("Template", Node::Map()).Set(name, ParseYaml(yaml, "test.yaml"));
  AddDocument(std::move(document));
  return Instantiate(Assets::Find<Template>(name));
}

void EngineTest::RunFrames(int count) {
  while (count-- > 0) Playtest::RunFrame();
}

Json EngineTest::Do(const std::string& command) {
  Json answer = Playtest::Execute(command);
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer["error"];
  if (answer.contains("problems")) {
    EXPECT_EQ(answer["problems"], Json::array());
  }
  return answer;
}

GameTest::GameTest() { StartGame(); }

}  // namespace tg

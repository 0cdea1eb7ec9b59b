/*
 * Checks how YAML content becomes objects: snippets and directives are expanded, names are
 * resolved to assets, objects and operations, and mistakes are reported with their place. Tuning,
 * Lever and Leash exist only to be filled from such content; between them they have a field of
 * each kind that the tests need. The first test spawns the result, the second compares expanded
 * data without creating objects, and the third reads the errors.
 */
#include "bake/content.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };

class Tuning : public Asset {
 public:
  void Describe(Fields& fields) override {
    FIELD(speed);
    FIELD(tint);
  }
  float speed = 1;
  Color tint;
};
REGISTER_ASSET(Tuning);

// Has an enum, an asset, a reference to another component, a template and a list of actions, so
// that one component can provoke most of the errors below.
class Lever : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELD(mood);
    FIELD(tuning);
    FIELD(partner);
    FIELD(spare);
    FIELD(onPull);
    OPERATION(SetMood);
  }
  void SetMood(Mood newMood) { mood = newMood; }

  Mood mood = Mood::Calm;
  const Tuning* tuning = nullptr;
  Ref<Lever> partner;
  TemplateOf<Lever> spare;
  ActionList onPull;
};
REGISTER_COMPONENT(Lever);

// Its one field is required, so an empty Leash has to be refused.
class Leash : public Component {
  void Describe(Fields& fields) override { REQUIRED_FIELD(target); }
  Ref<SceneObject> target;
};
REGISTER_COMPONENT(Leash);

using ContentTest = EngineTest;

// Both uses contain a child called Other. Names inside a snippet have to resolve within the same
// use, or B would pull A's lever.
TEST_F(ContentTest, EachUseOfASnippetRefersToItsOwnObjects) {
  AddContent(R"yaml(
Tuning: {Quick: {speed: 7, tint: "#FF000080"}}
Snippet:
  Pair:
    params: {mood: Calm}
    Lever: {mood: $mood, partner: Other, tuning: Quick, onPull: ["Other:Lever.SetMood(Wild)"]}
    children: [{name: Other, Lever: {tuning: {speed: 3}}}]
)yaml");
  SceneObject* root = Spawn("children: [{use: Pair, name: A}, {use: Pair, name: B, mood: Wild}]");
  Lever* b = root->Find("B")->GetComponent<Lever>();
  EXPECT_EQ(b->mood, Mood::Wild);
  EXPECT_EQ(b->partner->Object(), root->Find("B/Other"));
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_EQ(b->tuning->tint, Color(1, 0, 0, 128 / 255.f));
  // The child's tuning is written in place, so it has 3 and not the 7 of Quick.
  EXPECT_EQ(b->partner->tuning->speed, 3);

  b->onPull.Invoke();
  EXPECT_EQ(b->partner->mood, Mood::Wild);
  EXPECT_EQ(root->Find("A/Other")->GetComponent<Lever>()->mood, Mood::Calm);
}

// Ranges include both ends: 1..3 without 2, times a gap of 3, gives 3 and 9. A parameter may be
// computed from another, so Post with h 2 gets w 4. An entry whose condition is false disappears
// together with its key.
TEST_F(ContentTest, DirectivesExpandToWhatCouldBeWrittenOut) {
  const std::string library = R"(
Constant: {gap: 3, rows: [{n: a, v: 1}, {n: b, v: 2}]}
Snippet:
  Post: {params: {h: 1, w: =h*2}, size: [$w, $h], children: [{name: Cap, x: 1}]}
  Twins: {params: {h: 1}, do: [{y: $h}, {y: =-h}]}
)";
  const std::pair<const char*, const char*> cases[] = {
      {"{v: =1+2*gap, t: 'a${gap}b', u: '=[1,2]*gap'}", "{v: 7, t: a3b, u: [3, 6]}"},
      {"{v: [{for: i, in: 1..3, if: =i!=2, do: =i*gap}]}", "{v: [3, 9]}"},
      {"{v: {for: r, in: $rows, name: $r.n, at: $rIndex}}",
       "{v: [{name: a, at: 0}, {name: b, at: 1}]}"},
      {"{'${r.n}': {for: r, in: $rows, do: $r.v}}", "{a: 1, b: 2}"},
      {"{v: [{use: Twins, h: 2, z: 1}, 0]}", "{v: [{y: 2, z: 1}, {y: -2, z: 1}, 0]}"},
      {"{use: Post, h: 2, children: [{name: Flag}], overrides: {Cap: {x: 5}}}",
       "{size: [4, 2], children: [{name: Cap, x: 5}, {name: Flag}]}"},
      {"{let: {a: 2}, v: {if: =a>2, x: 1}, w: '=if(a==2, 5, 6)'}", "{w: 5}"}};
  for (const auto& [terse, plain] : cases) {
    const Node document = ParseYaml(library + "Thing: {It: " + terse + "}", "test.yaml");
    // Both sides are encoded the same way, so differences in quoting or spacing between the two
    // texts don't count.
    EXPECT_EQ(ExpandDocuments(Node::List({document})).assets.at(0).data.Encode(),
              ParseYaml(plain, "test.yaml").Encode())
        << terse;
  }
}

TEST_F(ContentTest, BadContentIsRefusedWithFileLineAndKey) {
  // Empty is there for the case of a template without a Lever, Capped for the override of a named
  // child.
  AddContent("Template: {Empty: {}, Capped: {children: [{name: Cap}]}}");
  const std::pair<const char*, const char*> cases[] = {
      {"Levers: {}", "Levers: unknown component"},
      {"Lever: {moods: Calm}", "moods: unknown field"},
      {"Lever: {mood: Sad}", "mood: 'Sad' is not one of: Calm Wild"},
      {"Lever: {tuning: Nothing}", "tuning: no Tuning 'Nothing'"},
      {"Lever: {tuning: {speed: fast}}", "speed: needs a number"},
      {"Lever: {partner: Nobody}", "partner: no object 'Nobody'"},
      {"Lever: {spare: Empty}", "spare: the root of 'Empty' has no Lever"},
      {"Lever: {onPull: Lever.Fly}", "onPull: unknown operation"},
      {"Lever: {onPull: Lever.SetMood}", "onPull: 'SetMood' needs an argument"},
      {"Leash: {}", "Leash: needs the field 'target'"},
      {"position: [1, 2]", "position: needs a list of 3"},
      {"scale: =size*2", "scale: unknown name 'size'"},
      {"use: Nothing", "use: nothing is named"},
      {"use: Bad", "use: 'Bad' uses itself"},
      {"{use: Capped, overrides: {Cap: {active: ~}}}", "active: '~' cannot clear a field"}};
  for (const auto& [line, message] : cases) {
    // The faulty text always lands on the third line, which is why each message is expected at
    // test.yaml:3.
    AddContent(std::string("Template:\n  Bad:\n    ") + line);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string("test.yaml:3: ") + message)));
  }
}

}  // namespace
}  // namespace tg

/*
 * Builds a tree of save chunks from the parsed graph by following references from the root.
 * BuildChunk calls itself for nested chunks, and the lists, entries and labels are checked for
 * kind and class on the way. Use marks the objects it hands out, so the marks in the graph are
 * state shared by the whole walk. A mismatch throws Damage, which ReadNrbf turns into an error
 * text. The finished chunk owns copies of its data and needs neither graph nor stream.
 */
#include <algorithm>

#include "game/profile/saving/nrbf.h"
#include "game/profile/saving/nrbf_graph.h"

namespace tg {
namespace {

using namespace nrbf;

// The root has depth 0, so 32 levels of nesting below it are accepted.
constexpr int kMaxChunkDepth = 32;
// Strings may be shared, so without a limit a small stream could copy a long one many times.
constexpr size_t kMaxLabelLength = 512;

class ChunkBuilder {
 public:
  explicit ChunkBuilder(Graph& graph) : graph(graph) {}

  std::optional<SaveChunk> BuildRoot() {
    const Value root{Value::Kind::Reference, graph.rootId};
    // Resolve leaves the root unmarked; with Use here, BuildChunk would meet it as already used
    // and fail. Objects other than instances have no layout, so a root string or array gives no
    // chunk and no error, while a missing root object is an error.
    const Layout* layout = Resolve(root).layout;
    if (!layout || layout->className != kChunkClass) return std::nullopt;
    return BuildChunk(root, 0);
  }

 private:
  SaveChunk BuildChunk(Value reference, int depth) {
    Require(depth <= kMaxChunkDepth, "chunks nested too deeply");
    const Object& object = UseInstance(reference, kChunkClass);
    SaveChunk chunk;
    const Value lists = MemberOf(object, "saveDataEntries");
    // A null member leaves the optional empty, which keeps a chunk without stored values distinct
    // from one with empty lists.
    if (lists.kind != Value::Kind::Nulls) chunk.saveDataEntries = BuildLists(lists);

    // Unlike the lists, the dictionary may not be null: a chunk without nested chunks still needs
    // one, with an empty array of pairs.
    const Object& dictionary = UseInstance(MemberOf(object, "chunkEntries"), kDictionaryClass);
    for (Value element : Use(MemberOf(dictionary, "KeyValuePairs"), Object::Kind::Array).values) {
      const Object& pair = UseInstance(element, kPairClass);
      chunk.chunkEntries.push_back(
          {Label(MemberOf(pair, "key")), BuildChunk(MemberOf(pair, "value"), depth + 1)});
    }
    return chunk;
  }

  SaveChunk::EntryLists BuildLists(Value reference) {
    const Object& array = Use(reference, Object::Kind::Array);
    SaveChunk::EntryLists lists;
    Require(array.values.size() == lists.size(), "wrong number of entry lists");
    for (size_t i = 0; i < lists.size(); ++i) lists[i] = BuildList(array.values[i]);
    return lists;
  }

  std::vector<SaveData> BuildList(Value reference) {
    const Object& list = UseInstance(reference, kListClass);
    const int32_t size = Integer(MemberOf(list, "_size"));
    // An empty list returns before its array is looked at, so that array may be null.
    if (size == 0) return {};
    const Object& items = Use(MemberOf(list, "_items"), Object::Kind::Array);
    // The array may be longer than the list, and what lies past the size is ignored. Three entries
    // followed by a run of five nulls make four values, which is enough for a size of 3.
    Require(size > 0 && static_cast<size_t>(size) <= items.values.size(),
            "list size is off its array");
    std::vector<SaveData> entries;
    for (int32_t i = 0; i < size; ++i) entries.push_back(BuildEntry(items.values[i]));
    return entries;
  }

  SaveData BuildEntry(Value reference) {
    const Object& entry = UseInstance(reference, kEntryClass);
    const ByteView data = Use(MemberOf(entry, "data"), Object::Kind::ByteArray).bytes;
    return {Label(MemberOf(entry, "label")), Integer(MemberOf(entry, "dataType")),
            Bytes(data.begin(), data.end())};
  }

  std::string Label(Value reference) {
    // Resolve instead of Use lets several entries share one string object.
    const Object& label = Resolve(reference);
    Require(label.kind == Object::Kind::String && label.bytes.size() <= kMaxLabelLength,
            "bad label");
    return std::string(AsText(label.bytes));
  }

  static int32_t Integer(Value value) {
    Require(value.kind == Value::Kind::Int32, "an integer was expected");
    return value.number;
  }

  static Value MemberOf(const Object& instance, std::string_view name) {
    const auto& members = instance.layout->members;
    const auto found = std::ranges::find(members, name, &Layout::Member::name);
    Require(found != members.end(), "a member is missing");
    // The position among the layout's members is also the position among the values. Looking up by
    // name makes the order of members in the stream irrelevant and lets unknown ones pass.
    return instance.values[found - members.begin()];
  }

  const Object& UseInstance(Value reference, std::string_view className) {
    const Object& object = Use(reference, Object::Kind::Instance);
    Require(object.layout->className == className, "unexpected class");
    return object;
  }

  // A save is a tree, so an object reached twice means a cycle or a sharing that could multiply.
  const Object& Use(Value reference, Object::Kind kind) {
    Object& object = Resolve(reference);
    Require(object.kind == kind, "unexpected kind of object");
    Require(!object.used, "an object is referred to twice");
    // The mark is never cleared, so a graph yields its chunk only once.
    object.used = true;
    return object;
  }

  Object& Resolve(Value reference) {
    Require(reference.kind == Value::Kind::Reference, "an object was expected");
    const auto found = graph.objects.find(reference.number);
    Require(found != graph.objects.end(), "reference to a missing object");
    return found->second;
  }

  Graph& graph;
};

}  // namespace

NrbfResult ReadNrbf(ByteView stream) {
  try {
    Graph graph;
    ParseGraph(stream, graph);
    return {ChunkBuilder(graph).BuildRoot(), {}};
  } catch (const Damage& damage) {
    return {std::nullopt, damage.reason};
  }
}

}  // namespace tg

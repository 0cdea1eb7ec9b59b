/*
 * Writes a tree of save chunks as a stream, breadth first. A write method puts an object's own
 * fields and, through Refer, a reference to each larger part together with a queued call that
 * writes the part later. WriteStream starts with the root and runs the queue until no call adds
 * another. Ids come from one counter shared by all methods, and the first object of each class is
 * remembered so that later ones can point at its layout.
 */
#include <deque>
#include <functional>
#include <map>

#include "game/profile/saving/nrbf.h"
#include "game/profile/saving/nrbf_format.h"

namespace tg {
namespace {

using namespace nrbf;

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

// The primitive and the class name are details of the type; PutTypeDetail writes those that are
// set.
struct Member {
  std::string_view name;
  BinaryType type;
  Primitive primitive = Primitive::None;
  std::string className = {};
};

struct ClassLayout {
  std::string_view name;
  // Decides between the two class records and whether a library id follows the layout.
  bool isOurs;
  std::vector<Member> members;
};

Member IntMember(std::string_view name) { return {name, BinaryType::Primitive, Primitive::Int32}; }

Member ClassMember(std::string_view name, BinaryType type, std::string_view className,
                   std::string_view suffix = "") {
  return {name, type, Primitive::None, std::string(className).append(suffix)};
}

// The member order in these layouts must match the order in which the write methods put the
// values, since nothing in the stream ties a value to its name except position.
const ClassLayout kChunk{kChunkClass,
                         true,
                         {ClassMember("saveDataEntries", BinaryType::SystemClass, kListClass, "[]"),
                          ClassMember("chunkEntries", BinaryType::SystemClass, kDictionaryClass)}};
const ClassLayout kEntry{kEntryClass,
                         true,
                         {{"label", BinaryType::String},
                          IntMember("dataType"),
                          {"data", BinaryType::PrimitiveArray, Primitive::Byte}}};
const ClassLayout kList{kListClass,
                        false,
                        {ClassMember("_items", BinaryType::Class, kEntryClass, "[]"),
                         IntMember("_size"), IntMember("_version")}};
const ClassLayout kDictionary{
    kDictionaryClass,
    false,
    {IntMember("Version"), ClassMember("Comparer", BinaryType::SystemClass, kComparerClass),
     IntMember("HashSize"),
     ClassMember("KeyValuePairs", BinaryType::SystemClass, kPairClass, "[]")}};
const ClassLayout kPair{
    kPairClass,
    false,
    {{"key", BinaryType::String}, ClassMember("value", BinaryType::Class, kChunkClass)}};
// Without members, BeginObject alone writes the whole object.
const ClassLayout kComparer{kComparerClass, false, {}};

// The format allows arrays only at the top level, so an object writes a reference to each of its
// parts and queues the part itself.
class Writer {
 public:
  Bytes WriteStream(const SaveChunk& root) {
    Put(Record::StreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    Put(Record::Library, kLibraryId);
    PutText(kLibraryName);
    WriteChunk(kRootId, root);
    // The running call stays at the front while it appends more. Adding to the end of a deque does
    // not move its elements, so the call remains valid, and it is removed only once it has
    // returned.
    for (; !queue.empty(); queue.pop_front()) queue.front()();
    Put(Record::MessageEnd);
    // The buffer is moved out and the ids are not reset, so a Writer serves for one stream.
    return std::move(bytes);
  }

 private:
  void WriteChunk(int32_t id, const SaveChunk& chunk) {
    BeginObject(id, kChunk);
    if (chunk.saveDataEntries) {
      Refer(&Writer::WriteLists, *chunk.saveDataEntries);
    } else {
      // An absent set of lists must still fill its member's place, or the dictionary's reference
      // would be taken for it.
      Put(Record::ObjectNull);
    }
    Refer(&Writer::WriteDictionary, chunk.chunkEntries);
  }

  void WriteLists(int32_t id, const SaveChunk::EntryLists& lists) {
    BeginArray(id, lists.size(), kList);
    for (const std::vector<SaveData>& list : lists) Refer(&Writer::WriteList, list);
  }

  void WriteList(int32_t id, const std::vector<SaveData>& list) {
    BeginObject(id, kList);
    Refer(&Writer::WriteItems, list);
    const int32_t changeCounter = Count(list.size());
    // These are the values of _size and _version, in that order.
    Put(Count(list.size()), changeCounter);
  }

  void WriteItems(int32_t id, const std::vector<SaveData>& list) {
    BeginArray(id, list.size(), kEntry);
    for (const SaveData& entry : list) Refer(&Writer::WriteEntry, entry);
  }

  void WriteEntry(int32_t id, const SaveData& entry) {
    BeginObject(id, kEntry);
    WriteString(entry.label);
    Put(entry.dataType);
    Refer(&Writer::WriteByteArray, entry.data);
  }

  void WriteByteArray(int32_t id, const Bytes& data) {
    Put(Record::ArraySinglePrimitive, id, Count(data.size()), Primitive::Byte);
    AppendBytes(bytes, data);
  }

  void WriteDictionary(int32_t id, const std::vector<SaveChunk::Nested>& pairs) {
    BeginObject(id, kDictionary);
    const int32_t changeCounter = Count(pairs.size());
    const int32_t bucketCount = Count(pairs.size());
    Put(changeCounter);
    // BeginObject has the same shape as the write methods, so it can be queued directly as the
    // writer of the memberless comparer.
    Refer(&Writer::BeginObject, kComparer);
    Put(bucketCount);
    // The pairs are written even when there are none, because the reader requires the array.
    Refer(&Writer::WritePairs, pairs);
  }

  void WritePairs(int32_t id, const std::vector<SaveChunk::Nested>& pairs) {
    BeginArray(id, pairs.size(), kPair);
    for (const SaveChunk::Nested& pair : pairs) {
      // The counter advances here too, so the number is not reused: with nextId at 7 the pair gets
      // -7 and the next object 8. Pairs are written in place as array elements, not queued.
      BeginObject(-nextId++, kPair);  // Values that nothing refers to take negative ids.
      WriteString(pair.label);
      Refer(&Writer::WriteChunk, pair.chunk);
    }
  }

  void WriteString(std::string_view text) {
    // Strings are written in place of the member, yet they take an id from the same counter.
    Put(Record::ObjectString, nextId++);
    PutText(text);
  }

  // The id is taken now, so the reference is complete before its object exists in the stream. The
  // queued call holds the part by reference, so the part must stay alive and unmoved until the
  // queue is empty; the caller's tree and the constant layouts do.
  template <class Part>
  void Refer(void (Writer::*write)(int32_t, const Part&), const Part& part) {
    const int32_t id = nextId++;
    Put(Record::MemberReference, id);
    queue.push_back([this, write, id, &part] { (this->*write)(id, part); });
  }

  // The first object of a class carries the layout; later ones point at it.
  void BeginObject(int32_t id, const ClassLayout& layout) {
    // Layouts are told apart by address, so each class needs one shared constant, not copies. If
    // the root chunk has id 1, a later chunk with id 20 writes just ClassWithId, 20 and 1,
    // followed by its values.
    const auto [first, isFirst] = firstObjects.try_emplace(&layout, id);
    if (!isFirst) {
      Put(Record::ClassWithId, id, first->second);
      return;
    }
    Put(layout.isOurs ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes,
        id);
    PutText(layout.name);
    Put(Count(layout.members.size()));
    // Names, type codes and type details form three separate blocks; ReadLayout reads them back in
    // this order.
    for (const Member& member : layout.members) PutText(member.name);
    for (const Member& member : layout.members) Put(member.type);
    for (const Member& member : layout.members) PutTypeDetail(member);
    if (layout.isOurs) Put(kLibraryId);
  }

  void BeginArray(int32_t id, size_t length, const ClassLayout& element) {
    constexpr int32_t kRank = 1;
    const BinaryType type = element.isOurs ? BinaryType::Class : BinaryType::SystemClass;
    Put(Record::BinaryArray, id, ArrayShape::Single, kRank, Count(length), type);
    // An element's type is described just as a member's is, so a nameless member stands in for it.
    PutTypeDetail(ClassMember({}, type, element.name));
  }

  void PutTypeDetail(const Member& member) {
    if (member.primitive != Primitive::None) Put(member.primitive);
    if (!member.className.empty()) PutText(member.className);
    if (member.type == BinaryType::Class) Put(kLibraryId);
  }

  void PutText(std::string_view text) {
    size_t length = text.size();
    // For 300 the first byte is the low eight bits of 300 with the top bit set, 0xAC, and 300
    // shifted by 7 leaves 2 as the last byte. Lengths up to 127 take a single byte, and 0 still
    // writes one.
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
      Put(static_cast<uint8_t>(length | kLengthContinues));
    }
    Put(static_cast<uint8_t>(length));
    AppendBytes(bytes, AsBytes(text));
  }

  // The comma fold appends from left to right, so the order of arguments is the order of fields.
  void Put(auto... values) { (AppendValue(bytes, values), ...); }
  static int32_t Count(size_t size) { return static_cast<int32_t>(size); }

  Bytes bytes;
  // Starts at 3, after the ids of the root and the library.
  int32_t nextId = kLibraryId + 1;
  std::deque<std::function<void()>> queue;
  std::map<const ClassLayout*, int32_t> firstObjects;
};

}  // namespace

Bytes WriteNrbf(const SaveChunk& root) { return Writer().WriteStream(root); }

}  // namespace tg

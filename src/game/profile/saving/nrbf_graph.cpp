/*
 * Parses a stream in one pass into a table of objects keyed by id. After the header, top-level
 * records are read until the end marker, and a record nested in a member or an element lands in
 * the same table, leaving a reference in its place. References are not followed here, so they may
 * point to objects that come later. Texts and arrays of primitives stay views into the stream,
 * which must therefore outlive the graph. Damaged input ends the parse by throwing Damage, and the
 * graph is then incomplete.
 */
#include "game/profile/saving/nrbf_graph.h"

namespace tg::nrbf {
namespace {

// Bounds the recursion from ReadObject through ReadBody and ReadValue back to ReadObject, and with
// it the call stack. Top-level objects have depth 0, so depth 16 still passes and 17 fails.
constexpr int kMaxRecordDepth = 16;
constexpr int32_t kMaxMembers = 64;
// Five bytes of seven bits give at most 35 bits, which the 64-bit length in ReadText holds without
// overflow.
constexpr int kMaxLengthBytes = 5;

// The value may be an arbitrary byte cast from the stream, so the default branch is reached by
// unlisted codes as well as by None.
size_t SizeOf(Primitive primitive) {
  using enum Primitive;
  switch (primitive) {
    case Boolean:
    case Byte:
    case SByte:
      return 1;
    case Int16:
    case UInt16:
      return 2;
    case Int32:
    case UInt32:
    case Single:
      return 4;
    case Int64:
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime:
      return 8;
    default:
      throw Damage{"unsupported primitive type"};
  }
}

// Every stored value consumes at least a byte of the stream, and no count from the stream sizes an
// allocation, which is what bounds time and memory.
class Parser {
 public:
  Parser(ByteView stream, Graph& graph) : reader(stream), graph(graph) {}

  void ParseStream() {
    Require(Read<Record>() == Record::StreamHeader, "no stream header");
    graph.rootId = Read<int32_t>();
    Read<int32_t>();  // The id of the message headers, which only remote calls have.
    // The && also fixes the order of the two reads: major version first, then minor.
    Require(Read<int32_t>() == kMajorVersion && Read<int32_t>() == kMinorVersion,
            "unknown format version");
    for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
      ReadObject(record, 0);
    }
  }

 private:
  // Library records may stand before a nested value as well as at the top level, so both callers
  // fetch records through here. The library's id and name are consumed and dropped.
  Record NextRecord() {
    Record record = Read<Record>();
    for (; record == Record::Library; record = Read<Record>()) {
      Read<int32_t>();
      ReadText();
    }
    return record;
  }

  int32_t ReadObject(Record record, int depth) {
    Require(depth <= kMaxRecordDepth, "records nested too deeply");
    const int32_t id = Read<int32_t>();
    // The body is read before the insertion, so nested objects enter the table first. An object
    // nested in another under the same id is thus caught when the outer one is inserted.
    Require(graph.objects.emplace(id, ReadBody(record, id, depth)).second, "object id used twice");
    return id;
  }

  Object ReadBody(Record record, int32_t id, int depth) {
    switch (record) {
      case Record::ClassWithMembersAndTypes:
      case Record::SystemClassWithMembersAndTypes:
        // ReadLayout registers the layout before the members are read, so an object nested in the
        // very first instance of a class can already refer to that layout by id.
        return ReadInstance(ReadLayout(record, id), depth);
      case Record::ClassWithId: {
        // The second number of this record is the id of an earlier object that carried the full
        // layout, not an id of the layout's own.
        const auto layout = layoutsById.find(Read<int32_t>());
        Require(layout != layoutsById.end(), "unknown class layout");
        return ReadInstance(*layout->second, depth);
      }
      case Record::ObjectString:
        return {.kind = Object::Kind::String, .bytes = AsBytes(ReadText())};
      case Record::BinaryArray:
        return ReadBinaryArray(depth);
      case Record::ArraySinglePrimitive: {
        const int32_t length = ReadCount();
        return ReadPrimitiveArray(length, Read<Primitive>());
      }
      case Record::ArraySingleObject:
      case Record::ArraySingleString:
        return ReadElements(ReadCount(), depth);
      default:
        throw Damage{"unexpected record"};
    }
  }

  const Layout& ReadLayout(Record record, int32_t id) {
    // Objects and layoutsById keep pointers to layouts while nested classes add more. A deque
    // leaves its elements in place when it grows at the end; a vector would not.
    Layout& layout = graph.layouts.emplace_back();
    layout.className = ReadText();
    const int32_t count = ReadCount();
    Require(count <= kMaxMembers, "too many members");
    for (int32_t i = 0; i < count; ++i) layout.members.push_back({ReadText()});
    // The type codes of all members come first, one byte each, and only then their details in the
    // same order, hence two passes.
    const ByteView types = Take(count);
    for (int32_t i = 0; i < count; ++i) {
      layout.members[i].primitive = ReadTypeDetail(static_cast<BinaryType>(types[i]));
    }
    if (record == Record::ClassWithMembersAndTypes) Read<int32_t>();  // The library's id.
    // A repeated id leaves the earlier entry in place here; ReadObject then rejects the second
    // object.
    layoutsById.emplace(id, &layout);
    return layout;
  }

  // Gives the primitive type of values that are stored bare, without a record around them.
  Primitive ReadTypeDetail(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "unknown member type");
    if (type == BinaryType::Primitive) return Read<Primitive>();
    // The element type is read to move past it but not returned: a member of this type is still
    // stored as a record, which names its own element type.
    if (type == BinaryType::PrimitiveArray) Read<Primitive>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) ReadText();
    if (type == BinaryType::Class) Read<int32_t>();
    return Primitive::None;
  }

  Object ReadInstance(const Layout& layout, int depth) {
    Object instance{.kind = Object::Kind::Instance, .layout = &layout};
    for (const Layout::Member& member : layout.members) {
      const Value value =
          member.primitive == Primitive::None ? ReadValue(depth) : ReadPrimitive(member.primitive);
      // Exactly one value per member keeps the values in step with the layout's members, which the
      // reader relies on when it looks a member up by position.
      Require(value.kind != Value::Kind::Nulls || value.number == 1, "null run outside an array");
      instance.values.push_back(value);
    }
    return instance;
  }

  Object ReadBinaryArray(int depth) {
    Require(Read<ArrayShape>() <= ArrayShape::Jagged && Read<int32_t>() == 1,
            "unsupported array shape");
    const int32_t length = ReadCount();
    const Primitive primitive = ReadTypeDetail(Read<BinaryType>());
    return primitive == Primitive::None ? ReadElements(length, depth)
                                        : ReadPrimitiveArray(length, primitive);
  }

  Object ReadPrimitiveArray(int32_t length, Primitive primitive) {
    // The product is formed in 64 bits: the largest length times eight bytes still fits, so Take
    // compares the true size with what is left.
    return {
        .kind = primitive == Primitive::Byte ? Object::Kind::ByteArray : Object::Kind::OtherArray,
        .bytes = Take(static_cast<uint64_t>(length) * SizeOf(primitive))};
  }

  Object ReadElements(int32_t length, int depth) {
    Object array{.kind = Object::Kind::Array};
    while (length > 0) {
      const Value value = array.values.emplace_back(ReadValue(depth));
      // A run counts for all the nulls it covers. With length 5, a reference, a run of 3 and a
      // reference take the length to 4, 1 and 0 and leave three values. An empty run is refused
      // because it would not shorten the rest.
      const int32_t covered = value.kind == Value::Kind::Nulls ? value.number : 1;
      Require(covered > 0 && covered <= length, "null run does not fit its array");
      length -= covered;
    }
    return array;
  }

  Value ReadValue(int depth) {
    switch (const Record record = NextRecord()) {
      case Record::MemberReference:
        return {Value::Kind::Reference, Read<int32_t>()};
      case Record::MemberPrimitiveTyped:
        return ReadPrimitive(Read<Primitive>());
      case Record::ObjectNull:
        return {Value::Kind::Nulls, 1};
      case Record::ObjectNullMultiple256:
        return {Value::Kind::Nulls, Read<uint8_t>()};
      case Record::ObjectNullMultiple:
        return {Value::Kind::Nulls, ReadCount()};
      default:
        // An object written in place becomes a table entry and a reference, so later code cannot
        // tell it from one referred to by id. Records that are no object, such as the end marker,
        // are turned down further on in ReadBody.
        return {Value::Kind::Reference, ReadObject(record, depth + 1)};
    }
  }

  Value ReadPrimitive(Primitive primitive) {
    if (primitive == Primitive::Int32) return {Value::Kind::Int32, Read<int32_t>()};
    // Other primitives are skipped by size; their kind is kept but their value is not.
    Take(SizeOf(primitive));
    return {Value::Kind::OtherPrimitive, 0};
  }

  std::string_view ReadText() {
    uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const uint8_t byte = Read<uint8_t>();
      // Lower bits come first. The bytes 0xAC 0x02 give 0x2C, which is 44, plus 2 shifted by 7,
      // which is 256, so the length is 300.
      length |= static_cast<uint64_t>(byte & ~kLengthContinues) << (i * kLengthBitsPerByte);
      if (!(byte & kLengthContinues)) return AsText(Take(length));
    }
    throw Damage{"string length is too long"};
  }

  int32_t ReadCount() {
    const int32_t count = Read<int32_t>();
    Require(count >= 0, "negative count");
    return count;
  }

  // Whatever the parser reads passes through this check, fixed-size fields included. The count is
  // 64 bits wide so that a large length is compared before it could be cut down.
  ByteView Take(uint64_t count) {
    Require(count <= reader.Remaining(), "the stream ends early");
    return reader.Take(count);
  }

  template <class T>
  T Read() {
    return ByteReader(Take(sizeof(T))).Read<T>();
  }

  ByteReader reader;
  Graph& graph;
  std::unordered_map<int32_t, const Layout*> layoutsById;
};

}  // namespace

void ParseGraph(ByteView stream, Graph& graph) { Parser(stream, graph).ParseStream(); }

}  // namespace tg::nrbf

// The records of an [MS-NRBF] stream as a flat table of objects that point into the stream's bytes.
#pragma once

#include <deque>
#include <unordered_map>

#include "engine/base/byte_stream.h"
#include "game/profile/saving/nrbf_format.h"

namespace tg::nrbf {

// Thrown on damaged input, and caught before it leaves ReadNrbf.
struct Damage {
  const char* reason;
};

inline void Require(bool condition, const char* reason) {
  if (!condition) throw Damage{reason};
}

struct Value {
  enum class Kind { Nulls, Reference, Int32, OtherPrimitive };
  Kind kind;
  int32_t number;  // How many nulls, the object's id or the integer.
};

struct Layout {
  struct Member {
    std::string_view name;
    Primitive primitive = Primitive::None;  // None: the value is a record.
  };
  std::string_view className;
  std::vector<Member> members;
};

struct Object {
  enum class Kind { Instance, Array, String, ByteArray, OtherArray };
  Kind kind;
  const Layout* layout = nullptr;  // Of an instance.
  std::vector<Value> values = {};  // Members or elements; a run of null elements is one value.
  ByteView bytes = {};             // Of a string or a byte array.
  bool used = false;
};

struct Graph {
  int32_t rootId = 0;
  std::deque<Layout> layouts;
  std::unordered_map<int32_t, Object> objects;
};

void ParseGraph(ByteView stream, Graph& graph);

}  // namespace tg::nrbf

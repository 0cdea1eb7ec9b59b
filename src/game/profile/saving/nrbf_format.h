// The codes of [MS-NRBF] and the class names that the save writer and reader share.
#pragma once

#include <cstdint>
#include <string_view>

namespace tg::nrbf {

// Codes pass through the stream as this enum itself, so its one-byte underlying type is part of
// the format; a wider type would shift the fields that follow a code.
enum class Record : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// The codes run from 0 to 7 by position, so the order here is fixed. The parser rejects a code
// above PrimitiveArray, which therefore has to stay last.
enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Single is 0 and Jagged is 1; the parser takes both and treats them alike.
enum class ArrayShape : uint8_t { Single, Jagged };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// A string's length is written seven bits to a byte; the top bit says that another byte follows.
inline constexpr int kLengthBitsPerByte = 7;
inline constexpr uint8_t kLengthContinues = 0x80;

inline constexpr std::string_view kLibraryName = "Tumblegrove";
// The reader compares class names with these texts character by character, so changing one, even
// by a space, makes streams that hold the old text unreadable.
inline constexpr std::string_view kChunkClass = "SaveChunk";
inline constexpr std::string_view kEntryClass = "SavingBackend.SaveData";
inline constexpr std::string_view kListClass =
    "System.Collections.Generic.List`1[[SavingBackend.SaveData, Tumblegrove]]";
inline constexpr std::string_view kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[SaveChunk, Tumblegrove]]";
inline constexpr std::string_view kPairClass =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[SaveChunk, Tumblegrove]]";
inline constexpr std::string_view kComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib]]";

}  // namespace tg::nrbf

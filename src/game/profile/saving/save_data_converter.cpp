/*
 * Turns numbers, strings and arrays of them into bytes for a save, and back again. Numbers go
 * through Pack and Unpack, which lay values end to end without a count, so the length of the bytes
 * alone tells how many there are. String arrays instead put one length byte before each element.
 * Each writer has a reader that must keep to the same layout.
 */
#include "game/profile/saving/save_data_converter.h"

#include <limits>

#include "engine/base/log.h"

namespace tg {
namespace {

// A single number is passed as a span of one, so it has the same bytes as an array of one element.
template <class T>
Bytes Pack(std::span<const T> values) {
  Bytes bytes;
  for (T value : values) AppendValue(bytes, value);
  return bytes;
}

// The division rounds down: with a 4-byte int, 10 bytes give two values and the last two bytes are
// ignored.
template <class T>
std::vector<T> Unpack(ByteView bytes) {
  std::vector<T> values(bytes.size() / sizeof(T));
  ByteReader reader(bytes);
  for (T& value : values) value = reader.Read<T>();
  return values;
}

// Yields one "?" for each character outside ASCII, not one for each byte: "é" is C3 A9, where C3
// adds the "?" and A9 adds nothing.
std::string ToAscii(std::string_view utf8) {
  constexpr uint8_t kFirstContinuationByte = 0x80;
  constexpr uint8_t kFirstLeadByte = 0xC0;
  std::string ascii;
  for (uint8_t byte : AsBytes(utf8)) {
    if (byte < kFirstContinuationByte) ascii += static_cast<char>(byte);
    if (byte >= kFirstLeadByte) ascii += '?';
  }
  return ascii;
}

}  // namespace

Bytes SaveDataConverter::IntToBytes(int value) { return Pack<int>({&value, 1}); }

Bytes SaveDataConverter::DoubleToBytes(double value) { return Pack<double>({&value, 1}); }

Bytes SaveDataConverter::StringToBytes(std::string_view value) {
  return {value.begin(), value.end()};
}

Bytes SaveDataConverter::IntArrayToBytes(std::span<const int> values) { return Pack(values); }

Bytes SaveDataConverter::DoubleArrayToBytes(std::span<const double> values) { return Pack(values); }

Bytes SaveDataConverter::StringArrayToBytes(std::span<const std::string> values) {
  Bytes bytes;
  for (const std::string& value : values) {
    const std::string ascii = ToAscii(value);
    // The length has to fit in one byte. It is measured after the reduction to ASCII, so 200
    // letters "é", 400 bytes in UTF-8, still fit.
    if (ascii.size() > std::numeric_limits<uint8_t>::max()) {
      LogError("String is too Long to Save!!!");
      LogInfo("{}", value);
      continue;
    }
    bytes.push_back(static_cast<uint8_t>(ascii.size()));
    AppendBytes(bytes, AsBytes(ascii));
  }
  return bytes;
}

int SaveDataConverter::IntFromBytes(ByteView bytes) { return ByteReader(bytes).Read<int>(); }

double SaveDataConverter::DoubleFromBytes(ByteView bytes) {
  return ByteReader(bytes).Read<double>();
}

std::string SaveDataConverter::StringFromBytes(ByteView bytes) {
  return std::string(AsText(bytes));
}

std::vector<int> SaveDataConverter::IntArrayFromBytes(ByteView bytes) { return Unpack<int>(bytes); }

std::vector<double> SaveDataConverter::DoubleArrayFromBytes(ByteView bytes) {
  return Unpack<double>(bytes);
}

std::vector<std::string> SaveDataConverter::StringArrayFromBytes(ByteView bytes) {
  std::vector<std::string> values;
  ByteReader reader(bytes);
  while (reader.Remaining() > 0) {
    const ByteView element = reader.Take(reader.Read<uint8_t>());
    // An element cut short, such as a length of 5 with 3 bytes left, is dropped and ends the
    // array. A length of 0 is valid and gives an empty string.
    if (reader.Failed()) break;
    values.emplace_back(AsText(element));
  }
  return values;
}

}  // namespace tg

// The byte form of each kind of saved value.
#pragma once

#include <span>
#include <string>

#include "engine/base/byte_stream.h"

namespace tg {

// Damaged bytes never fail: a short number reads as 0 and an array ends at its last whole element.
class SaveDataConverter {
 public:
  static Bytes IntToBytes(int value);
  static Bytes DoubleToBytes(double value);
  static Bytes StringToBytes(std::string_view value);
  static Bytes IntArrayToBytes(std::span<const int> values);
  static Bytes DoubleArrayToBytes(std::span<const double> values);
  // ASCII only (other characters become "?"); an element over 255 characters is left out.
  static Bytes StringArrayToBytes(std::span<const std::string> values);

  static int IntFromBytes(ByteView bytes);
  static double DoubleFromBytes(ByteView bytes);
  static std::string StringFromBytes(ByteView bytes);
  static std::vector<int> IntArrayFromBytes(ByteView bytes);
  static std::vector<double> DoubleArrayFromBytes(ByteView bytes);
  static std::vector<std::string> StringArrayFromBytes(ByteView bytes);
};

}  // namespace tg

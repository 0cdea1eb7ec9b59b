/*
 * Stores and looks up labelled values in a chunk. The UpdateData overloads encode a value to bytes
 * and pass it to Store, which picks a list by the value's type and replaces or appends the entry.
 * The GetData overloads go the other way through Find and a matching decoder. Nested chunks bypass
 * the lists and live in chunkEntries. Lookups are linear searches by label.
 */
#include "game/profile/saving/save_chunk.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/profile/saving/save_data_converter.h"

namespace tg {

bool SaveChunk::UpdateData(std::string_view label, int data) {
  return Store(SaveDataType::Int, label, SaveDataConverter::IntToBytes(data));
}

bool SaveChunk::UpdateData(std::string_view label, double data) {
  return Store(SaveDataType::Float, label, SaveDataConverter::DoubleToBytes(data));
}

bool SaveChunk::UpdateData(std::string_view label, std::string_view data) {
  // Returning before Store means that an earlier text under this label stays as it was.
  if (data.empty()) return false;
  return Store(SaveDataType::String, label, SaveDataConverter::StringToBytes(data));
}

bool SaveChunk::UpdateData(std::string_view label, const std::vector<int>& data) {
  return Store(SaveDataType::IntArray, label, SaveDataConverter::IntArrayToBytes(data));
}

bool SaveChunk::UpdateData(std::string_view label, const std::vector<double>& data) {
  return Store(SaveDataType::FloatArray, label, SaveDataConverter::DoubleArrayToBytes(data));
}

bool SaveChunk::UpdateData(std::string_view label, const std::vector<std::string>& data) {
  return Store(SaveDataType::StringArray, label, SaveDataConverter::StringArrayToBytes(data));
}

// The chunk arrives by value, so it can be moved into place, and even a copy of this very chunk
// can be nested in it.
bool SaveChunk::UpdateData(std::string_view label, std::optional<SaveChunk> data) {
  if (!data) {
    LogWarning("Cannot save null save chunk");
    return false;
  }
  const auto existing = std::ranges::find(chunkEntries, label, &Nested::label);
  if (existing != chunkEntries.end()) {
    // The old chunk is replaced as a whole, not merged, and keeps its position among the entries.
    existing->chunk = std::move(*data);
  } else {
    chunkEntries.push_back({std::string(label), std::move(*data)});
  }
  return true;
}

bool SaveChunk::GetData(std::string_view label, int& data) const {
  return Decode(SaveDataType::Int, label, data, SaveDataConverter::IntFromBytes);
}

bool SaveChunk::GetData(std::string_view label, double& data) const {
  return Decode(SaveDataType::Float, label, data, SaveDataConverter::DoubleFromBytes);
}

bool SaveChunk::GetData(std::string_view label, std::string& data) const {
  return Decode(SaveDataType::String, label, data, SaveDataConverter::StringFromBytes);
}

bool SaveChunk::GetData(std::string_view label, std::vector<int>& data) const {
  return Decode(SaveDataType::IntArray, label, data, SaveDataConverter::IntArrayFromBytes);
}

bool SaveChunk::GetData(std::string_view label, std::vector<double>& data) const {
  return Decode(SaveDataType::FloatArray, label, data, SaveDataConverter::DoubleArrayFromBytes);
}

bool SaveChunk::GetData(std::string_view label, std::vector<std::string>& data) const {
  return Decode(SaveDataType::StringArray, label, data, SaveDataConverter::StringArrayFromBytes);
}

bool SaveChunk::GetData(std::string_view label, bool& data) const {
  return Decode(SaveDataType::Int, label, data,
                [](ByteView bytes) { return SaveDataConverter::IntFromBytes(bytes) > 0; });
}

bool SaveChunk::GetData(std::string_view label, float& data) const {
  return Decode(SaveDataType::Float, label, data, [](ByteView bytes) {
    // Floats have no list of their own: the stored double is narrowed here, which can lose
    // precision.
    return static_cast<float>(SaveDataConverter::DoubleFromBytes(bytes));
  });
}

bool SaveChunk::GetData(std::string_view label, SaveChunk& data) const {
  const SaveChunk* nested = FindChunk(label);
  // Makes a deep copy, nested chunks included; FindChunk avoids that.
  if (nested) data = *nested;
  return nested != nullptr;
}

const SaveChunk* SaveChunk::FindChunk(std::string_view label) const {
  const auto found = std::ranges::find(chunkEntries, label, &Nested::label);
  return found == chunkEntries.end() ? nullptr : &found->chunk;
}

bool SaveChunk::operator==(const SaveChunk& other) const {
  // Order counts: the same entries stored in a different sequence compare unequal. So do absent
  // lists and ten empty ones. Nested chunks are compared recursively.
  return saveDataEntries == other.saveDataEntries && chunkEntries == other.chunkEntries;
}

const SaveData* SaveChunk::Find(SaveDataType type, std::string_view label) const {
  if (!saveDataEntries) return nullptr;
  // The type's number is the index of its list, so the order of SaveDataType also fixes the place
  // of each list in a saved stream.
  const std::vector<SaveData>& list = (*saveDataEntries)[static_cast<size_t>(type)];
  const auto found = std::ranges::find(list, label, &SaveData::label);
  // Points into the list, so a later Store of the same type may leave it dangling.
  return found == list.end() ? nullptr : &*found;
}

bool SaveChunk::Store(SaveDataType type, std::string_view label, std::vector<uint8_t> bytes) {
  // Creates all ten lists at once, empty, so the index below is valid for every type.
  if (!saveDataEntries) saveDataEntries.emplace();
  std::vector<SaveData>& list = (*saveDataEntries)[static_cast<size_t>(type)];
  const auto existing = std::ranges::find(list, label, &SaveData::label);
  if (existing != list.end()) {
    // Only the bytes change; the entry keeps its place, so updating a value does not reorder the
    // list.
    existing->data = std::move(bytes);
  } else {
    list.push_back({.label = std::string(label), .data = std::move(bytes)});
  }
  return true;
}

}  // namespace tg

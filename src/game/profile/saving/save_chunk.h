// A node of labelled, typed values and nested chunks: the form in which all progress is saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class Asset;
class FruitDefinition;
class FruitTreeDefinition;
class MountainDefinition;

enum class SaveDataType {
  Int,
  Float,  // Double precision, despite its name.
  String,
  IntArray,
  FloatArray,
  StringArray,
  Mountain,
  FruitDefinition,
  FruitTreeDefinition,
  SaveChunk,  // Its list stays empty: nested chunks are kept in chunkEntries.
};
inline constexpr size_t kSaveDataTypeCount = 10;

inline namespace SavingBackend {

struct SaveData {
  std::string label;
  int dataType = 0;  // Always 0: the list that holds the entry gives its kind.
  std::vector<uint8_t> data;

  bool operator==(const SaveData&) const = default;
};

}  // namespace SavingBackend

// Each kind of value has its own labels. A write answers whether it stored something. A read of an
// absent label answers false and leaves the variable alone, so set the default first.
class SaveChunk {
 public:
  struct Nested;
  using EntryLists = std::array<std::vector<SaveData>, kSaveDataTypeCount>;

  bool UpdateData(std::string_view label, int data);
  bool UpdateData(std::string_view label, double data);
  bool UpdateData(std::string_view label, std::string_view data);  // Empty text is not stored.
  bool UpdateData(std::string_view label, const std::vector<int>& data);
  bool UpdateData(std::string_view label, const std::vector<double>& data);
  bool UpdateData(std::string_view label, const std::vector<std::string>& data);
  bool UpdateData(std::string_view label, const MountainDefinition* data);
  bool UpdateData(std::string_view label, const FruitDefinition* data);
  bool UpdateData(std::string_view label, const FruitTreeDefinition* data);
  bool UpdateData(std::string_view label, std::optional<SaveChunk> data);

  bool GetData(std::string_view label, int& data) const;
  bool GetData(std::string_view label, bool& data) const;  // An Int above 0; written as 1 or 0.
  bool GetData(std::string_view label, double& data) const;
  bool GetData(std::string_view label, float& data) const;
  bool GetData(std::string_view label, std::string& data) const;
  bool GetData(std::string_view label, std::vector<int>& data) const;
  bool GetData(std::string_view label, std::vector<double>& data) const;
  bool GetData(std::string_view label, std::vector<std::string>& data) const;
  // Assets are stored by name. One that no longer exists reads as false and null.
  bool GetData(std::string_view label, const MountainDefinition*& data) const;
  bool GetData(std::string_view label, const FruitDefinition*& data) const;
  bool GetData(std::string_view label, const FruitTreeDefinition*& data) const;
  bool GetData(std::string_view label, SaveChunk& data) const;
  // The text by which an asset is stored, and the asset that such a text stands for.
  static const std::string& GetAssetName(const Asset& asset);
  static const MountainDefinition* LoadMountain(const std::string& name);
  static const FruitDefinition* LoadFruitDefinition(const std::string& name);
  static const FruitTreeDefinition* LoadFruitTreeDefinition(const std::string& name);

  // The nested chunk without a copy, or null. Valid until this chunk changes.
  const SaveChunk* FindChunk(std::string_view label) const;

  bool operator==(const SaveChunk& other) const;

  std::optional<EntryLists> saveDataEntries;  // Absent until the first value is stored.
  std::vector<Nested> chunkEntries;

 private:
  const SaveData* Find(SaveDataType type, std::string_view label) const;
  bool Store(SaveDataType type, std::string_view label, std::vector<uint8_t> bytes);
  bool StoreAsset(SaveDataType type, std::string_view label, const Asset* asset,
                  std::string_view kind);
  template <class T>
  bool DecodeAsset(SaveDataType type, std::string_view label, const T*& data,
                   const T* (*load)(const std::string&)) const;

  template <class T, class Decoder>
  bool Decode(SaveDataType type, std::string_view label, T& data, Decoder decoder) const {
    const SaveData* entry = Find(type, label);
    if (entry) data = decoder(entry->data);
    return entry != nullptr;
  }
};

struct SaveChunk::Nested {
  std::string label;
  SaveChunk chunk;

  bool operator==(const Nested&) const = default;
};

}  // namespace tg

/*
 * Keeps a catalogue of assets by name and type, and loads each one when it is first asked for.
 * Mount fills the catalogue from a baked manifest, while MountSource adds assets whose data is
 * already in memory. A lookup picks an entry, opens its bundle if need be, inflates that asset
 * alone and fills an object from its fields. While baking, lookups made during a load are recorded
 * as dependencies between bundles, so CheckMounted has to load everything before PackMounted
 * writes the manifest.
 */
#include "engine/assets/asset_bundle.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <unordered_map>

#include "engine/assets/fields.h"
#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace tg {
namespace {

constexpr std::string_view kMagic = "TGB1";
// Deflate shrinks data by at most about 1032 to 1, so a size beyond this factor can only come from
// damaged bytes.
constexpr size_t kMostDeflateGain = 1100;

struct AssetType {
  AssetFactory create;
  // Made on first need and never filled; it exists so that a filter can test the class with a
  // cast, without loading an asset.
  std::unique_ptr<Asset> sample;
};

struct Entry {
  std::string type;
  std::string bundle;
  std::optional<Node> source;  // Only for assets mounted without a file.
  std::unique_ptr<Asset> asset;
};

// The file stays open, so that a new bake cannot change it under the game.
struct OpenBundle {
  struct Place {
    size_t offset = 0;
    size_t size = 0;
  };

  AssetBundle bundle;
  std::ifstream file;
  std::unordered_map<std::string, Place> places;  // By StorageKey.

  std::string Read(const std::string& key) {
    const Place place = places[key];
    std::string bytes(place.size, 0);
    file.seekg(place.offset).read(bytes.data(), place.size);
    return bytes;
  }
};

struct Library {
  std::map<std::string, AssetType, std::less<>> types;
  std::string folder;
  // A multimap, because assets of different types may share a name. Its entries never move, so
  // pointers to them outlast insertions.
  std::multimap<std::string, Entry, std::less<>> entries;
  std::map<std::string, OpenBundle> bundles;
  std::map<std::string, std::set<std::string>> dependencies;
  std::unordered_map<std::string, std::unique_ptr<Asset>> inlineAssets;  // By type and fields.
  // Kept alive because the game may still hold plain pointers to them.
  std::vector<std::unique_ptr<Asset>> replacedAssets;
  // The entry being filled, or null outside a load; its bundle is the one that a dependency is
  // charged to.
  const Entry* loading = nullptr;
};

// REGISTER_ASSET reaches this during static initialisation, so it must be usable before main,
// whatever the order of the source files. It has no lock: threads have to take turns.
Lasting<Library> library;

std::string StorageKey(const std::string& type, const std::string& name) {
  return type + ":" + name;
}

uint32_t Checksum(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Writes the number in the machine's own byte order, so the baking and the reading machine must
// agree on it.
std::string Prefixed(uint32_t number, std::string_view bytes) {
  return std::string(reinterpret_cast<const char*>(&number), sizeof number).append(bytes);
}

// Cuts the number off the front of `bytes`; a view that is too short is left as it was.
std::optional<uint32_t> TakePrefix(std::string_view& bytes) {
  uint32_t number;
  if (bytes.size() < sizeof number) return std::nullopt;
  std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(sizeof number);
  return number;
}

// Each asset is deflated by itself, so that it can be read alone.
std::string Pack(const Node& node) {
  const std::string plain = node.Encode();
  // The plain size goes in front because Unpack has to allocate its buffer before it inflates.
  return Prefixed(plain.size(), Deflate(plain));
}

std::optional<Node> Unpack(std::string_view packed) {
  const size_t size = TakePrefix(packed).value_or(0);
  // Checked before allocating: 10 packed bytes may claim at most 11,000 plain ones.
  if (size > packed.size() * kMostDeflateGain) return std::nullopt;
  std::string plain(size, 0);
  if (!Inflate(packed, std::as_writable_bytes(std::span(plain)))) return std::nullopt;
  return Node::Decode(plain);
}

std::string BundleBytes(const Node& packedAssets) {
  const std::string body = packedAssets.Encode();
  return std::string(kMagic) + Prefixed(Checksum(body), body);
}

std::optional<Node> ParseBundle(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  bytes.remove_prefix(kMagic.size());
  const std::optional<uint32_t> checksum = TakePrefix(bytes);
  // A missing checksum is an empty optional, which equals no number, so a truncated file is
  // refused too.
  return checksum == Checksum(bytes) ? Node::Decode(bytes) : std::nullopt;
}

std::optional<Node> ReadPacked(const std::string& bundle, const std::string& key) {
  if (!AssetBundle::Open(bundle)) return std::nullopt;
  std::optional<Node> node = Unpack(library->bundles[bundle].Read(key));
  if (!node) LogError("The bundle '{}' lacks '{}'", bundle, key);
  return node;
}

bool Accepts(AssetFilter filter, std::string_view typeName) {
  const auto type = library->types.find(typeName);
  if (type == library->types.end()) return false;
  if (!type->second.sample) type->second.sample = type->second.create();
  return filter.accepts(*type->second.sample);
}

// A class is preferred to those derived from it.
Entry* FindEntry(AssetFilter filter, std::string_view name) {
  Entry* found = nullptr;
  for (auto [it, end] = library->entries.equal_range(name); it != end; ++it) {
    if (!Accepts(filter, it->second.type)) continue;
    // The first match stands unless an entry of exactly the requested class follows. Among derived
    // classes alone, the one entered first wins.
    if (!found || it->second.type == TypeName(*filter.type)) found = &it->second;
  }
  return found;
}

void Fill(Asset& asset, const Node& data) {
  Fields fields(data);
  asset.Describe(fields);
  // Must follow Describe, which is what makes the keys known; OnLoaded then works on fields that
  // have been read.
  fields.RefuseUnknownKeys();
  asset.OnLoaded(fields);
}

// The asset is entered before it is filled, so that assets may refer to each other.
const Asset* LoadEntry(const std::string& name, Entry& entry) {
  if (entry.asset) return entry.asset.get();
  std::optional<Node> unpacked;
  // The bundle is read only if the entry has no source of its own. A failed read leaves the entry
  // empty, so the next request tries again.
  if (!entry.source && !(unpacked = ReadPacked(entry.bundle, StorageKey(entry.type, name)))) {
    return nullptr;
  }
  entry.asset = library->types.at(entry.type).create();
  entry.asset->SetName(name);
  // Filling may load other assets in turn. If A loads B, this is B for that time and then A again,
  // so A's later lookups still count for A's bundle.
  const Entry* outer = std::exchange(library->loading, &entry);
  Fill(*entry.asset, entry.source ? *entry.source : *unpacked);
  library->loading = outer;
  return entry.asset.get();
}

const Asset* ReadInlineAsset(const Node& node, AssetFilter filter) {
  const std::string typeName = node.Find("type") ? node["type"].text : TypeName(*filter.type);
  if (!Accepts(filter, typeName)) {
    Fields::Error(node, fmt::format("'{}' is no kind of {}", typeName, TypeName(*filter.type)));
    return nullptr;
  }
  // Equal definitions of the same type share one asset. The reference stays valid while Fill adds
  // nested inline assets, since a rehash does not move the elements.
  std::unique_ptr<Asset>& asset = library->inlineAssets[typeName + node.Encode()];
  if (!asset) {
    Node data = node;
    data.Take("type");
    asset = library->types.at(typeName).create();
    asset->SetName(node.key);
    Fill(*asset, data);
  }
  return asset.get();
}

Node Manifest() {
  Node assets = Node::List();
  for (const auto& [name, entry] : library->entries) {
    assets.items.push_back(
        Node::List({Node::Scalar(name), Node::Scalar(entry.type), Node::Scalar(entry.bundle)}));
    // An asset may use others in its own bundle, which is no dependency. The lookup also creates
    // an empty set for a bundle that needs nothing, so that AllNames still lists it.
    library->dependencies[entry.bundle].erase(entry.bundle);
  }
  Node dependencies = Node::Map();
  for (const auto& [bundle, needed] : library->dependencies) {
    Node& list = dependencies.Set(bundle, Node::List());
    for (const std::string& name : needed) list.items.push_back(Node::Scalar(name));
  }
  Node manifest;
  manifest.Set("assets", std::move(assets));
  manifest.Set("dependencies", std::move(dependencies));
  return manifest;
}

}  // namespace

bool RegisterAssetType(const char* name, AssetFactory create) {
  // False if the name is taken; the earlier registration then stays.
  return library->types.emplace(name, AssetType{create}).second;
}

const Asset* Assets::Find(AssetFilter filter, std::string_view name) {
  Entry* entry = FindEntry(filter, name);
  if (!entry) return nullptr;
  if (Fields::IsBaking() && library->loading) {
    // Recorded even if the asset is already loaded, or a second bundle that uses it would miss the
    // dependency.
    library->dependencies[library->loading->bundle].insert(entry->bundle);
  }
  const Asset* asset = entry->asset ? entry->asset.get() : LoadEntry(std::string(name), *entry);
  if (asset) asset->OnFound();
  return asset;
}

std::vector<std::string> Assets::Names(AssetFilter filter, std::string_view namePrefix) {
  std::vector<std::string> names;
  // Names are sorted, so those with the prefix lie together: the walk starts at the first and ends
  // at the first without it. An empty prefix covers all.
  for (auto it = library->entries.lower_bound(namePrefix);
       it != library->entries.end() && it->first.starts_with(namePrefix); ++it) {
    if (Accepts(filter, it->second.type)) names.push_back(it->first);
  }
  return names;
}

const Asset* ReadAsset(const Node& node, AssetFilter filter) {
  // A map defines the asset on the spot; other nodes give the name of one in the catalogue.
  if (node.IsMap()) return ReadInlineAsset(node, filter);
  const Asset* asset = Assets::Find(filter, node.text);
  if (!asset) Fields::Error(node, fmt::format("no {} '{}'", TypeName(*filter.type), node.text));
  return asset;
}

// Gives the authored fields afresh and leaves an already loaded asset alone.
std::optional<Node> AssetBundle::ReadAgain(AssetFilter filter, std::string_view name) {
  const Entry* entry = FindEntry(filter, name);
  if (!entry) return std::nullopt;
  if (entry->source) return entry->source;
  return ReadPacked(entry->bundle, StorageKey(entry->type, std::string(name)));
}

bool AssetBundle::Mount(const std::string& folder) {
  // Set first, because reading the manifest opens a bundle from this folder.
  library->folder = folder;
  const std::optional<Node> manifest = ReadPacked(kManifestBundle, kManifestAsset);
  if (!manifest) return false;
  for (const Node& row : (*manifest)["assets"].items) {
    if (row.items.size() != 3) continue;
    library->entries.emplace(row.items[0].text, Entry{row.items[1].text, row.items[2].text});
  }
  for (const Node& bundle : (*manifest)["dependencies"].items) {
    std::set<std::string>& needed = library->dependencies[bundle.key];
    for (const Node& name : bundle.items) needed.insert(name.text);
  }
  return true;
}

const std::string& AssetBundle::Folder() { return library->folder; }

void AssetBundle::MountSource(AssetSource source) {
  if (!library->types.contains(source.type)) {
    return Fields::Error(source.data, "unknown kind of asset '" + source.type + "'");
  }
  Entry entry{source.type, source.bundle, std::move(source.data)};
  for (auto [it, end] = library->entries.equal_range(source.name); it != end; ++it) {
    if (it->second.type != source.type) continue;
    // The entry is overwritten in place without an asset, so the next lookup loads the new data
    // while old pointers keep the old object.
    library->replacedAssets.push_back(std::move(it->second.asset));
    it->second = std::move(entry);
    return;
  }
  library->entries.emplace(source.name, std::move(entry));
}

const AssetBundle* AssetBundle::Open(const std::string& name) {
  if (IsOpen(name)) return &library->bundles[name].bundle;
  const std::string path = library->folder + "/" + name;
  const std::optional<std::string> bytes = ReadFile(path);
  std::optional<Node> contents = bytes ? ParseBundle(*bytes) : std::nullopt;
  if (!contents) {
    LogError("The asset bundle '{}' is {}", path, bytes ? "damaged" : "missing");
    return nullptr;
  }
  // Entered only after the contents have been checked, so a bundle that failed does not count as
  // open.
  OpenBundle& opened = library->bundles[name];
  opened.bundle.name = name;
  opened.file.open(path, std::ios::binary);
  size_t offset = 0;
  for (const Node& item : contents->items) {
    // Decoding does not tell where each text lay, so it is searched for in the file's bytes, in
    // the order of the items. One of 40 bytes found at 100 sends the next search to 140.
    offset = bytes->find(item.text, offset);
    opened.places[item.key] = {offset, item.text.size()};
    offset += item.text.size();
  }
  return &opened.bundle;
}

bool AssetBundle::IsOpen(const std::string& name) { return library->bundles.contains(name); }

// Loaded assets and the catalogue remain, but pointers that Open returned become invalid. A later
// load opens its bundle again.
void AssetBundle::CloseAll() { library->bundles.clear(); }

std::vector<std::string> AssetBundle::Dependencies(const std::string& name) {
  std::vector<std::string> found{name};
  // The list grows while it is walked, hence the index. If a needs b, and b needs a and c, it
  // becomes a, b, c; the check for names already found ends the cycle, and dropping the first
  // leaves b, c.
  for (size_t i = 0; i < found.size(); ++i) {
    const auto direct = library->dependencies.find(found[i]);
    if (direct == library->dependencies.end()) continue;
    for (const std::string& needed : direct->second) {
      if (std::ranges::count(found, needed) == 0) found.push_back(needed);
    }
  }
  found.erase(found.begin());
  return found;
}

std::vector<std::string> AssetBundle::AllNames() {
  std::vector<std::string> names;
  for (const auto& [name, needed] : library->dependencies) names.push_back(name);
  return names;
}

const Asset* AssetBundle::Load(AssetFilter filter, std::string_view assetName) const {
  const Entry* entry = FindEntry(filter, assetName);
  // An asset mounted from source counts as part of whichever bundle is asked; one that lies in
  // another bundle gives null.
  return entry && (entry->bundle == name || entry->source) ? Assets::Find(filter, assetName)
                                                           : nullptr;
}

void AssetBundle::CheckMounted() {
  for (auto& [name, entry] : library->entries) {
    if (entry.source) LoadEntry(name, entry);
  }
}

std::map<std::string, std::string> AssetBundle::PackMounted() {
  std::map<std::string, Node> contents;
  for (auto& [name, entry] : library->entries) {
    if (!entry.source) continue;
    // A new bundle has to start as a map, since its items are found by key.
    Node& bundle = contents.try_emplace(entry.bundle, Node::Map()).first->second;
    bundle.items.push_back(Node::Scalar(Pack(*entry.source)));
    bundle.items.back().key = StorageKey(entry.type, name);
  }
  // Packed like any other asset, so that Mount can read it with ReadPacked.
  contents[kManifestBundle].Set(kManifestAsset, Node::Scalar(Pack(Manifest())));
  std::map<std::string, std::string> files;
  for (const auto& [bundle, packedAssets] : contents) files[bundle] = BundleBytes(packedAssets);
  return files;
}

}  // namespace tg

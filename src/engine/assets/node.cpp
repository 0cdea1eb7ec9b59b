/*
 * Builds, searches and edits trees of authored values, and turns them into bytes and back. Put and
 * Get mirror each other recursively: a kind byte, then a counted text or a counted run of items,
 * with a key before each item of a map. A change to one needs the same change in the other.
 */
#include "engine/assets/node.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace tg {
namespace {

// Get calls itself for each level, so this bounds the stack that damaged bytes can use up.
constexpr int kDeepestNesting = 200;

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes the
// bytes 172 and 2.
void PutCount(std::string& out, size_t count) {
  for (; count >= 128; count >>= 7) out += static_cast<char>(count | 128);
  out += static_cast<char>(count);
}

void PutText(std::string& out, const std::string& text) {
  PutCount(out, text.size());
  out += text;
}

void Put(std::string& out, const Node& node) {
  out += static_cast<char>(node.kind);
  if (node.IsNull()) return;
  if (node.IsScalar()) return PutText(out, node.text);
  PutCount(out, node.items.size());
  for (const Node& item : node.items) {
    if (node.IsMap()) PutText(out, item.key);
    Put(out, item);
  }
}

// Whatever is counted takes a byte at least, so no count can exceed the bytes left.
bool GetCount(std::string_view& in, size_t& count) {
  count = 0;
  for (int shift = 0; shift < 35 && !in.empty(); shift += 7) {
    const auto byte = static_cast<unsigned char>(in.front());
    in.remove_prefix(1);
    count |= size_t{byte & 127u} << shift;
    if (byte < 128) return count <= in.size();
  }
  return false;
}

bool GetText(std::string_view& in, std::string& text) {
  size_t size;
  if (!GetCount(in, size)) return false;
  // GetCount has checked the size against the bytes left, so neither cut runs past the end.
  text = in.substr(0, size);
  in.remove_prefix(size);
  return true;
}

bool Get(std::string_view& in, Node& node, int depth) {
  if (in.empty() || depth > kDeepestNesting) return false;
  node.kind = static_cast<Node::Kind>(in.front());
  in.remove_prefix(1);
  if (node.IsNull()) return true;
  if (node.IsScalar()) return GetText(in, node.text);
  size_t count;
  // The kind was cast from a raw byte, so a value beyond the last enumerator is refused here.
  if (node.kind > Node::Kind::Map || !GetCount(in, count)) return false;
  node.items.resize(count);
  for (Node& item : node.items) {
    if ((node.IsMap() && !GetText(in, item.key)) || !Get(in, item, depth + 1)) return false;
  }
  return true;
}

}  // namespace

Node Node::Scalar(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }
// Adding 0.0 turns -0 into 0, so both give the same text.
Node Node::Number(double value) { return Scalar(fmt::format("{:.15g}", value + 0.0)); }
Node Node::List(std::vector<Node> items) { return {.kind = Kind::List, .items = std::move(items)}; }
Node Node::Map() { return {.kind = Kind::Map}; }

std::optional<double> Node::AsNumber() const { return ParseNumber(text); }

const Node* Node::Find(std::string_view wantedKey) const {
  if (!IsMap()) return nullptr;
  for (const Node& item : items) {
    if (item.key == wantedKey) return &item;
  }
  return nullptr;
}

Node* Node::Find(std::string_view wantedKey) {
  return const_cast<Node*>(std::as_const(*this).Find(wantedKey));
}

const Node& Node::operator[](std::string_view wantedKey) const {
  static const Node null;
  const Node* found = Find(wantedKey);
  return found ? *found : null;
}

// A replaced entry keeps its place in the order. The reference given back lasts until `items` next
// grows or loses an entry.
Node& Node::Set(std::string_view newKey, Node value) {
  kind = Kind::Map;
  value.key = newKey;
  if (Node* old = Find(newKey)) return *old = std::move(value);
  return items.emplace_back(std::move(value));
}

Node Node::Take(std::string_view wantedKey) {
  Node* found = Find(wantedKey);
  if (!found) return {};
  Node taken = std::move(*found);
  items.erase(items.begin() + (found - items.data()));
  return taken;
}

std::string Node::Where() const { return file ? fmt::format("{}:{}", *file, line) : "content"; }

std::string Node::Encode() const {
  std::string out;
  Put(out, *this);
  return out;
}

std::optional<Node> Node::Decode(std::string_view bytes) {
  Node node;
  // Bytes left over after the root mean damage, as much as bytes that run out.
  if (!Get(bytes, node, 0) || !bytes.empty()) return std::nullopt;
  return node;
}

}  // namespace tg

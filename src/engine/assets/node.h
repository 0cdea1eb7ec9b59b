// A tree of authored values: what a content file holds, and what a bundle stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

struct Node {
  enum class Kind : uint8_t { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  int line = 0;
  const std::string* file = nullptr;  // Known only while baking.
  std::string key;                    // Its key in the map that holds it.
  std::string text;                   // A scalar's text, or any bytes.
  std::vector<Node> items;            // A list's or a map's, in authored order.

  static Node Scalar(std::string text);
  static Node Number(double value);
  static Node List(std::vector<Node> items = {});
  static Node Map();

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  std::optional<double> AsNumber() const;

  const Node* Find(std::string_view wantedKey) const;
  Node* Find(std::string_view wantedKey);
  // A null node where the key is missing.
  const Node& operator[](std::string_view wantedKey) const;
  // Replaces or appends, and makes this node a map.
  Node& Set(std::string_view newKey, Node value);
  // Removes the entry and gives it; a null node where the key is missing.
  Node Take(std::string_view wantedKey);

  // "file:line", for messages.
  std::string Where() const;

  // A compact form without file and line, equal for equal trees.
  std::string Encode() const;
  static std::optional<Node> Decode(std::string_view bytes);
};

}  // namespace tg

// Resolves what keeps content terse: constants, parameters, `use`, `for`, `if`, `let` and
// expressions. docs/content.md describes the language.
#pragma once

#include <map>
#include <string>

#include "engine/assets/node.h"

namespace tg {

class Expander {
 public:
  // Notes a document's definitions. The document must outlive the expander.
  void Learn(const Node& document);
  // False for the sections that exist only to be used by others.
  static bool HoldsAssets(const Node& section);
  // A map of the section's assets by name. Safe to call from several threads.
  Node ExpandSection(const Node& section) const;

 private:
  struct Scope;
  using Nodes = std::vector<Node>;

  void ExpandInto(Nodes& out, const Node& node, const Scope& scope) const;
  Node ExpandValue(const Node& node, const Scope& scope) const;
  Node ExpandScalar(const Node& node, const Scope& scope) const;
  std::string Interpolate(const std::string& text, const Node& place, const Scope& scope) const;
  Node EvaluateIn(std::string_view expression, const Node& place, const Scope& scope) const;
  void ExpandLoop(Nodes& out, const Node& node, const Scope& scope) const;
  void ExpandBody(Nodes& out, const Node& node, const Scope& outer) const;
  void ExpandUse(Nodes& out, const Node& node, const Scope& scope) const;
  Node ExpandEntries(const Node& node, const Scope& scope, const Node& skipped) const;
  const Node* FindDefinition(const std::string& name, std::string& section) const;

  std::map<std::string, std::map<std::string, const Node*, std::less<>>, std::less<>> sections;
};

}  // namespace tg

/*
 * Turns parsed content into plain data by resolving definitions, arguments, loops, conditions and
 * expressions. Learn has to index the documents first, because uses and constants are looked up in
 * that index; ExpandSection then only reads it. ExpandInto appends however many nodes a source
 * node stands for, and ExpandValue wraps it where one node is wanted. Nested bodies see the
 * variables around them through a chain of scopes, while a used definition or a constant starts a
 * new chain and sees none of its caller's variables.
 */
#include "bake/expander.h"

#include <list>

#include "bake/expression.h"
#include "engine/assets/fields.h"
#include "engine/base/strings.h"

namespace tg {

// One frame of variables, linked to the frame around it by a bare pointer, so an inner scope must
// not outlive the outer one. `depth` counts nested uses and constants.
struct Expander::Scope {
  const Scope* outer = nullptr;
  std::string section;
  int depth = 0;
  Node variables;

  Scope Inner() const { return {this, section, depth}; }
  const Node* Find(std::string_view name) const {
    const Node* value = variables.Find(name);
    return value || !outer ? value : outer->Find(name);
  }
};

namespace {

constexpr int kDeepestUse = 40;

// `in` is a directive only beside `for`; elsewhere it is an ordinary field and is kept.
bool IsDirective(const Node& map, const std::string& key) {
  if (key == "in") return map.Find("for");
  return key == "use" || key == "params" || key == "for" || key == "if" || key == "let" ||
         key == "do" || key == "overrides";
}

Node EmptyLike(const Node& node, Node::Kind kind) { return {kind, node.line, node.file, node.key}; }

// Gives a computed value the place of its expression. A node that already has a file stops the
// walk, so data read through a variable still points to where it was written.
void PlaceAt(Node& value, const Node& place) {
  if (value.file) return;
  value.file = place.file;
  value.line = place.line;
  for (Node& item : value.items) PlaceAt(item, place);
}

void Flatten(std::vector<Node>& out, Node node) {
  if (!node.IsList()) {
    if (!node.IsNull()) out.push_back(std::move(node));
    return;
  }
  for (Node& item : node.items) Flatten(out, std::move(item));
}

// Maps merge, children are appended, and anything else is replaced.
void Merge(Node& base, Node changes) {
  for (Node& change : changes.items) {
    Node* old = base.Find(change.key);
    if (old && change.IsNull()) continue;
    if (old && old->IsMap() && change.IsMap()) {
      Merge(*old, std::move(change));
    } else if (old && change.key == "children") {
      Flatten(old->items, std::move(change));
    } else {
      // Copied first, because `change` is moved away in the call that needs its key.
      const std::string key = change.key;
      base.Set(key, std::move(change));
    }
  }
}

// Searches breadth first, so the match nearest the root wins; the root itself is not matched. For
// "Arm/Hand" the first Arm found is settled on, and Hand may lie at any depth below it.
Node* FindObject(Node& root, std::string_view path) {
  const size_t slash = path.find('/');
  // The queue grows while it is walked, which a std::list allows because push_back leaves its
  // iterators valid.
  for (std::list<Node*> queue{&root}; Node * object : queue) {
    Node* children = object->Find("children");
    if (!children) continue;
    for (Node& child : children->items) {
      queue.push_back(&child);
      if (child["name"].text != path.substr(0, slash)) continue;
      return slash == path.npos ? &child : FindObject(child, path.substr(slash + 1));
    }
  }
  return nullptr;
}

// A null that an expansion leaves (an unmet "if", an unset parameter) keeps the old value, so a
// written "~" would be ignored without a word: refuse it.
void RefuseWrittenNulls(const Node& overrides) {
  for (const Node& item : overrides.items) {
    if (item.IsNull()) Fields::Error(item, "'~' cannot clear a field here; set a value instead");
    RefuseWrittenNulls(item);
  }
}

void ApplyOverrides(Node& root, Node overrides) {
  for (Node& changes : overrides.items) {
    Node* object = FindObject(root, changes.key);
    object ? Merge(*object, std::move(changes)) : Fields::Error(changes, "no such object");
  }
}

// "2..5" counts 2, 3, 4, 5.
std::vector<Node> LoopValues(Node values) {
  const size_t dots = values.text.find("..");
  const auto first = ParseNumber(values.text.substr(0, dots));
  const auto last =
      dots == values.text.npos ? std::nullopt : ParseNumber(values.text.substr(dots + 2));
  // Both ends must be numbers. A range whose end lies below its start, such as 5..2, gives no
  // values.
  if (first && last) {
    for (double i = *first; i <= *last; ++i) values.items.push_back(Node::Number(i));
  } else if (values.IsScalar()) {
    Fields::Error(values, "needs a list, a map or a range such as 0..4");
  }
  return std::move(values.items);
}

}  // namespace

void Expander::Learn(const Node& document) {
  if (!document.IsMap() && !document.IsNull()) return Fields::Error(document, "needs sections");
  for (const Node& section : document.items) {
    if (section.IsList()) Fields::Error(section, "a section needs a map of names");
    for (const Node& definition : section.items) {
      const Node*& known = sections[section.key][definition.key];
      // Only snippets and constants must be unique. Elsewhere a repeated name raises no error
      // here, and the later definition is kept.
      if (known && known->file && !HoldsAssets(section)) {
        Fields::Error(definition, "is also defined at " + known->Where());
      }
      known = &definition;
    }
  }
}

bool Expander::HoldsAssets(const Node& section) {
  return section.key != "Snippet" && section.key != "Constant";
}

Node Expander::ExpandSection(const Node& section) const {
  const Scope scope{.section = section.key};
  Node assets = Node::Map();
  for (const Node& definition : section.items) ExpandInto(assets.items, definition, scope);
  return assets;
}

// A node may stand for none (`if`) or for several (`for`, `do`).
void Expander::ExpandInto(Nodes& out, const Node& node, const Scope& scope) const {
  if (node.Find("for")) return ExpandLoop(out, node, scope);
  if (node.IsMap()) return ExpandBody(out, node, scope);
  Node value = node.IsScalar() ? ExpandScalar(node, scope) : EmptyLike(node, node.kind);
  for (const Node& item : node.items) ExpandInto(value.items, item, scope);
  value.key = Interpolate(node.key, node, scope);
  out.push_back(std::move(value));
}

Node Expander::ExpandValue(const Node& node, const Scope& scope) const {
  Node values = EmptyLike(node, Node::Kind::List);
  ExpandInto(values.items, node, scope);
  // A `for` stays a list even when it yields one value or none, so the result's shape does not
  // depend on the count.
  if (node.Find("for") || values.items.size() > 1) return values;
  return values.items.empty() ? EmptyLike(node, Node::Kind::Null) : std::move(values.items[0]);
}

Node Expander::ExpandScalar(const Node& node, const Scope& scope) const {
  const std::string& text = node.text;
  // An expression that fills the scalar keeps its kind, so "$row" can give a map, whereas "${row}"
  // fails this test and becomes text. "$5" and a lone "=" stay as written.
  if (text.size() > 1 && (text[0] == '=' || (text[0] == '$' && std::isalpha(text[1])))) {
    Node value = EvaluateIn(std::string_view(text).substr(1), node, scope);
    PlaceAt(value, node);
    return value;
  }
  Node value = node;
  value.text = Interpolate(text, node, scope);
  return value;
}

std::string Expander::Interpolate(const std::string& text, const Node& place,
                                  const Scope& scope) const {
  // Without "${" `open` is npos, which makes `close` npos too, and the text returns unchanged. The
  // first '}' ends the expression, and inserted text is not expanded again.
  const size_t open = text.find("${");
  const size_t close = text.find('}', open);
  if (close == text.npos) return text;
  return text.substr(0, open) +
         EvaluateIn(text.substr(open + 2, close - open - 2), place, scope).text +
         Interpolate(text.substr(close + 1), place, scope);
}

Node Expander::EvaluateIn(std::string_view expression, const Node& place,
                          const Scope& scope) const {
  // Evaluate uses pointers to these expanded constants until it returns. They must live that long
  // and stay put, and a list does not move its elements as it grows.
  std::list<Node> constantsRead;
  const auto lookup = [&](std::string_view name) -> const Node* {
    if (const Node* variable = scope.Find(name)) return variable;
    const auto constants = sections.find("Constant");
    // A constant that reads itself ends here once the depth runs out, and is reported as an
    // unknown name.
    if (constants == sections.end() || scope.depth > kDeepestUse) return nullptr;
    const auto constant = constants->second.find(name);
    if (constant == constants->second.end()) return nullptr;
    return &constantsRead.emplace_back(
        ExpandValue(*constant->second, {nullptr, scope.section, scope.depth + 1}));
  };
  return Evaluate(expression, lookup, place);
}

void Expander::ExpandLoop(Nodes& out, const Node& node, const Scope& scope) const {
  const std::string& name = node["for"].text;
  int index = 0;
  for (Node& value : LoopValues(ExpandValue(node["in"], scope))) {
    Scope inner = scope.Inner();
    inner.variables.Set(name + "Index", Node::Number(index++));
    inner.variables.Set(name + "Key", Node::Scalar(value.key));
    // Moved last, because the line above still reads the value's key.
    inner.variables.Set(name, std::move(value));
    ExpandBody(out, node, inner);
  }
}

void Expander::ExpandBody(Nodes& out, const Node& node, const Scope& outer) const {
  Scope scope = outer.Inner();
  // Parameters come first, then locals, then the condition, so each can read what was set before
  // it.
  for (const Node& parameter : node["params"].items) {
    if (outer.variables.Find(parameter.key)) continue;
    scope.variables.Set(parameter.key, ExpandValue(parameter, scope));
  }
  for (const Node& local : node["let"].items)
    scope.variables.Set(local.key, ExpandValue(local, scope));
  if (node.Find("if") && !IsTrue(ExpandValue(node["if"], scope))) return;

  const size_t first = out.size();
  if (const Node* body = node.Find("do")) {
    Node value = ExpandValue(*body, scope);
    // A list without a key is a run of siblings and is spliced in; under a key it stays one value.
    if (value.IsList() && node.key.empty()) {
      std::ranges::move(value.items, std::back_inserter(out));
    } else {
      out.push_back(std::move(value));
    }
  } else if (node.Find("use")) {
    ExpandUse(out, node, scope);
  } else {
    out.push_back(ExpandEntries(node, scope, {}));
  }
  for (size_t i = first; i < out.size(); ++i) {
    out[i].key = Interpolate(node.key, node, scope);
    if (node.Find("overrides")) {
      // Checks the overrides as written, since expansion makes nulls of its own, and only once, so
      // that several results do not repeat an error.
      if (i == first) RefuseWrittenNulls(node["overrides"]);
      ApplyOverrides(out[i], ExpandValue(node["overrides"], scope));
    }
  }
}

void Expander::ExpandUse(Nodes& out, const Node& node, const Scope& scope) const {
  const std::string name = ExpandValue(node["use"], scope).text;
  Scope call{nullptr, scope.section, scope.depth + 1};
  // May change call.section, so that uses inside the definition look among its own kind.
  const Node* definition = FindDefinition(name, call.section);
  if (!definition) return Fields::Error(node["use"], "nothing is named '" + name + "'");
  if (call.depth > kDeepestUse) return Fields::Error(node["use"], "'" + name + "' uses itself");

  // A null argument leaves the default, so that a caller can pass its own optional one on.
  const Node& parameters = (*definition)["params"];
  for (const Node& parameter : parameters.items) {
    Node argument = ExpandValue(node[parameter.key], scope);
    if (!argument.IsNull()) call.variables.Set(parameter.key, std::move(argument));
  }
  // All arguments are set before any default, so a default can read an argument declared after it:
  // if a defaults to "=b*2" and b is passed as 3, a becomes 6.
  for (const Node& parameter : parameters.items) {
    if (call.variables.Find(parameter.key)) continue;
    call.variables.Set(parameter.key, ExpandValue(parameter, call));
  }

  Node used = ExpandValue(*definition, call);
  Node results = used.IsList() ? std::move(used) : Node::List({std::move(used)});
  const Node changes = ExpandEntries(node, scope, parameters);
  for (Node& result : results.items) {
    if (call.section == "Template" && node.key.empty() && !result.Find("name")) {
      result.Set("name", Node::Scalar(name));
    }
    Merge(result, changes);
  }
  if (definition->IsMap() && !definition->Find("do") && !definition->Find("for")) {
    for (Node& result : results.items) {
      if (!result.IsNull()) out.push_back(std::move(result));
    }
  } else if (node.key.empty() || results.items.size() == 1) {
    std::ranges::move(results.items, std::back_inserter(out));
  } else {
    // A key can name only one value, so several results under it stay together as a list.
    out.push_back(std::move(results));
  }
}

Node Expander::ExpandEntries(const Node& node, const Scope& scope, const Node& skipped) const {
  Node map = EmptyLike(node, Node::Kind::Map);
  for (const Node& entry : node.items) {
    if (IsDirective(node, entry.key) || skipped.Find(entry.key)) continue;
    if (entry.key == "children") {
      Flatten(map.Set("children", EmptyLike(entry, Node::Kind::List)).items,
              ExpandValue(entry, scope));
    } else if (entry.Find("for") && entry.key.find("${") == entry.key.npos) {
      // A fixed key holds the whole loop as one list. With a key such as "Tree${i}", ExpandInto
      // below makes one entry per pass: Tree1, Tree2 and so on.
      map.Set(entry.key, ExpandValue(entry, scope));
    } else {
      ExpandInto(map.items, entry, scope);
    }
  }
  return map;
}

// Snippets come first, then assets of the kind being written, then templates, then any other.
const Node* Expander::FindDefinition(const std::string& name, std::string& section) const {
  std::vector<std::string> order{"Snippet", section, "Template"};
  for (const auto& [other, definitions] : sections) order.push_back(other);
  for (const std::string& candidate : order) {
    const auto definitions = sections.find(candidate);
    if (definitions == sections.end() || !definitions->second.contains(name)) continue;
    // A snippet leaves `section` as the caller's, so uses inside it still try that kind before
    // templates.
    if (candidate != "Snippet") section = candidate;
    return definitions->second.at(name);
  }
  return nullptr;
}

}  // namespace tg

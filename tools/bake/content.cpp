/*
 * Reads YAML files into trees of nodes and turns them into a list of assets. ReadDocuments parses
 * the files in parallel, with TreeReader building each tree from the parser's events.
 * ExpandDocuments first teaches an Expander every document and then expands their sections in
 * parallel. Both parallel steps write to one slot per document, so the order of results follows
 * the documents and not the timing of the threads.
 */
#include "bake/content.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <mutex>
#include <sstream>

#include "bake/expander.h"
#include "bake/work.h"
#include "engine/assets/fields.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

// Stores each name once and returns a pointer that nodes can share. Elements of a std::set do not
// move, so later insertions leave it valid. The path is cut to start at its last "content/":
// "/work/content/props/tree.yaml" becomes "content/props/tree.yaml". The lock is needed because
// files are parsed in parallel.
const std::string* KeepFileName(const std::string& path) {
  static Lasting<std::set<std::string>> names;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  const size_t start = path.rfind("content/");
  return &*names->insert(start == path.npos ? path : path.substr(start)).first;
}

// Keeps a stack of unfinished containers. A start event pushes one; an end event pops it and
// appends it to the one below. The bottom entry is an artificial list that receives the document's
// root.
class TreeReader : public YAML::EventHandler {
 public:
  explicit TreeReader(const std::string* file) : file(file) {}
  // Moves the root out, so call it once, after parsing. An empty document gives a default Node.
  Node TakeDocument() { return open[0].items.empty() ? Node() : std::move(open[0].items[0]); }

 private:
  using Mark = YAML::Mark;
  using Anchor = YAML::anchor_t;
  using Style = YAML::EmitterStyle::value;

  void OnDocumentStart(const Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const Mark& mark, Anchor) override { Close(At(mark, Node::Kind::Null)); }
  // The exception ends the parse and is reported by ParseYaml with its line.
  void OnAlias(const Mark& mark, Anchor) override {
    throw YAML::ParserException(mark, "write a Snippet or a Constant instead of an alias");
  }
  // Tags and anchors are dropped, and every scalar is kept as plain text.
  void OnScalar(const Mark& mark, const std::string&, Anchor, const std::string& text) override {
    Node scalar = At(mark, Node::Kind::Scalar);
    scalar.text = text;
    Close(std::move(scalar));
  }
  void OnSequenceStart(const Mark& mark, const std::string&, Anchor, Style) override {
    open.push_back(At(mark, Node::Kind::List));
  }
  void OnMapStart(const Mark& mark, const std::string&, Anchor, Style) override {
    open.push_back(At(mark, Node::Kind::Map));
  }
  void OnSequenceEnd() override { Close(Pop()); }

  // Keys and values arrive as alternate items.
  void OnMapEnd() override {
    Node map = Pop();
    // Empties the map and refills it in pairs: the items a, 1, b, 2 become a = 1 and b = 2.
    std::vector<Node> flat = std::exchange(map.items, {});
    for (size_t i = 0; i + 1 < flat.size(); i += 2) {
      if (map.Find(flat[i].text)) {
        Mark mark;
        // Node lines count from one and marks from zero; ParseYaml adds the one back when it logs.
        mark.line = flat[i].line - 1;
        throw YAML::ParserException(mark, flat[i].text + ": the key is given twice");
      }
      // The entry takes the line of its key, since a nested value may only begin further down.
      map.Set(flat[i].text, std::move(flat[i + 1])).line = flat[i].line;
    }
    Close(std::move(map));
  }

  Node At(const Mark& mark, Node::Kind kind) const { return {kind, mark.line + 1, file}; }
  void Close(Node node) { open.back().items.push_back(std::move(node)); }
  Node Pop() {
    Node node = std::move(open.back());
    open.pop_back();
    return node;
  }

  const std::string* file;
  std::vector<Node> open{Node::List()};
};

}  // namespace

// The pointers refer to elements of `assets`. Do not keep them across TakeType, which shifts and
// erases elements.
std::vector<AssetSource*> Content::OfType(std::string_view type) {
  std::vector<AssetSource*> found;
  for (AssetSource& asset : assets) {
    if (asset.type == type) found.push_back(&asset);
  }
  return found;
}

std::vector<AssetSource> Content::TakeType(std::string_view type) {
  // Moves the wanted assets to the back, with both groups keeping their order. Taking type a from
  // a1, b1, a2 returns a1, a2 and leaves b1.
  const auto taken =
      std::stable_partition(assets.begin(), assets.end(), [&](auto& a) { return a.type != type; });
  std::vector<AssetSource> result(std::make_move_iterator(taken),
                                  std::make_move_iterator(assets.end()));
  assets.erase(taken, assets.end());
  return result;
}

void Content::Add(std::string type, std::string name, Node data, std::string bundle) {
  // Must come before `name` is moved away in the next statement.
  data.key = name;
  assets.push_back({std::move(type), std::move(name), std::move(bundle), std::move(data)});
}

std::vector<std::string> Content::Files(const std::string& subfolder,
                                        std::string_view extension) const {
  std::vector<std::string> paths;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder) / subfolder, error)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes it repeatable.
  std::ranges::sort(paths);
  return paths;
}

Node ParseYaml(const std::string& text, const std::string& fileName) {
  const std::string* file = KeepFileName(fileName);
  std::istringstream stream(text);
  TreeReader reader(file);
  try {
    // Reads only the first document of the text.
    YAML::Parser(stream).HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    LogError("{}:{}: {}", *file, error.mark.line + 1, error.msg);
    return {};
  }
  return reader.TakeDocument();
}

Node ReadDocuments(const std::string& folder) {
  const std::vector<std::string> paths = Content{folder}.Files("", ".yaml");
  // All slots exist before the workers start, so none of them resizes the list. A file that cannot
  // be read or parsed leaves a default Node in its slot.
  Node documents = Node::List(std::vector<Node>(paths.size()));
  InParallel(paths.size(), [&](size_t i) {
    const std::optional<std::string> text = ReadFile(paths[i]);
    if (!text) return LogError("{}: cannot be read", paths[i]);
    documents.items[i] = ParseYaml(*text, paths[i]);
  });
  return documents;
}

Content ExpandDocuments(const Node& documents, const Node& library) {
  Expander expander;
  // All learning ends before the parallel part begins. The library is learnt but not expanded, so
  // it contributes no assets of its own.
  for (const Node& document : library.items) expander.Learn(document);
  for (const Node& document : documents.items) expander.Learn(document);

  std::vector<Content> pieces(documents.items.size());
  InParallel(pieces.size(), [&](size_t i) {
    const Node& document = documents.items[i];
    const Node& bundle = document["bundle"];
    for (const Node& section : document.items) {
      // Compares addresses to skip the very node that names the bundle.
      if (&section == &bundle || !Expander::HoldsAssets(section)) continue;
      for (Node& asset : expander.ExpandSection(section).items) {
        // Copied first, because the asset is moved in the same call and the order in which
        // arguments are evaluated is not fixed.
        const std::string name = asset.key;
        pieces[i].Add(section.key, name, std::move(asset),
                      bundle.IsNull() ? "common" : bundle.text);
      }
    }
  });

  Content content;
  for (Content& piece : pieces) std::ranges::move(piece.assets, std::back_inserter(content.assets));
  return content;
}

Node NodeInFile(const std::string& path, std::string text) {
  return {Node::Kind::Scalar, 1, KeepFileName(path), StemOf(path), std::move(text)};
}

// Drops only the last extension: "a/b.tar.gz" gives "b.tar".
std::string StemOf(const std::string& path) { return fs::path(path).stem(); }

}  // namespace tg

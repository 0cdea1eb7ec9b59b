// A pull reader over XML text, with entities, document types and the network switched off.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct _xmlTextReader;

namespace tg {

// The text must outlive the reader. Malformed XML is an ArchiveError.
class XmlReader {
 public:
  explicit XmlReader(std::string_view text);

  // Moves to the next element at any depth; false at the end of the text.
  bool NextElement();
  // Moves to the next element inside the one that began at `depth`; false once that one has ended.
  // The first call must be made while standing on that element.
  bool NextElementWithin(int depth);

  int Depth() const;
  std::string_view Name() const;  // Without its namespace prefix.
  std::optional<std::string> Attribute(const char* name) const;
  // The text inside the current element, which is read to its end.
  std::string ReadContent();

 private:
  bool Advance();
  bool AdvanceWithin(int depth);

  std::unique_ptr<_xmlTextReader, void (*)(_xmlTextReader*)> reader;
};

}  // namespace tg

/*
 * Wraps libxml2's text reader as a cursor that only moves forward. Every move goes through one
 * private step that throws on malformed text or a document type, so a false result from the public
 * methods means the end of the text or of the enclosing element.
 */
#include "game/studio/spreadsheet/xml_reader.h"

#include <libxml/xmlreader.h>

#include "game/studio/spreadsheet/unzip.h"

namespace tg {
namespace {

// The last two flags keep libxml2 from printing its own messages; failures reach the caller as
// exceptions instead.
constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::string_view View(const xmlChar* text) {
  // libxml2 returns null for a node without a value, which would be invalid for a string_view.
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

XmlReader::XmlReader(std::string_view text)
    : reader(xmlReaderForMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                kOptions),
             xmlFreeTextReader) {
  if (!reader) throw ArchiveError("The XML cannot be read.");
}

bool XmlReader::NextElement() {
  while (Advance()) {
    if (xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT) return true;
  }
  return false;
}

bool XmlReader::NextElementWithin(int depth) {
  while (AdvanceWithin(depth)) {
    if (xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT) return true;
  }
  return false;
}

int XmlReader::Depth() const { return xmlTextReaderDepth(reader.get()); }

std::string_view XmlReader::Name() const { return View(xmlTextReaderConstLocalName(reader.get())); }

std::optional<std::string> XmlReader::Attribute(const char* name) const {
  // libxml2 hands over an allocated copy, which has to be released with xmlFree.
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(
      xmlTextReaderGetAttribute(reader.get(), reinterpret_cast<const xmlChar*>(name)), xmlFree);
  if (!value) return std::nullopt;
  return std::string(View(value.get()));
}

std::string XmlReader::ReadContent() {
  std::string content;
  // The depth is taken before the first move. Text at every level is joined, so
  // `<si>a<r>b</r></si>` gives "ab".
  for (const int depth = Depth(); AdvanceWithin(depth);) {
    const int type = xmlTextReaderNodeType(reader.get());
    if (type == XML_READER_TYPE_COMMENT || type == XML_READER_TYPE_PROCESSING_INSTRUCTION) continue;
    content += View(xmlTextReaderConstValue(reader.get()));
  }
  return content;
}

bool XmlReader::Advance() {
  const int status = xmlTextReaderRead(reader.get());
  if (status < 0) throw ArchiveError("The XML is malformed.");
  // Entities can only be declared in a document type, which no workbook has.
  if (xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_DOCUMENT_TYPE) {
    throw ArchiveError("XML document types are not accepted.");
  }
  return status > 0;
}

bool XmlReader::AdvanceWithin(int depth) {
  // An empty element has no end tag to stop at. Without this test, reading inside `<a/>` would
  // step onto the element after it, and the caller's next move would skip that one.
  if (Depth() == depth && xmlTextReaderIsEmptyElement(reader.get()) == 1) return false;
  return Advance() && Depth() > depth;
}

}  // namespace tg

// The charset named by a Content-Type meta element is brought into line
// with the output encoding.
#include <string>
#include <string_view>
#include <vector>

#include "base/string_helpers.h"
#include "charsets/charset_aliases.h"
#include "charsets/declared_charset.h"
#include "charsets/encoding.h"
#include "charsets/encoding_names.h"
#include "cleaner/cleaner.h"
#include "cleaner/node_edits.h"
#include "document/document.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
  return text;
}

// The items between semicolons, each without its leading white space; an
// empty remainder after the last semicolon is no item.
std::vector<std::string_view> splitItems(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && isWhite(text[at])) ++at;
    const std::size_t semicolon = text.find(';', at);
    if (semicolon == std::string_view::npos) {
      if (at < text.size()) items.push_back(text.substr(at));
      return items;
    }
    items.push_back(text.substr(at, semicolon - at));
    at = semicolon + 1;
  }
}

// The content value with its first charset item naming the charset, or an
// empty string when it has no charset item.
std::string withCharset(std::string_view content, const char* charset) {
  std::vector<std::string_view> items = splitItems(content);
  const std::string replacement = std::string("charset=") + charset;
  bool replaced = false;
  for (std::string_view& item : items) {
    if (item.size() >= 7 && equalsNoCase(item.substr(0, 7), "charset")) {
      item = replacement;
      replaced = true;
      break;
    }
  }
  if (!replaced) return {};
  std::string joined;
  for (std::string_view item : items) {
    if (!joined.empty()) joined += "; ";
    joined += item;
  }
  return joined;
}

// A kept byte is a code point from U+DC80 to U+DCFF, in UTF-8 ED B2 80 to
// ED B3 BF.
bool holdsKeptByte(std::string_view text) {
  for (std::size_t at = text.find('\xED'); at != std::string_view::npos;
       at = text.find('\xED', at + 1)) {
    const unsigned char second =
        static_cast<unsigned char>(at + 1 < text.size() ? text[at + 1] : 0);
    if (second == 0xB2 || second == 0xB3) return true;
  }
  return false;
}

// Whether any text, name or value of the tree still holds a kept byte.
bool treeHoldsKeptBytes(const Document* doc) {
  const std::string_view buffer = doc->lexer->buffer;
  const Node* top = &doc->root;
  for (const Node* node = top->firstChild; node;) {
    if (node->textEnd > node->textStart && node->textEnd <= buffer.size() &&
        holdsKeptByte(buffer.substr(node->textStart, node->textEnd - node->textStart)))
      return true;
    if (node->elementName && holdsKeptByte(node->elementName)) return true;
    for (const NodeAttribute* attribute = node->attributes; attribute; attribute = attribute->next)
      if ((attribute->name && holdsKeptByte(attribute->name)) ||
          (attribute->value && holdsKeptByte(attribute->value)))
        return true;
    if (node->firstChild) {
      node = node->firstChild;
      continue;
    }
    while (node != top && !node->next) node = node->parent;
    node = node == top ? nullptr : node->next;
  }
  return false;
}

bool hasCharsetName(uint32_t encoding) {
  return encoding != uint32_t(Encoding::Raw) && encoding != uint32_t(Encoding::Iso2022) &&
         encoding < uint32_t(Encoding::Count);
}

}  // namespace

void fixCharsetMeta(Document* doc) {
  if (!doc) return;
  const uint32_t encoding = getOptionInt(doc, OptionId::OutputEncoding);
  if (!hasCharsetName(encoding)) return;
  // Bytes kept undecoded are still in the encoding the document names. When
  // none is left to write, the output is plain ASCII and labelled as such.
  if (doc->lexer && !doc->lexer->keptCharset.empty()) {
    if (treeHoldsKeptBytes(doc)) return;
    doc->lexer->keptCharset.clear();
  }
  const bool html5 = doc->lexer && doc->lexer->isHtml5;
  const char* charset = charsetName(int(encoding));
  // ASCII output is UTF-8 as well, and HTML5 asks the declaration to say so.
  if (html5 && (encoding == uint32_t(Encoding::Ascii) || encoding == uint32_t(Encoding::Utf8)))
    charset = "utf-8";
  Node* head = findHead(&doc->root);
  if (!head) return;
  // A label that already names the output encoding stays as it is written.
  for (Node* meta = head->firstChild; meta; meta = meta->next) {
    if (!nodeIs(meta, TagId::Meta)) continue;
    NodeAttribute* declared = findAttribute(meta, AttributeId::Charset);
    if (declared && declared->value && !charsetNameFits(trimmed(declared->value), int(encoding)))
      declared->value = copyDocumentString(doc, charset);
    const char* httpEquiv = attributeValue(meta, AttributeId::HttpEquiv);
    NodeAttribute* content = findAttribute(meta, AttributeId::Content);
    if (!httpEquiv || !content || !content->value) continue;
    if (compareStringsNoCase(httpEquiv, "Content-Type") != 0) continue;
    if (charsetNameFits(charsetParameter(content->value), int(encoding))) continue;
    const std::string fixed = withCharset(content->value, charset);
    if (!fixed.empty()) content->value = copyDocumentString(doc, fixed.c_str());
  }
}

}  // namespace quarv

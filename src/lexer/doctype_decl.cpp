// Reading a DOCTYPE declaration: its root element name, PUBLIC and SYSTEM
// identifiers and internal subset, with white space outside the subset
// reduced to single spaces.
#include <string>
#include <string_view>

#include "base/ascii.h"
#include "base/reporter.h"
#include "base/string_helpers.h"
#include "dictionaries/attribute_dictionary.h"
#include "lexer/attribute_checks.h"
#include "lexer/character_classes.h"
#include "lexer/doctype.h"
#include "lexer/lexer.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer_internal.h"
#include "lexer/xml_names.h"

namespace quarv::tokenizer {
namespace {

// RootName is the start; every finished name, keyword, literal or subset leads back to
// BetweenItems, the one state in which ">" completes the declaration.
enum class DeclState { RootName, BetweenItems, Keyword, Literal, Subset };

// Items are remembered as offsets, not pointers, because the lexer's text grows with each
// character read.
struct DeclReader {
  DeclState state = DeclState::RootName;
  uint32_t itemStart = 0;  // buffer offset where the current name, keyword or literal begins
  int32_t quote = 0;
  bool systemNext = false;  // the next literal is the SYSTEM identifier
  bool previousWhite = false;
};

// Does the text consist of markup declarations, processing instructions,
// comments, parameter entity references and white space only? Anything
// else is not an internal subset and would be copied into the output as
// garbage.
bool isMarkupDeclarations(std::string_view text) {
  // In each branch end becomes the offset of the construct's last character within rest, or stays
  // npos when it is unterminated. For "%a; " the ";" is at 2, so at moves to 3; the space gives
  // end 0 and at reaches 4. Empty text passes.
  std::size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    std::size_t end = std::string_view::npos;
    if (isWhite(static_cast<unsigned char>(rest[0]))) {
      end = 0;
    } else if (rest[0] == '%') {
      end = rest.find(';');
      if (end == 1) return false;
    } else if (rest.starts_with("<!--")) {
      // The search starts after the opening "<!--", so "<!-->" does not count as closed. The npos
      // test must come before the addition, which would otherwise wrap to a small valid offset.
      end = rest.find("-->", 4);
      if (end != std::string_view::npos) end += 2;
    } else if (rest.starts_with("<?")) {
      end = rest.find("?>", 2);
      if (end != std::string_view::npos) ++end;
    } else if (rest.starts_with("<!") && rest.size() > 2 &&
               isAsciiLetter(static_cast<unsigned char>(rest[2]))) {
      // A ">" inside quotes belongs to a value, as in an entity whose replacement text holds
      // markup, and must not end the declaration.
      char quote = 0;
      for (std::size_t i = 2; i < rest.size() && end == std::string_view::npos; ++i) {
        if (quote) {
          if (rest[i] == quote) quote = 0;
        } else if (rest[i] == '"' || rest[i] == '\'') {
          quote = rest[i];
        } else if (rest[i] == '>') {
          end = i;
        }
      }
    }
    if (end == std::string_view::npos) return false;
    at += end + 1;
  }
  return true;
}

enum class DeclEnd { Complete, Malformed, EndOfInput };

// Reads the declaration up to its ">".
DeclEnd readDeclaration(Lexer* lexer, Node* node) {
  InputStream* in = lexer->input;
  DeclReader reader;
  reader.itemStart = lexer->tree->textSize();
  for (int32_t c = readChar(in); c != -1; c = readChar(in)) {
    // Outside the subset only the first character of a white space run is stored, inside literals
    // too. The subset is stored unchanged.
    if (reader.state != DeclState::Subset) {
      if (c == '\n') c = ' ';
      const bool white = isWhite(c);
      if (white && reader.previousWhite) continue;
      reader.previousWhite = white;
    }
    appendLexerChar(lexer, uint32_t(c));
    switch (reader.state) {
      case DeclState::RootName:
        if (isWhite(c) || c == '>' || c == '[') {
          // The delimiter has already been appended and is a single byte, so the name ends one
          // byte before the end of the text: "html " starting at 0 gives size 5 and end 4.
          const uint32_t end = lexer->tree->textSize() - 1;
          const std::string name(
              std::string_view(lexer->tree->text).substr(reader.itemStart, end - reader.itemStart));
          node->elementName = copyDocumentString(lexer, name.c_str());
          // The delimiter also matters to BetweenItems, which completes on ">" and opens the
          // subset on "[". It is put back to be read again, and its stored byte is removed so that
          // it is not stored twice.
          if (c == '>' || c == '[') {
            removeBytes(lexer, 1);
            ungetChar(c, in);
            reader.previousWhite = false;
          }
          reader.state = DeclState::BetweenItems;
        }
        break;
      case DeclState::BetweenItems:
        if (c == 'P' || c == 'p' || c == 'S' || c == 's') {
          reader.state = DeclState::Keyword;
          // The letter is already stored and part of the keyword, hence the 1 taken off; for a
          // literal or subset the start lies after the opening delimiter.
          reader.itemStart = lexer->tree->textSize() - 1;
        } else if (c == '"' || c == '\'') {
          reader.state = DeclState::Literal;
          reader.quote = c;
          reader.itemStart = lexer->tree->textSize();
        } else if (c == '[') {
          reader.state = DeclState::Subset;
          reader.itemStart = lexer->tree->textSize();
        } else if (c == '>') {
          return DeclEnd::Complete;
        }
        break;
      case DeclState::Keyword:
        if (isWhite(c) || c == '>') {
          const uint32_t end = lexer->tree->textSize() - 1;
          const std::string_view keyword =
              std::string_view(lexer->tree->text).substr(reader.itemStart, end - reader.itemStart);
          // Any keyword other than SYSTEM leaves the next literal to be taken as the PUBLIC
          // identifier.
          reader.systemNext = equalsNoCase(keyword, "SYSTEM");
          if (c == '>') {
            removeBytes(lexer, 1);
            ungetChar(c, in);
            reader.previousWhite = false;
          }
          reader.state = DeclState::BetweenItems;
        }
        break;
      case DeclState::Literal:
        // A browser ends an HTML declaration at ">" even inside a literal
        // whose quote is missing; the page after it must not be lost.
        if (c == '>' && !isXmlInput(lexer)) return DeclEnd::Malformed;
        if (c == reader.quote) {
          const uint32_t end = lexer->tree->textSize() - 1;
          const std::string value(
              std::string_view(lexer->tree->text).substr(reader.itemStart, end - reader.itemStart));
          NodeAttribute* identifier = makeAttribute(lexer, reader.systemNext ? "SYSTEM" : "PUBLIC",
                                                    value.c_str(), reader.quote);
          appendAttribute(node, identifier);
          // A literal that follows without a keyword is the SYSTEM identifier: in PUBLIC "a" "b",
          // "a" becomes PUBLIC and "b" becomes SYSTEM.
          reader.systemNext = true;
          reader.state = DeclState::BetweenItems;
        }
        break;
      case DeclState::Subset:
        // HTML has no internal subset: its first ">" ends the declaration.
        if (c == '>' && !isXmlInput(lexer)) return DeclEnd::Malformed;
        if (c == ']') {
          const uint32_t end = lexer->tree->textSize() - 1;
          const std::string_view text =
              std::string_view(lexer->tree->text).substr(reader.itemStart, end - reader.itemStart);
          reader.state = DeclState::BetweenItems;
          reader.previousWhite = false;
          // A bad subset costs only itself: it is reported and gets no child node, while reading
          // goes on and the root name and identifiers survive.
          if (!isMarkupDeclarations(text)) {
            reportTagWarning(lexer->reporter, nullptr, nullptr, MessageCode::MalformedDoctype);
            break;
          }
          // The child refers to the stored text by offsets and excludes both brackets. It is
          // linked by hand as the last child of the DOCTYPE node.
          Node* subset = newNode(lexer);
          subset->textStart = reader.itemStart;
          subset->textEnd = end;
          subset->parent = node;
          subset->prev = node->lastChild;
          (node->lastChild ? node->lastChild->next : node->firstChild) = subset;
          node->lastChild = subset;
          reader.state = DeclState::BetweenItems;
          reader.previousWhite = false;
        }
        break;
    }
  }
  return DeclEnd::EndOfInput;
}

}  // namespace

Node* readDocType(Lexer* lexer, int32_t c) {
  InputStream* in = lexer->input;
  // The caller has already stored the first character of the root name. Putting it back and
  // removing its bytes, which may be several, lets readDeclaration treat it like the rest of the
  // name.
  ungetChar(c, in);
  removeBytes(lexer, storedLength(c));

  Node* node = newTokenNode(lexer, NodeKind::DocTypeDecl);
  node->textStart = lexer->textStart;
  lexer->wasWhite = false;
  const DeclEnd end = readDeclaration(lexer, node);
  bool keep = false;
  // Drops what the abandoned declaration stored, so that none of it turns up as document text.
  if (end == DeclEnd::Malformed) removeBytes(lexer, lexer->tree->textSize() - node->textStart);
  if (end == DeclEnd::Complete) {
    removeBytes(lexer, 1);  // the ">"
    node->textEnd = lexer->tree->textSize();
    if (NodeAttribute* system = findAttributeByName(node, "SYSTEM")) checkUri(lexer, node, system);
    keep = node->elementName && isValidXmlName(node->elementName);
  }
  if (!keep) {
    reportTagWarning(lexer->reporter, nullptr, nullptr, MessageCode::MalformedDoctype);
    freeNode(lexer, node);
    node = nullptr;
  }
  lexer->textEnd = lexer->tree->textSize();
  lexer->state = LexerState::InText;
  lexer->wasWhite = false;
  // Only the first DOCTYPE that yields a version counts, and XML input is not looked up, so it
  // does not get the XHTML settings from here.
  if (node && lexer->givenVersion == 0 && !isXmlInput(lexer))
    lexer->givenVersion = findGivenVersion(lexer, node);
  // A rejected declaration may have left bytes in the buffer, for example when the input ended
  // early; the next token must start after them.
  if (!node) lexer->textStart = lexer->tree->textSize();
  return node;
}

}  // namespace quarv::tokenizer

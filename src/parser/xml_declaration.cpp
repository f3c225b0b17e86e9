// The XML declaration of XML and XHTML output: made when missing, with the
// version and the output encoding it lacks.
#include <string>
#include <string_view>

#include "base/ascii.h"
#include "charsets/encoding_names.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "parser/parser.h"
#include "parser/tree_ops.h"
#include "parser/xml_declaration.h"

namespace quarv {

void fixXmlDeclaration(Lexer* lexer) {
  Node* root = &lexer->tree->root;
  Node* declaration = root->firstChild;
  if (!declaration || declaration->kind != NodeKind::XmlDeclaration) {
    declaration = newNode(lexer);
    declaration->kind = NodeKind::XmlDeclaration;
    declaration->textStart = declaration->textEnd = lexer->tree->textSize();
    if (root->firstChild)
      insertBefore(root->firstChild, declaration);
    else
      appendChild(root, declaration);
  }
  const Encoding output = getOptionEncoding(lexer->options, OptionId::OutputEncoding);
  if (!findAttributeByName(declaration, "encoding") && output != Encoding::Utf8) {
    // Bytes kept undecoded are named by the charset the input declared; a
    // declaration's values read back folded to lower case.
    std::string kept = lexer->keptCharset;
    for (char& c : kept) c = char(toLowerAscii(static_cast<unsigned char>(c)));
    const char* name = kept.empty() ? charsetName(output) : kept.c_str();
    if (std::string_view(name) != "unknown") addAttribute(lexer, declaration, "encoding", name);
  }
  if (!findAttributeByName(declaration, "version"))
    addAttribute(lexer, declaration, "version", "1.0");
}

}  // namespace quarv

// Scanning the attribute list of a start tag, with the recovery from missing
// or stray quote marks, missing ">", server-side blocks inside the tag and
// values that would swallow half the document.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarv {

struct AttributeDef;
struct Lexer;

struct Node;
struct NodeAttribute;

// The attributes up to the end of the tag, in source order; isEmpty is set
// when the tag ended with "/>".
NodeAttribute* parseAttributes(Lexer* lexer, bool* isEmpty);
// A name owned by the document, its length stored when asked; or null, with
// at most one of asp and php set to a server-side block found in its place,
// or null alone when the tag ended.
char* parseAttributeName(Lexer* lexer, bool* isEmpty, Node** asp, Node** php,
                         uint32_t* length = nullptr);
// A value owned by the document, or null for none. def is the dictionary's
// entry for the name (null when it has none); foldCase lowers the value (the
// XML declaration's pseudo-attributes).
char* parseAttributeValue(Lexer* lexer, std::string_view name, const AttributeDef* def,
                          bool foldCase, bool* isEmpty, int32_t* delimiter);
// An ASCII letter followed by name characters.
bool isValidAttrName(const char* name);

}  // namespace quarv

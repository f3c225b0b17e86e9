// The attribute check routines that the tag table attaches to elements.
// Each looks at the attributes of one element node after it is parsed and
// reports or repairs what is missing or wrong.
#pragma once

#include "dictionaries/routines.h"

namespace quarv {

struct Lexer;
struct Node;

using CheckFunction = void (*)(Lexer* lexer, Node* node);

// The function of a check named in the tag tables; null for None.
CheckFunction checkFunctionFor(CheckRoutine routine);

// Every element of the list starting at node, and their descendants: the
// element's own routine, or the generic check of each attribute.
void checkAttributes(Lexer* lexer, Node* node);
void checkGenericElement(Lexer* lexer, Node* node);

void checkArea(Lexer* lexer, Node* node);
void checkCaption(Lexer* lexer, Node* node);
void checkForm(Lexer* lexer, Node* node);
void checkHtml(Lexer* lexer, Node* node);
void checkImg(Lexer* lexer, Node* node);
void checkLink(Lexer* lexer, Node* node);
void checkMeta(Lexer* lexer, Node* node);
void checkScript(Lexer* lexer, Node* node);
void checkStyle(Lexer* lexer, Node* node);
void checkTable(Lexer* lexer, Node* node);

}  // namespace quarv

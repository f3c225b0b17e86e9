// The attribute check routines that the tag table attaches to elements.
// Each looks at the attributes of one element node after it is parsed and
// reports or repairs what is missing or wrong.
#pragma once

#include "dictionaries/routines.h"

namespace quarv {

struct Document;
struct Node;

using CheckFunction = void (*)(Document* doc, Node* node);

// The function of a check named in the tag tables; null for None.
CheckFunction checkFunctionFor(CheckRoutine routine);

// Every element of the list starting at node, and their descendants: the
// element's own routine, or the generic check of each attribute.
void checkAttributes(Document* doc, Node* node);
void checkGenericElement(Document* doc, Node* node);

void checkArea(Document* doc, Node* node);
void checkCaption(Document* doc, Node* node);
void checkForm(Document* doc, Node* node);
void checkHtml(Document* doc, Node* node);
void checkImg(Document* doc, Node* node);
void checkLink(Document* doc, Node* node);
void checkMeta(Document* doc, Node* node);
void checkScript(Document* doc, Node* node);
void checkStyle(Document* doc, Node* node);
void checkTable(Document* doc, Node* node);

}  // namespace quarv

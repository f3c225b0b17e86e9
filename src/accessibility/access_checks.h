// The accessibility checks. Each element check takes the element the walk
// is at, tests the priority itself and reports through reportAccess; the
// whole-document checks take the document and look at its tree.
#pragma once

namespace quarv {

struct Document;
struct Node;

// Visits the node and its whole subtree, giving each element the checks
// of its row (framework.cpp).
void accessWalk(Document* doc, Node* node);

// Images, buttons and colour (checks_images.cpp).
void accessImage(Document* doc, Node* img);
void accessImageButton(Document* doc, Node* input);
void accessColorAlone(Document* doc, Node* element);

// Applets, objects, embedded media and scripts (checks_objects.cpp).
void accessTextEquivalents(Document* doc, Node* element);
void accessProgrammaticTesting(Document* doc, Node* element);
void accessEnsureAccessible(Document* doc, Node* element);
void accessFlicker(Document* doc, Node* element);
void accessAppletContent(Document* doc, Node* applet);
void accessObjectContent(Document* doc, Node* object);
void accessMultimediaSource(Document* doc, Node* embed);
void accessNoscript(Document* doc, Node* script);

// Links and image maps (checks_links.cpp).
void accessAnchor(Document* doc, Node* a);
void accessArea(Document* doc, Node* area);
void accessMapLinks(Document* doc, Node* map);

// Frames (checks_frames.cpp).
void accessFrame(Document* doc, Node* frame);
void accessInlineFrame(Document* doc, Node* iframe);
void accessFrameset(Document* doc, Node* frameset);

// Mouse-only event handlers, over every node of the tree (checks_keyboard.cpp).
void accessKeyboard(Document* doc, Node* node);

// Tables (checks_tables.cpp).
void accessTable(Document* doc, Node* table);
void accessHeaderAbbr(Document* doc, Node* th);

// Document structure (checks_structure.cpp).
void accessHeading(Document* doc, Node* heading);
void accessPotentialHeading(Document* doc, Node* p);
void accessList(Document* doc, Node* element);
void accessLanguage(Document* doc, Node* html);
void accessDocType(Document* doc);
void accessAsciiArt(Document* doc, Node* element);

// Metadata in the head (checks_metadata.cpp).
bool accessMetadata(Document* doc, Node* node, bool found);
void accessHeadMetadata(Document* doc, Node* head);

// Form labels (checks_forms.cpp).
void accessLabel(Document* doc, Node* label);
void accessInputId(Document* doc, Node* input);

// Style and presentation (checks_presentation.cpp).
void accessStyleSheetUse(Document* doc);
void accessStyleAttributes(Document* doc, Node* node);
void accessStyleSheetLink(Document* doc, Node* link);
void accessStyleElement(Document* doc, Node* style);
void accessContrast(Document* doc, Node* element);
void accessDeprecated(Document* doc, Node* element);
void accessBlinking(Document* doc, Node* element);

}  // namespace quarv

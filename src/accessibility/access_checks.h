// The accessibility checks. Each element check takes the element the walk
// is at, tests the priority itself and reports through reportAccess; the
// whole-document checks take the document and look at its tree.
#pragma once

namespace quarv {

struct AccessChecker;
struct Node;

// Visits the node and its whole subtree, giving each element the checks
// of its row (framework.cpp).
void accessWalk(AccessChecker* checker, Node* node);

// Images, buttons and colour (checks_images.cpp).
void accessImage(AccessChecker* checker, Node* img);
void accessImageButton(AccessChecker* checker, Node* input);
void accessColorAlone(AccessChecker* checker, Node* element);

// Applets, objects, embedded media and scripts (checks_objects.cpp).
void accessTextEquivalents(AccessChecker* checker, Node* element);
void accessProgrammaticTesting(AccessChecker* checker, Node* element);
void accessEnsureAccessible(AccessChecker* checker, Node* element);
void accessFlicker(AccessChecker* checker, Node* element);
void accessAppletContent(AccessChecker* checker, Node* applet);
void accessObjectContent(AccessChecker* checker, Node* object);
void accessMultimediaSource(AccessChecker* checker, Node* embed);
void accessNoscript(AccessChecker* checker, Node* script);

// Links and image maps (checks_links.cpp).
void accessAnchor(AccessChecker* checker, Node* a);
void accessArea(AccessChecker* checker, Node* area);
void accessMapLinks(AccessChecker* checker, Node* map);

// Frames (checks_frames.cpp).
void accessFrame(AccessChecker* checker, Node* frame);
void accessInlineFrame(AccessChecker* checker, Node* iframe);
void accessFrameset(AccessChecker* checker, Node* frameset);

// Mouse-only event handlers, over every node of the tree (checks_keyboard.cpp).
void accessKeyboard(AccessChecker* checker, Node* node);

// Tables (checks_tables.cpp).
void accessTable(AccessChecker* checker, Node* table);
void accessHeaderAbbr(AccessChecker* checker, Node* th);

// Document structure (checks_structure.cpp).
void accessHeading(AccessChecker* checker, Node* heading);
void accessPotentialHeading(AccessChecker* checker, Node* p);
void accessList(AccessChecker* checker, Node* element);
void accessLanguage(AccessChecker* checker, Node* html);
void accessDocType(AccessChecker* checker);
void accessAsciiArt(AccessChecker* checker, Node* element);

// Metadata in the head (checks_metadata.cpp).
bool accessMetadata(AccessChecker* checker, Node* node, bool found);
void accessHeadMetadata(AccessChecker* checker, Node* head);

// Form labels (checks_forms.cpp).
void accessLabel(AccessChecker* checker, Node* label);
void accessInputId(AccessChecker* checker, Node* input);

// Style and presentation (checks_presentation.cpp).
void accessStyleSheetUse(AccessChecker* checker);
void accessStyleAttributes(AccessChecker* checker, Node* node);
void accessStyleSheetLink(AccessChecker* checker, Node* link);
void accessStyleElement(AccessChecker* checker, Node* style);
void accessContrast(AccessChecker* checker, Node* element);
void accessDeprecated(AccessChecker* checker, Node* element);
void accessBlinking(AccessChecker* checker, Node* element);

}  // namespace quarv

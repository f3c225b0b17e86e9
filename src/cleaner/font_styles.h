// The declarations that stand for a font element's face, size and color.
#pragma once

namespace quarv {

struct Cleaner;
struct Node;

// Adds to target the declarations of the font's face, size and color
// attributes, in attribute order. A p receiving size 6, 5 or 4 becomes h1,
// h2 or h3 instead of receiving a size.
void addFontStyles(Cleaner* cleaner, Node* target, const Node* font);

}  // namespace quarv

/*
 * Gives elements and attributes of embedded SVG and MathML the mixed-case spelling their
 * vocabularies require. A name is first folded to lower case, then looked up in a table keyed by
 * the folded form; a name without an entry stays in lower case. Because folding comes first, the
 * outcome does not depend on how the name was typed, and running the pass again changes nothing.
 * The math flag selects the vocabulary for the whole element, and child elements are not visited.
 */
#include "lexer/foreign_names.h"

#include <cstring>
#include <string_view>

#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"
#include "tree/node.h"

namespace quarv {
namespace {

// The key must be the lower-case form of the adjusted name, since lookups compare exactly; an
// entry with a capital in its key would never match.
struct NameFix {
  std::string_view folded;
  const char* adjusted;
};

// The SVG element names with upper-case letters.
constexpr NameFix kSvgElementNames[] = {
    {"altglyph", "altGlyph"},
    {"altglyphdef", "altGlyphDef"},
    {"altglyphitem", "altGlyphItem"},
    {"animatecolor", "animateColor"},
    {"animatemotion", "animateMotion"},
    {"animatetransform", "animateTransform"},
    {"clippath", "clipPath"},
    {"feblend", "feBlend"},
    {"fecolormatrix", "feColorMatrix"},
    {"fecomponenttransfer", "feComponentTransfer"},
    {"fecomposite", "feComposite"},
    {"feconvolvematrix", "feConvolveMatrix"},
    {"fediffuselighting", "feDiffuseLighting"},
    {"fedisplacementmap", "feDisplacementMap"},
    {"fedistantlight", "feDistantLight"},
    {"fedropshadow", "feDropShadow"},
    {"feflood", "feFlood"},
    {"fefunca", "feFuncA"},
    {"fefuncb", "feFuncB"},
    {"fefuncg", "feFuncG"},
    {"fefuncr", "feFuncR"},
    {"fegaussianblur", "feGaussianBlur"},
    {"feimage", "feImage"},
    {"femerge", "feMerge"},
    {"femergenode", "feMergeNode"},
    {"femorphology", "feMorphology"},
    {"feoffset", "feOffset"},
    {"fepointlight", "fePointLight"},
    {"fespecularlighting", "feSpecularLighting"},
    {"fespotlight", "feSpotLight"},
    {"fetile", "feTile"},
    {"feturbulence", "feTurbulence"},
    {"foreignobject", "foreignObject"},
    {"glyphref", "glyphRef"},
    {"lineargradient", "linearGradient"},
    {"radialgradient", "radialGradient"},
    {"textpath", "textPath"},
};

// The SVG attribute names with upper-case letters.
constexpr NameFix kSvgAttributeNames[] = {
    {"attributename", "attributeName"},
    {"attributetype", "attributeType"},
    {"basefrequency", "baseFrequency"},
    {"baseprofile", "baseProfile"},
    {"calcmode", "calcMode"},
    {"clippathunits", "clipPathUnits"},
    {"diffuseconstant", "diffuseConstant"},
    {"edgemode", "edgeMode"},
    {"filterunits", "filterUnits"},
    {"glyphref", "glyphRef"},
    {"gradienttransform", "gradientTransform"},
    {"gradientunits", "gradientUnits"},
    {"kernelmatrix", "kernelMatrix"},
    {"kernelunitlength", "kernelUnitLength"},
    {"keypoints", "keyPoints"},
    {"keysplines", "keySplines"},
    {"keytimes", "keyTimes"},
    {"lengthadjust", "lengthAdjust"},
    {"limitingconeangle", "limitingConeAngle"},
    {"markerheight", "markerHeight"},
    {"markerunits", "markerUnits"},
    {"markerwidth", "markerWidth"},
    {"maskcontentunits", "maskContentUnits"},
    {"maskunits", "maskUnits"},
    {"numoctaves", "numOctaves"},
    {"pathlength", "pathLength"},
    {"patterncontentunits", "patternContentUnits"},
    {"patterntransform", "patternTransform"},
    {"patternunits", "patternUnits"},
    {"pointsatx", "pointsAtX"},
    {"pointsaty", "pointsAtY"},
    {"pointsatz", "pointsAtZ"},
    {"preservealpha", "preserveAlpha"},
    {"preserveaspectratio", "preserveAspectRatio"},
    {"primitiveunits", "primitiveUnits"},
    {"refx", "refX"},
    {"refy", "refY"},
    {"repeatcount", "repeatCount"},
    {"repeatdur", "repeatDur"},
    {"requiredextensions", "requiredExtensions"},
    {"requiredfeatures", "requiredFeatures"},
    {"specularconstant", "specularConstant"},
    {"specularexponent", "specularExponent"},
    {"spreadmethod", "spreadMethod"},
    {"startoffset", "startOffset"},
    {"stddeviation", "stdDeviation"},
    {"stitchtiles", "stitchTiles"},
    {"surfacescale", "surfaceScale"},
    {"systemlanguage", "systemLanguage"},
    {"tablevalues", "tableValues"},
    {"targetx", "targetX"},
    {"targety", "targetY"},
    {"textlength", "textLength"},
    {"viewbox", "viewBox"},
    {"viewtarget", "viewTarget"},
    {"xchannelselector", "xChannelSelector"},
    {"ychannelselector", "yChannelSelector"},
    {"zoomandpan", "zoomAndPan"},
};

// MathML needs this one attribute only. An SVG element does not consult this table, so there the
// same attribute stays "definitionurl".
constexpr NameFix kMathAttributeNames[] = {
    {"definitionurl", "definitionURL"},
};

// The array size is deduced, so entries can be added to a table without updating a count. The scan
// is linear and needs no sorted order. Null means that the folded name is already the right one.
template <std::size_t N>
const char* adjustedName(const NameFix (&fixes)[N], std::string_view folded) {
  for (const NameFix& fix : fixes)
    if (fix.folded == folded) return fix.adjusted;
  return nullptr;
}

// Folds an attribute name and replaces it by the table's spelling when
// there is one.
template <std::size_t N>
void adjust(Lexer* lexer, NodeAttribute* attribute, const NameFix (&fixes)[N]) {
  // A null name cannot be turned into the string_view the lookup takes. For other names folding
  // must come first: "VIEWBOX" becomes "viewbox", which the table turns into "viewBox", while
  // "WIDTH" has no entry and ends as "width".
  if (!attribute->name) return;
  lowerAttributeName(lexer, attribute);
  // The name now points at a literal in the table, not at a copy belonging to the document, so it
  // must not be written through or freed.
  if (const char* adjusted = adjustedName(fixes, attribute->name)) attribute->name = adjusted;
}

}  // namespace

// Works on the attributes alone and leaves the element's own name untouched, for callers that do
// not want it changed.
void adjustForeignAttributeNames(Lexer* lexer, Node* element, bool math) {
  if (!element) return;
  for (NodeAttribute* attribute = element->attributes; attribute; attribute = attribute->next) {
    // Cleared for every attribute, even one without a name, because adjust returns early only
    // after this. Later code cannot count on a definition being attached to an attribute of a
    // foreign element.
    attribute->attrDef = nullptr;
    if (math)
      adjust(lexer, attribute, kMathAttributeNames);
    else
      adjust(lexer, attribute, kSvgAttributeNames);
  }
}

// Handles the element's name and then its attributes; a null element is ignored. The two steps do
// not depend on each other, as the attribute table is chosen by the flag and not by the element's
// name.
void adjustForeignNames(Lexer* lexer, Node* element, bool math) {
  if (!element) return;
  lowerElementName(lexer, element);
  // MathML element names are all lower case, so folding is enough for them. For SVG,
  // "LINEARGRADIENT" folds to "lineargradient" and is then replaced by "linearGradient", again a
  // pointer to constant text.
  if (!math && element->elementName) {
    if (const char* adjusted = adjustedName(kSvgElementNames, element->elementName))
      element->elementName = adjusted;
  }
  adjustForeignAttributeNames(lexer, element, math);
}

}  // namespace quarv

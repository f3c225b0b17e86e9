// Images: text alternatives, long descriptions and d-links, server-side
// maps, image buttons, and the colour reminder of graphical elements.
#include <cstring>
#include <string_view>

#include "accessibility/access_checks.h"
#include "accessibility/access_helpers.h"
#include "accessibility/accessibility_context.h"
#include "base/string_helpers.h"
#include "config/option_store.h"
#include "lexer/node_ops.h"

namespace quarv {
namespace {

// Judges an image in two passes: one over its attributes, which may report the alt at once and
// gathers the rest as flags, and one over the siblings after it, which looks for a d-link.
// accessImage runs both before it weighs the flags, because the second pass also picks the node
// where the remaining findings are reported. The image button and colour checks stand apart and
// share no findings with it. Each check returns early outside priorities 1 to 3.
inline constexpr std::size_t kLongestAlt = 150;

// An element without a row here gets no report from accessColorAlone.
constexpr ElementCode kColorAloneCodes[] = {
    {TagId::Img, AccessCode::ColorAloneImage},     {TagId::Applet, AccessCode::ColorAloneApplet},
    {TagId::Object, AccessCode::ColorAloneObject}, {TagId::Script, AccessCode::ColorAloneScript},
    {TagId::Input, AccessCode::ColorAloneInput},
};

// The flags start false and are only ever set, so a repeated attribute can add a finding but not
// withdraw one. Without a height attribute low stays false, and the image cannot pass as
// decoration.
struct ImageFindings {
  bool acceptableAlt = false;
  bool narrow = false;
  bool wide = false;
  bool low = false;
  bool longDescription = false;
  bool serverSideMap = false;
};

bool containsText(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Reports a suspicious alt by its kind and tells whether the alt still
// counts as given.
bool judgeAlt(AccessChecker* checker, Node* img, const char* alt) {
  const std::string_view text(alt);
  const bool placeholder = containsText(text, "image") || containsText(text, "photo");
  const bool fileSize = text.size() > 4 && text.ends_with("bytes");
  const bool filename = hasImageExtension(alt);
  // An alt of exactly 150 bytes is suspicious but not too long, so with no other mark it falls to
  // the last branch, as does one marked only by "object". Both return false unreported, and
  // accessImage then reports the alt as missing unless another alt attribute passed.
  const bool suspicious = text.size() >= kLongestAlt || placeholder ||
                          containsText(text, "object") || fileSize || filename;
  if (!suspicious) return true;
  // At most one report per alt, so the order decides: an image file name that contains "photo" is
  // reported as a file name, not as a placeholder.
  if (text.size() > kLongestAlt) {
    reportAccess(checker, img, AccessCode::AltTooLong);
  } else if (filename) {
    reportAccess(checker, img, AccessCode::AltFilename);
  } else if (placeholder) {
    reportAccess(checker, img, AccessCode::AltPlaceholder);
  } else if (fileSize) {
    reportAccess(checker, img, AccessCode::AltFileSize);
  } else {
    return false;
  }
  return true;
}

ImageFindings examineImage(AccessChecker* checker, Node* img) {
  ImageFindings found;
  for (const NodeAttribute* attribute = img->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Alt) && attribute->value) {
      if (judgeAlt(checker, img, attribute->value)) found.acceptableAlt = true;
    } else if (attributeIs(attribute, AttributeId::Width) && hasValue(attribute)) {
      // readNumber gives 0 without digits, so "50%" counts as 50 and "auto" as narrow.
      const int32_t width = readNumber(attribute->value);
      if (width < 30) found.narrow = true;
      if (width > 150) found.wide = true;
    } else if (attributeIs(attribute, AttributeId::Height) && hasValue(attribute)) {
      if (readNumber(attribute->value) < 30) found.low = true;
    } else if (attributeIs(attribute, AttributeId::Longdesc) && hasValue(attribute)) {
      // A single character such as "#" does not count as a description.
      if (std::strlen(attribute->value) > 1) found.longDescription = true;
    } else if (attributeIs(attribute, AttributeId::Ismap)) {
      found.serverSideMap = true;
    }
  }
  return found;
}

// A link whose whole text is "d" or "D".
bool isDLink(AccessChecker* checker, const Node* a) {
  const Node* first = a->firstChild;
  if (!isNonElement(first)) return false;
  // The view points into the shared textBuffer, so it must be compared before the next leadingText
  // call.
  const std::string_view text = leadingText(checker, first);
  return text == "d" || text == "D";
}

// Looks for a d-link after the image and moves the report node to the last
// node the search reached.
bool findDLink(AccessChecker* checker, Node* img, Node** reportNode) {
  bool found = false;
  *reportNode = img;
  if (nodeIs(img->next, TagId::A)) {
    *reportNode = img->next;
    found = isDLink(checker, img->next);
  }
  // Goes on from the link just passed, or from the image itself. For image, text, link the report
  // node ends at the link; for image and text alone it ends at the text.
  Node* after = (*reportNode)->next;
  if (isNonElement(after)) {
    *reportNode = after;
    if (nodeIs(after->next, TagId::A)) {
      *reportNode = after->next;
      // A d-link directly after the image still counts when this second link is not one.
      found = isDLink(checker, after->next) || found;
    }
  }
  return found;
}

}  // namespace

void accessImage(AccessChecker* checker, Node* img) {
  if (!atPriorityOneToThree(checker)) return;
  const ImageFindings found = examineImage(checker, img);
  Node* reportNode = img;
  const bool dLink = findDLink(checker, img, &reportNode);

  if (!found.acceptableAlt) reportAccess(checker, reportNode, AccessCode::MissingImageAlt);
  // A low image that is narrow or wide is taken as decoration (a rule or a
  // spacer) and needs no long description.
  const bool decoration = !found.longDescription && found.low && (found.narrow || found.wide);
  // A 10 by 10 spacer or a 400 by 5 rule skips this block; a 100 by 20 image is low but neither
  // narrow nor wide, so it goes in. With both a long description and a d-link nothing is reported.
  if (!decoration) {
    if (dLink && !found.longDescription)
      reportAccess(checker, reportNode, AccessCode::MissingLongdesc);
    else if (found.longDescription && !dLink)
      reportAccess(checker, reportNode, AccessCode::MissingDLink);
    else if (!found.longDescription && !dLink)
      reportAccess(checker, reportNode, AccessCode::MissingLongdescAndDLink);
  }
  if (found.serverSideMap) {
    reportAccess(checker, reportNode, AccessCode::ServerMapRequiresConversion);
    reportAccess(checker, reportNode, AccessCode::ServerMapRequiresTextLinks);
  }
}

void accessImageButton(AccessChecker* checker, Node* input) {
  if (!input->attributes || !atPriorityOneToThree(checker)) return;
  bool imageButton = false;
  bool alt = false;
  // Type and alt may come in either order, so the verdict waits for the end of the loop. A blank
  // alt counts as missing here, while examineImage rules out only a null value.
  for (const NodeAttribute* attribute = input->attributes; attribute; attribute = attribute->next) {
    if (attributeIs(attribute, AttributeId::Type) && hasValue(attribute) &&
        compareStringsNoCase(attribute->value, "image") == 0)
      imageButton = true;
    else if (attributeIs(attribute, AttributeId::Alt) && hasValue(attribute))
      alt = true;
  }
  if (imageButton && !alt) reportAccess(checker, input, AccessCode::ImageButtonMissingAlt);
}

void accessColorAlone(AccessChecker* checker, Node* element) {
  if (!atPriorityOneToThree(checker)) return;
  if (const ElementCode* row = findElementCode(element, kColorAloneCodes))
    reportAccess(checker, element, row->code);
}

}  // namespace quarv

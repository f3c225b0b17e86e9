/*
 * Packs what a caller knows about a problem into a Problem and hands it, with its message code, to
 * the Reporter. Fields a function doesn't name keep their defaults, such as the 256-byte
 * description size. Most calls pass through issue, which drops them when there is no reporter;
 * accessibility findings carry no Problem and go to reportAccess directly.
 */
#include "base/reporter.h"

namespace quarv {
namespace {

void issue(Reporter* reporter, MessageCode code, const Problem& problem) {
  if (reporter) reporter->report(code, problem);
}

}  // namespace

void reportEntityProblem(Reporter* reporter, MessageCode code, const char* entity) {
  issue(reporter, code, {.entity = entity});
}

void reportEncodingProblem(Reporter* reporter, MessageCode code, uint32_t c, bool discarded) {
  issue(reporter, code, {.character = c, .discarded = discarded});
}

void reportEncodingMismatch(Reporter* reporter, MessageCode code, Encoding detectedEncoding,
                            std::optional<Encoding> specifiedEncoding) {
  issue(reporter, code,
        {.detectedEncoding = detectedEncoding, .specifiedEncoding = specifiedEncoding});
}

// Attribute reports ask for the shorter 64-byte node description.
void reportAttributeProblem(Reporter* reporter, Node* node, const NodeAttribute* attribute,
                            MessageCode code) {
  issue(reporter, code,
        {.node = node, .attribute = attribute, .descriptionSize = kAttributeDescriptionSize});
}

void reportMissingAttribute(Reporter* reporter, Node* node, const char* name) {
  issue(reporter, MessageCode::MissingAttribute,
        {.node = node, .attributeName = name, .descriptionSize = kAttributeDescriptionSize});
}

// Builds the same Problem as reportReplacement and reportTagWarning, so the message code alone
// tells their reports apart.
void reportNestingProblem(Reporter* reporter, Node* element, Node* node, MessageCode code) {
  issue(reporter, code, {.element = element, .node = node});
}

void reportReplacement(Reporter* reporter, Node* element, Node* node, MessageCode code) {
  issue(reporter, code, {.element = element, .node = node});
}

void reportTagWarning(Reporter* reporter, Node* element, Node* node, MessageCode code) {
  issue(reporter, code, {.element = element, .node = node});
}

// Differs from reportTagWarning only in asError, which overrides the code's own level.
void reportTagError(Reporter* reporter, Node* element, Node* node, MessageCode code) {
  issue(reporter, code, {.element = element, .node = node, .asError = true});
}

void reportAccessProblem(Reporter* reporter, Node* node, AccessCode code) {
  if (reporter) reporter->reportAccess(node, code);
}

}  // namespace quarv

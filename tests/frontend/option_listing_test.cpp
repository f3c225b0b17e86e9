/*
 * Checks what the option listings say about an option. describeOption() fills an OptionListing
 * from a document and an option, and allowedValues() turns that listing into the text of permitted
 * values; a table of cases drives both, with a fresh document for each case so that a value set by
 * one cannot reach the next. The remaining tests cover the order and filtering of optionsByName()
 * and the declared tag kind behind each tag list option.
 */
#include "frontend/option_listing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/option_store.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

struct Expected {
  const char* option;
  const char* setTo;  // a value set by name first, or null for the default
  const char* typeName;
  // Null leaves this field uncompared, unlike currentText, where null is itself the expected
  // result.
  const char* valuesText;
  // Null demands a null text, as for new-pre-tags: it is set to "listing", yet the listing gives
  // no current value.
  const char* currentText;
  bool hasValues;
  const char* allowed;  // what the listings print as the allowed values
};

// The current text is often not the value that was set: "loose" comes back as "transitional", "q"
// as "q-", "2" as "2 (Priority 2 Checks)", and newline stays platform dependent even after "LF".
const Expected kCases[] = {
    {"char-encoding", nullptr, "Encoding", nullptr, "ascii", true,
     "raw, ascii, latin0, latin1, utf8, iso2022, mac, win1252, ibm858, utf16le, utf16be, utf16, "
     "big5, shiftjis"},
    {"input-encoding", "utf16le", "Encoding", nullptr, "utf16le", true, nullptr},
    {"newline", "LF", "enum", nullptr, "<em>Platform dependent</em>", true, "LF, CRLF, CR"},
    {"repeated-attributes", nullptr, "enum", nullptr, "keep-last", true, "keep-first, keep-last"},
    {"accessibility-check", "2", "enum", nullptr, "2 (Priority 2 Checks)", true, nullptr},
    {"doctype", nullptr, "DocType", nullptr, "auto", true,
     "omit, auto, strict, transitional, user"},
    {"doctype", "loose", "DocType", nullptr, "transitional", true, nullptr},
    {"new-pre-tags", "listing", "Tag names", "tagX, tagY, ...", nullptr, true, "tagX, tagY, ..."},
    {"alt-text", nullptr, "String", nullptr, nullptr, false, nullptr},
    {"css-prefix", "q", "String", nullptr, "q-", false, nullptr},
    {"indent", "auto", "AutoBool", "auto, y/n, yes/no, t/f, true/false, 1/0", "auto", true,
     nullptr},
    {"merge-divs", nullptr, "AutoBool", nullptr, "auto", true, nullptr},
    {"wrap", "40", "Integer", "0 (no wrapping), 1, 2, ...", "40", true, nullptr},
    {"show-errors", nullptr, "Integer", "0, 1, 2, ...", "6", true, nullptr},
    {"markup", "no", "Boolean", "y/n, yes/no, t/f, true/false, 1/0", "no", true,
     "y/n, yes/no, t/f, true/false, 1/0"},
};

// An empty string does not pass for an expected null.
void expectText(const char* actual, const char* expected, const char* what) {
  if (expected)
    EXPECT_STREQ(actual, expected) << what;
  else
    EXPECT_EQ(actual, nullptr) << what;
}

TEST(OptionListing, DescribesEachKindOfOption) {
  for (const Expected& c : kCases) {
    // The cases share their assertions, so the trace tells which option and value a failure
    // belongs to.
    SCOPED_TRACE(std::string(c.option) + " = " + (c.setTo ? c.setTo : "(default)"));
    test::DocumentPtr doc(createDocument());
    if (c.setTo) {
      ASSERT_TRUE(setOptionByName(doc.get(), c.option, c.setTo));
    }
    const OptionDef* option = optionByName(c.option);
    OptionListing listing;
    describeOption(doc.get(), option, &listing);
    EXPECT_STREQ(listing.name, c.option);
    EXPECT_STREQ(listing.category, categoryName(uint32_t(option->category)));
    EXPECT_STREQ(listing.typeName, c.typeName);
    if (c.valuesText) expectText(listing.valuesText, c.valuesText, "valuesText");
    expectText(listing.currentText, c.currentText, "currentText");
    EXPECT_EQ(listing.hasValues, c.hasValues);
    if (c.allowed) {
      EXPECT_EQ(allowedValues(option, listing), c.allowed);
    }
  }
}

TEST(OptionListing, QuotedDoctypeShowsTheUserKeyword) {
  test::DocumentPtr doc(createDocument());
  // The double quotes are part of the value: they enclose a public identifier, not one of the
  // doctype keywords.
  ASSERT_TRUE(setOptionByName(doc.get(), "doctype", "\"-//ACME//DTD HTML 3.14159//EN\""));
  OptionListing listing;
  describeOption(doc.get(), optionByName("doctype"), &listing);
  EXPECT_STREQ(listing.currentText, "user");
}

TEST(OptionListing, OptionsByNameAreInByteOrder) {
  for (bool withReadOnly : {false, true}) {
    const auto options = optionsByName(withReadOnly);
    std::size_t readOnly = 0, total = 0;
    OptionIterator iterator = firstOption();
    while (iterator != 0) {
      // The iterator gives a second, independent count, so the size of the sorted list is checked
      // against the option definitions and not against itself.
      readOnly += optionIsReadOnly(nextOption(&iterator)) ? 1 : 0;
      ++total;
    }
    EXPECT_EQ(options.size(), withReadOnly ? total : total - readOnly);
    // Strictly less, so a name listed twice fails as well as a wrong order. A list of one has no
    // pair to compare.
    for (std::size_t i = 1; i < options.size(); ++i)
      EXPECT_LT(std::strcmp(options[i - 1]->name, options[i]->name), 0) << options[i]->name;
    for (const OptionDef* option : options) {
      EXPECT_NE(option->id, OptionId::Unknown);
      if (!withReadOnly) {
        EXPECT_FALSE(optionIsReadOnly(option)) << option->name;
      }
    }
  }
}

TEST(OptionListing, TagListOptionsMapToTheirDeclaredKinds) {
  EXPECT_EQ(declaredTagKindOf(OptionId::NewEmptyTags), uint32_t(DeclaredTagKind::Empty));
  EXPECT_EQ(declaredTagKindOf(OptionId::NewInlineTags), uint32_t(DeclaredTagKind::Inline));
  EXPECT_EQ(declaredTagKindOf(OptionId::NewBlocklevelTags), uint32_t(DeclaredTagKind::Block));
  EXPECT_EQ(declaredTagKindOf(OptionId::NewPreTags), uint32_t(DeclaredTagKind::Pre));
  // An option that is not a tag list yields zero, not one of the kinds.
  EXPECT_EQ(declaredTagKindOf(OptionId::Wrap), 0u);
}

}  // namespace
}  // namespace quarv

/*
 * Checks how a document keeps its option values: defaults, numbers and strings set and reset, and
 * the snapshot that saves the whole set and brings it back. Tests go through the document where an
 * accessor takes one, and through optionsOf() where a function works on the store itself. Taking a
 * snapshot also runs the adjustments, so values read afterwards can differ from those that were
 * set.
 */
#include "config/option_store.h"
#include "document/document_options.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/option_snapshot.h"
#include "config/value_parsers.h"
#include "document/document.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

using test::DocumentPtr;

TEST(OptionStore, ANewDocumentHoldsEveryDefault) {
  DocumentPtr doc(createDocument());
  // Id 0 is the Unknown record, so the options proper start at 1. No option has a default string,
  // hence null for each, numeric ones included.
  for (uint32_t id = 1; id < kOptionCount; ++id) {
    const OptionDef* option = optionById(id);
    EXPECT_EQ(getOptionInt(doc.get(), OptionId(id)), option->defaultValue) << option->name;
    EXPECT_EQ(getOptionString(doc.get(), OptionId(id)), nullptr) << option->name;
  }
}

TEST(OptionStore, AccessorsToleratNullDocumentsAndIdsOutsideTheTable) {
  // The table holds 86 records with ids 0 to 85, which makes 86 the first id past its end.
  const auto outside = OptionId(86);
  // The casts pick the overload that takes a store; a bare nullptr has no type to choose by.
  EXPECT_EQ(getOptionInt(static_cast<const OptionStore*>(nullptr), OptionId::Wrap), 0u);
  EXPECT_EQ(getOptionString(static_cast<const OptionStore*>(nullptr), OptionId::AltText), nullptr);
  EXPECT_EQ(getOptionPickText(static_cast<const OptionStore*>(nullptr), OptionId::Newline),
            nullptr);
  EXPECT_STREQ(
      getOptionEncodingName(static_cast<const OptionStore*>(nullptr), OptionId::InputEncoding),
      "unknown");
  EXPECT_FALSE(setOptionInt(static_cast<OptionStore*>(nullptr), OptionId::Wrap, 1));
  EXPECT_FALSE(setOptionString(static_cast<OptionStore*>(nullptr), OptionId::AltText, "x"));
  EXPECT_FALSE(setOptionValue(static_cast<OptionStore*>(nullptr), OptionId::Wrap, "1"));
  EXPECT_FALSE(resetOption(static_cast<OptionStore*>(nullptr), OptionId::Wrap));
  EXPECT_FALSE(resetAllOptions(static_cast<OptionStore*>(nullptr)));

  DocumentPtr doc(createDocument());
  EXPECT_EQ(getOptionInt(doc.get(), outside), 0u);
  EXPECT_FALSE(setOptionInt(doc.get(), outside, 5));
  EXPECT_FALSE(setOptionString(doc.get(), outside, "x"));
  EXPECT_FALSE(resetOption(doc.get(), outside));
  // Unknown has a record in the table, yet it is refused like an id outside it.
  EXPECT_FALSE(resetOption(doc.get(), OptionId::Unknown));
}

TEST(OptionStore, PickTextFollowsTheCurrentValue) {
  DocumentPtr doc(createDocument());
  EXPECT_STREQ(getOptionPickText(doc.get(), OptionId::Newline), "LF");
  EXPECT_EQ(getOptionPickText(doc.get(), OptionId::Wrap), nullptr);
  setOptionInt(doc.get(), OptionId::Newline, 2);
  EXPECT_STREQ(getOptionPickText(doc.get(), OptionId::Newline), "CR");
  // The list is LF, CRLF, CR, so 3 is one past its end. setOptionInt stores the number without
  // checking it against the list, and the null text is how that shows.
  setOptionInt(doc.get(), OptionId::Newline, 3);
  EXPECT_EQ(getOptionPickText(doc.get(), OptionId::Newline), nullptr);
  EXPECT_STREQ(getOptionEncodingName(doc.get(), OptionId::InputEncoding), "latin1");
  // The encoding name never comes back null here: a number without an encoding gives the word
  // "unknown", as a null store does.
  setOptionInt(doc.get(), OptionId::InputEncoding, 99);
  EXPECT_STREQ(getOptionEncodingName(doc.get(), OptionId::InputEncoding), "unknown");
}

TEST(OptionStore, StringsAreCopiedReplacedAndReset) {
  DocumentPtr doc(createDocument());
  std::string text = "first";
  setOptionString(doc.get(), OptionId::AltText, text.c_str());
  // Changing the caller's string after the call proves that the store holds its own copy.
  text = "changed";
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::AltText), "first");
  setOptionString(doc.get(), OptionId::AltText, "second");
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::AltText), "second");
  // An empty string is a value of its own, distinct from null: "" is stored and read back, while
  // null removes the string.
  setOptionString(doc.get(), OptionId::AltText, "");
  ASSERT_NE(getOptionString(doc.get(), OptionId::AltText), nullptr);
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::AltText), "");
  setOptionString(doc.get(), OptionId::AltText, nullptr);
  EXPECT_EQ(getOptionString(doc.get(), OptionId::AltText), nullptr);

  setOptionString(doc.get(), OptionId::OutputFile, "out.html");
  setOptionInt(doc.get(), OptionId::Wrap, 10);
  resetAllOptions(doc.get());
  EXPECT_EQ(getOptionString(doc.get(), OptionId::OutputFile), nullptr);
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 68u);
}

TEST(OptionSnapshot, RestoreUndoesChangesMadeAfterTheSnapshot) {
  DocumentPtr doc(createDocument());
  // Wrap 0 is chosen because the adjustments replace it, which makes their run visible.
  setOptionInt(doc.get(), OptionId::Wrap, 0);
  setOptionString(doc.get(), OptionId::AltText, "kept");
  takeSnapshot(optionsOf(doc.get()));
  // The adjustment ran before the copy, so the snapshot holds its result.
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 2147483647u);
  setOptionInt(doc.get(), OptionId::InputEncoding, 4);
  // Replacing the live string must not touch the one in the snapshot, so the snapshot needs its
  // own copy of the text.
  setOptionString(doc.get(), OptionId::AltText, "changed");
  restoreSnapshot(optionsOf(doc.get()));
  // The input encoding returns to 3, its default, since it was changed to 4 only after the
  // snapshot.
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::InputEncoding), 3u);
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 2147483647u);
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::AltText), "kept");
}

TEST(OptionSnapshot, RestoringWithoutASnapshotChangesNothing) {
  DocumentPtr doc(createDocument());
  // 40 is not the default of 68, so a restore that fell back to the defaults would be noticed.
  setOptionInt(doc.get(), OptionId::Wrap, 40);
  restoreSnapshot(optionsOf(doc.get()));
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 40u);
}

// The order matters because one adjustment changes what the next one sees. Here input-xml switches
// output-xml on and output-xhtml off before the rules for XHTML are reached; the second document
// leaves input-xml off, so there those rules do apply.
TEST(OptionSnapshot, AdjustmentsFollowTheirOrder) {
  DocumentPtr doc(createDocument());
  setOptionBool(doc.get(), OptionId::InputXml, true);
  setOptionBool(doc.get(), OptionId::OutputXhtml, true);
  setOptionBool(doc.get(), OptionId::UppercaseTags, true);
  setOptionBool(doc.get(), OptionId::EncloseBlockText, true);
  setOptionInt(doc.get(), OptionId::OutputEncoding, 3);  // latin1 calls for a declaration
  setOptionBool(doc.get(), OptionId::HideEndtags, true);
  adjustOptions(optionsOf(doc.get()));
  EXPECT_FALSE(getOptionBool(doc.get(), OptionId::OutputXhtml));
  EXPECT_TRUE(getOptionBool(doc.get(), OptionId::OutputXml));
  EXPECT_TRUE(getOptionBool(doc.get(), OptionId::AssumeXmlProcins));
  // Upper case survives: output-xhtml was already off when it was looked at.
  EXPECT_TRUE(getOptionBool(doc.get(), OptionId::UppercaseTags));
  EXPECT_TRUE(getOptionBool(doc.get(), OptionId::EncloseText));
  EXPECT_TRUE(getOptionBool(doc.get(), OptionId::AddXmlDecl));
  EXPECT_TRUE(getOptionBool(doc.get(), OptionId::QuoteAmpersand));
  EXPECT_FALSE(getOptionBool(doc.get(), OptionId::HideEndtags));
  // Indent is off by default, so indent-spaces drops from its default of 2 to 0.
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::IndentSpaces), 0u);

  DocumentPtr xhtml(createDocument());
  setOptionBool(xhtml.get(), OptionId::OutputXhtml, true);
  setOptionBool(xhtml.get(), OptionId::UppercaseAttributes, true);
  // 11 is utf16. Unlike latin1 above, it brings no XML declaration, but it settles output-bom from
  // 2 (auto) to 1 (yes).
  setOptionInt(xhtml.get(), OptionId::OutputEncoding, 11);
  adjustOptions(optionsOf(xhtml.get()));
  EXPECT_TRUE(getOptionBool(xhtml.get(), OptionId::OutputXml));
  EXPECT_FALSE(getOptionBool(xhtml.get(), OptionId::UppercaseAttributes));
  EXPECT_FALSE(getOptionBool(xhtml.get(), OptionId::AddXmlDecl));
  EXPECT_EQ(getOptionInt(xhtml.get(), OptionId::OutputBom), 1u);
}

}  // namespace
}  // namespace quarv

/*
 * Checks how the text of an option becomes its stored value. A table of cases runs the parsers
 * through setOptionValue, each on a new document, and compares the verdict, the error count and
 * what was stored. The tests after it cover options whose text reaches further than their own
 * value: char-encoding sets two encodings, doctype splits into a mode and a string, and tag lists
 * also record which kinds of tags are declared. Setting by name adds the handler for unknown
 * names.
 */
#include "config/value_parsers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "config/option_store.h"
#include "document/document.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

using test::DocumentPtr;

// One text given to one option. In a rejected row the number is only a filler, as the option is
// then compared with its earlier value.
struct Case {
  OptionId id;
  const char* text;
  bool accepted;
  uint32_t number;     // expected value of a numeric option when accepted
  const char* stored;  // expected string of a String option, or null
};

// Values read by each parser: accepted forms, limits and rejections.
const Case kCases[] = {
    {OptionId::Wrap, "72", true, 72, nullptr},
    {OptionId::Wrap, "  72", true, 72, nullptr},
    {OptionId::IndentSpaces, "4x", true, 4, nullptr},
    {OptionId::IndentSpaces, "-2", false, 0, nullptr},
    {OptionId::IndentSpaces, "", false, 0, nullptr},
    {OptionId::IndentSpaces, "x4", false, 0, nullptr},
    {OptionId::Markup, "nonsense", true, 0, nullptr},
    {OptionId::Markup, "maybe", false, 0, nullptr},
    {OptionId::Markup, "Yes", true, 1, nullptr},
    {OptionId::Markup, "true", true, 1, nullptr},
    {OptionId::Markup, "1", true, 1, nullptr},
    {OptionId::Markup, "False", true, 0, nullptr},
    {OptionId::Markup, "0", true, 0, nullptr},
    {OptionId::Markup, "auto", false, 0, nullptr},
    {OptionId::Indent, "auto", true, 2, nullptr},
    {OptionId::Indent, "A", true, 2, nullptr},
    {OptionId::Indent, "y", true, 1, nullptr},
    {OptionId::Indent, "?", false, 0, nullptr},
    {OptionId::Newline, "lf", true, 0, nullptr},
    {OptionId::Newline, "CRLF", true, 1, nullptr},
    {OptionId::Newline, " cr", true, 2, nullptr},
    {OptionId::Newline, "lfcr", false, 0, nullptr},
    {OptionId::InputEncoding, "UTF8", true, 4, nullptr},
    {OptionId::InputEncoding, "shiftjis", true, 13, nullptr},
    {OptionId::InputEncoding, "utf-8", false, 0, nullptr},
    {OptionId::RepeatedAttributes, "KEEP-FIRST", true, 0, nullptr},
    {OptionId::RepeatedAttributes, "keep-last", true, 1, nullptr},
    {OptionId::RepeatedAttributes, "keep", false, 0, nullptr},
    {OptionId::Language, "  fr", true, 0, "fr"},
    {OptionId::Language, "en us", true, 0, "en"},
    {OptionId::Language, "", false, 0, nullptr},
    {OptionId::OutputFile, "\"my file.html\"", true, 0, "my file.html"},
    {OptionId::OutputFile, "'a\"b' rest", true, 0, "a\"b"},
    {OptionId::OutputFile, "  two  spaces ", true, 0, "two  spaces "},
    {OptionId::OutputFile, "", true, 0, ""},
    {OptionId::OutputFile, "caf\xC3\xA9\x93.html", true, 0, "caf\xC3\xA9\x93.html"},
    {OptionId::CssPrefix, "c", true, 0, "c-"},
    {OptionId::CssPrefix, "my-class", true, 0, "my-class-"},
    {OptionId::CssPrefix, "9c", false, 0, nullptr},
    {OptionId::CssPrefix, "-c", false, 0, nullptr},
    {OptionId::CssPrefix, "a\\12345", false, 0, nullptr},
    {OptionId::CssPrefix, "a\\1234x", true, 0, "a\\1234x-"},
    {OptionId::CssPrefix, "", false, 0, nullptr},
    {OptionId::NewInlineTags, "cfif, cfelse,cfloop", true, 0, "cfif, cfelse, cfloop"},
    {OptionId::NewBlocklevelTags, "", false, 0, nullptr},
};

// The rows show how much of a text each parser reads. A number ends at the first other character
// ("4x" is 4) and a yes/no value goes by its first letter, while a pick must match as a whole
// ("lfcr" and "keep" fail). Language stops at a blank, but file names keep inner blanks and may be
// empty. A CSS prefix gains a closing hyphen, so "c" becomes "c-".
TEST(ValueParsers, AcceptRejectAndStoreAsTheirSyntaxSays) {
  for (const Case& c : kCases) {
    DocumentPtr doc(createDocument());
    const OptionDef* option = optionById(c.id);
    // Taken before the call because a rejected text must leave the number alone: "maybe" for
    // markup has to keep the default 1.
    const uint32_t before = getOptionInt(doc.get(), c.id);
    SCOPED_TRACE(std::string(option->name) + " = [" + c.text + "]");
    EXPECT_EQ(setOptionValue(optionsOf(doc.get()), c.id, c.text), c.accepted);
    // A rejected text is reported once, except for the empty tag list, which is refused without a
    // message.
    EXPECT_EQ(doc->reporter.configErrorCount, c.accepted                            ? 0u
                                              : c.id == OptionId::NewBlocklevelTags ? 0u
                                                                                    : 1u);
    // A String option is judged by its text alone. The new document holds no string, so null after
    // a rejection shows that nothing was stored.
    if (option->type == OptionType::String) {
      const char* stored = getOptionString(doc.get(), c.id);
      if (c.stored) {
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(std::string(stored), c.stored);
      } else {
        EXPECT_EQ(stored, nullptr);
      }
    } else {
      EXPECT_EQ(getOptionInt(doc.get(), c.id), c.accepted ? c.number : before);
    }
  }
}

// One name sets both encodings, not always to the same number. Names such as mac and win1252 are
// used for reading only, with ascii (1) for output, and ascii itself is read as latin1 (3); utf8
// and latin1 serve both ways.
TEST(ValueParsers, CharEncodingSetsTheInputAndOutputEncodings) {
  struct Expect {
    const char* name;
    uint32_t input, output;
  };
  const Expect expects[] = {
      {"ascii", 3, 1}, {"latin0", 2, 1}, {"mac", 6, 1}, {"win1252", 7, 1}, {"ibm858", 8, 1},
      {"utf8", 4, 4},  {"latin1", 3, 3}, {"raw", 0, 0}, {"utf16le", 9, 9}, {"shiftjis", 13, 13}};
  for (const Expect& e : expects) {
    DocumentPtr doc(createDocument());
    EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::CharEncoding, e.name)) << e.name;
    EXPECT_EQ(getOptionInt(doc.get(), OptionId::InputEncoding), e.input) << e.name;
    EXPECT_EQ(getOptionInt(doc.get(), OptionId::OutputEncoding), e.output) << e.name;
    // setCharEncoding is a second way to the same result, tried on its own document so that the
    // first call cannot supply the expected values.
    DocumentPtr viaWord(createDocument());
    EXPECT_EQ(setCharEncoding(viaWord.get(), e.name), 0);
    EXPECT_EQ(getOptionInt(viaWord.get(), OptionId::OutputEncoding), e.output) << e.name;
  }
  DocumentPtr doc(createDocument());
  EXPECT_EQ(setCharEncoding(doc.get(), "klingon"), kStatusInvalid);
  EXPECT_EQ(doc->reporter.configErrorCount, 1u);
  // Count lies one past the last encoding and is refused.
  EXPECT_FALSE(setEncodings(optionsOf(doc.get()), Encoding::Count));
}

// The calls build on each other in one document. Quoted text is stored as the string and sets the
// mode to 4, "user"; a keyword changes only the mode, so the earlier string is still there after
// "Strict".
TEST(ValueParsers, DoctypeTakesAKeywordOrAQuotedText) {
  DocumentPtr doc(createDocument());
  EXPECT_TRUE(
      setOptionValue(optionsOf(doc.get()), OptionId::Doctype, "\"-//W3C//DTD HTML 4.01//EN\""));
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::Doctype), "-//W3C//DTD HTML 4.01//EN");
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::DoctypeMode), 4u);
  EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::Doctype, "Strict"));
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::DoctypeMode), 2u);
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::Doctype), "-//W3C//DTD HTML 4.01//EN");
  // "loose" is not among the pick texts, yet it is accepted and gives 3, the same mode as
  // "transitional".
  EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::Doctype, "loose"));
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::DoctypeMode), 3u);
  EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::Doctype, "omit"));
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::DoctypeMode), 0u);
  // An unquoted word that is no keyword is refused, and the mode keeps the 0 that "omit" set.
  EXPECT_FALSE(setOptionValue(optionsOf(doc.get()), OptionId::Doctype, "html5"));
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::DoctypeMode), 0u);
}

TEST(ValueParsers, OptionsWithoutAParserAreRefusedWithAMessage) {
  DocumentPtr doc(createDocument());
  EXPECT_FALSE(setOptionValue(optionsOf(doc.get()), OptionId::DoctypeMode, "2"));
  EXPECT_FALSE(setOptionValue(optionsOf(doc.get()), OptionId::Unknown, "2"));
  EXPECT_FALSE(setOptionValue(optionsOf(doc.get()), OptionId(84), "2"));
  EXPECT_FALSE(setOptionValue(optionsOf(doc.get()), OptionId::Wrap, nullptr));
  // Each of the four refusals counts as an error, the null text included.
  EXPECT_EQ(doc->reporter.configErrorCount, 4u);
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::DoctypeMode), 1u);
}

TEST(ValueParsers, SettingByNameFindsTheOptionOrOffersTheNameToTheHandler) {
  DocumentPtr doc(createDocument());
  EXPECT_TRUE(setOptionByName(doc.get(), "WRAP", "33"));
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 33u);
  // No handler is set yet, so an unknown name is an error at once.
  EXPECT_FALSE(setOptionByName(doc.get(), "wrapp", "33"));
  EXPECT_EQ(doc->reporter.configErrorCount, 1u);

  // The lambda captures nothing and can reach this string only because it is static.
  static std::string seen;
  setUnknownOptionHandler(doc.get(), [](const char* name, const char* value) {
    seen = std::string(name) + "=" + value;
    return seen == "mine=1";
  });
  EXPECT_TRUE(setOptionByName(doc.get(), "mine", "1"));
  EXPECT_EQ(seen, "mine=1");
  // The handler sees this name too but answers false, which makes it an error: the count goes from
  // 1 to 2. Its true answer for "mine" added none.
  EXPECT_FALSE(setOptionByName(doc.get(), "other", "2"));
  EXPECT_EQ(doc->reporter.configErrorCount, 2u);
}

TEST(ValueParsers, TagListsReplaceTheirPreviousListAndKeepOthers) {
  DocumentPtr doc(createDocument());
  EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::NewInlineTags, "a b"));
  EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::NewEmptyTags, "e"));
  // A second list takes the place of the first instead of extending it, and the list of empty tags
  // is not affected.
  EXPECT_TRUE(setOptionValue(optionsOf(doc.get()), OptionId::NewInlineTags, "c"));
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::NewInlineTags), "c");
  EXPECT_STREQ(getOptionString(doc.get(), OptionId::NewEmptyTags), "e");
  // The kinds are combined as bits. Replacing the inline list leaves its bit set, next to the one
  // for empty tags.
  EXPECT_EQ(doc->config.declaredTagKinds,
            uint32_t(DeclaredTagKind::Inline | DeclaredTagKind::Empty));
  // A text of separators only names no tag and is refused, but the previous list "c" is gone by
  // then. In this, tag lists differ from numeric options, which keep their old value.
  EXPECT_FALSE(setOptionValue(optionsOf(doc.get()), OptionId::NewInlineTags, " , "));
  EXPECT_EQ(getOptionString(doc.get(), OptionId::NewInlineTags), nullptr);
}

}  // namespace
}  // namespace quarv

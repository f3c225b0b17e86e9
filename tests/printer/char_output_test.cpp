#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/attribute_table.h"
#include "print_fixture.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "support/stage_records.h"

namespace quarv::test {
namespace {

std::string printAsText(std::initializer_list<PrintOption> options, uint32_t versions,
                        std::string_view text) {
  PrintFixture fixture(options);
  if (versions) fixture.setVersions(versions);
  fixture.text(fixture.root(), text);
  return fixture.print();
}

// The fresh lexer allows every version, so entity names come from HTML 3.2,
// the preferred one: the Latin-1 names exist there, the euro's does not.
// 0x1ffc rules out HTML 2.0 and 3.2, and the euro gets its name.
constexpr std::string_view kMixed = "\u00E9\u20AC\u4E00\u00A0x";

TEST(PrintCharacters, NonAsciiTextByOutputEncoding) {
  struct Case {
    std::initializer_list<PrintOption> options;
    uint32_t versions;
    std::string_view expected;
  };
  const Case cases[] = {
      {{}, 0, "&eacute;&#8364;&#19968;&nbsp;x\n"},
      {{{"numeric-entities", "yes"}}, 0, "&#233;&#8364;&#19968;&#160;x\n"},
      {{}, 0x1ffc, "&eacute;&euro;&#19968;&nbsp;x\n"},
      {{{"output-encoding", "latin1"}}, 0, "\xE9&#8364;&#19968;&nbsp;x\n"},
      {{{"output-encoding", "latin1"}}, 0x1ffc, "\xE9&euro;&#19968;&nbsp;x\n"},
      {{{"output-encoding", "utf8"}}, 0, "\xC3\xA9\xE2\x82\xAC\xE4\xB8\x80&nbsp;x\n"},
      {{{"output-encoding", "utf8"}, {"quote-nbsp", "no"}},
       0,
       "\xC3\xA9\xE2\x82\xAC\xE4\xB8\x80\xC2\xA0x\n"},
      // raw leaves U+00A0 alone; what it cannot carry becomes a reference
      {{{"output-encoding", "raw"}}, 0, "\xE9&#8364;&#19968;\xA0x\n"},
      {{{"output-encoding", "win1252"}}, 0, "\xE9\x80&#19968;&nbsp;x\n"},
      {{{"output-encoding", "latin0"}}, 0, "\xE9\xA4&#19968;&nbsp;x\n"},
      {{{"output-encoding", "mac"}}, 0, "\x8E\xDB&#19968;&nbsp;x\n"},
      // XML input: references are numeric
      {{{"input-xml", "yes"}}, 0, "&#233;&#8364;&#19968;&#160;x\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(printAsText(c.options, c.versions, kMixed), c.expected)
        << (c.options.size() ? c.options.begin()->value : "default");
}

TEST(PrintCharacters, CharactersAnEncodingCannotCarryNeverBecomeOtherBytes) {
  struct Case {
    std::initializer_list<PrintOption> options;
    std::string_view expected;
  };
  // U+0001, U+0080 and U+00A4 (the currency sign, whose latin0 byte is the euro's)
  const Case cases[] = {
      {{}, "&#1;&#128;&curren;\n"},
      {{{"output-encoding", "latin1"}}, "\x01&#128;\xA4\n"},
      {{{"output-encoding", "latin0"}}, "\x01\x80&curren;\n"},
      {{{"output-encoding", "big5"}}, "\x01&#128;&curren;\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(printAsText(c.options, 0, "\x01\u0080\u00A4"), c.expected)
        << (c.options.size() ? c.options.begin()->value : "ascii");
}

TEST(PrintCharacters, MarkupCharactersAndQuoteOptions) {
  struct Case {
    std::initializer_list<PrintOption> options;
    std::string_view expected;
  };
  const Case cases[] = {
      {{}, "a&lt;b&gt;c&amp;d\"e'f\n"},
      {{{"quote-marks", "yes"}}, "a&lt;b&gt;c&amp;d&quot;e&#39;f\n"},
      {{{"quote-ampersand", "no"}}, "a&lt;b&gt;c&d\"e'f\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(printAsText(c.options, 0, "a<b>c&d\"e'f"), c.expected);
}

TEST(PrintCharacters, PunctuationWrapBreaksCjkTextAfterCommasAndBeforeBrackets) {
  constexpr std::string_view kText =
      "\u4E00\u4E8C\u4E09\u56DB\u3001\u4E94\u516D\u4E03\u516B\u4E5D\u5341\u300C\u7532\u4E59\u4E19";
  const std::string wrapped = printAsText(
      {{"output-encoding", "utf8"}, {"wrap", "8"}, {"punctuation-wrap", "yes"}}, 0, kText);
  EXPECT_EQ(wrapped,
            "\u4E00\u4E8C\u4E09\u56DB\u3001\n"
            "\u4E94\u516D\u4E03\u516B\u4E5D\u5341\n"
            "\u300C\u7532\u4E59\u4E19\n");
  const std::string unwrapped = printAsText({{"output-encoding", "utf8"}, {"wrap", "8"}}, 0, kText);
  EXPECT_EQ(unwrapped, std::string(kText) + "\n");
}

TEST(PrintCharacters, Big5PunctuationBreaksByTrailByte) {
  // Big5 values travel as code points: lead byte times 256 plus trail byte.
  const std::string x = "\uA4A4";
  const std::string comma = "\uA141";    // trail 0x41: break after
  const std::string bracket = "\uA15D";  // odd trail in 0x5D-0xAC: break before
  const std::string text = x + x + comma + x + x + bracket + x + x;
  const std::string out = printAsText(
      {{"output-encoding", "big5"}, {"wrap", "4"}, {"punctuation-wrap", "yes"}}, 0, text);
  EXPECT_EQ(out,
            "\xA4\xA4\xA4\xA4\xA1\x41\n"
            "\xA4\xA4\xA4\xA4\n"
            "\xA1\x5D\xA4\xA4\xA4\xA4\n");
}

TEST(PrintCharacters, SpacesInsideNobrBecomeNonBreakingUnderClean) {
  for (const auto& [numeric, expected] :
       {std::pair{"no", "<p>a&nbsp;b c</p>\n\n"}, std::pair{"yes", "<p>a&#160;b c</p>\n\n"}}) {
    PrintFixture fixture({{"clean", "yes"}, {"numeric-entities", numeric}});
    Node* p = fixture.element(fixture.root(), TagId::P);
    fixture.text(fixture.element(p, TagId::Nobr), "a b");
    fixture.text(p, " c");
    EXPECT_EQ(fixture.print(), expected);
  }
}

// Names go on the line in blocks read up to their end: every length around
// the block, with and without upper case, with a character beyond ASCII at
// any place.
TEST(PrintCharacters, NamesOfEveryLengthAreWrittenWholeAndUpperCasedOnlyInAscii) {
  std::vector<std::string> names;
  for (std::size_t length : {0, 1, 31, 32, 33, 64, 65, 100}) {
    std::string name;
    for (std::size_t i = 0; i < length; ++i) name += "aZ-:9q"[i % 6];
    names.push_back(name);
    names.push_back(name + "\u00E9x" + name);
  }
  for (bool upperCase : {false, true}) {
    for (const std::string& name : names) {
      PrintFixture fixture({{"output-encoding", "utf8"}, {"wrap", "0"}});
      Document* doc = fixture.doc();
      const std::string out = fixture.capture([doc, &name, upperCase] {
        appendName(test::printerOf(doc), name.c_str(), upperCase);
        endLine(test::printerOf(doc), 0);
      });
      std::string expected = name;
      if (upperCase)
        for (char& c : expected)
          if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      EXPECT_EQ(out, expected + "\n") << name << (upperCase ? " upper case" : "");
    }
  }
  PrintFixture fixture;
  Document* doc = fixture.doc();
  EXPECT_EQ(fixture.capture([doc] { appendName(test::printerOf(doc), nullptr, true); }), "");
}

// Names the dictionaries spell go on the line whole, measured once per id:
// every element and attribute name, printed twice so that the second comes
// from what the first measured, must be the dictionary's own spelling.
TEST(PrintCharacters, DictionaryNamesAreWrittenAsSpelledEachTime) {
  for (bool upperCase : {false, true}) {
    PrintFixture fixture({{"wrap", "0"},
                          {"uppercase-tags", upperCase ? "yes" : "no"},
                          {"uppercase-attributes", upperCase ? "yes" : "no"}});
    Document* doc = fixture.doc();
    const auto cased = [upperCase](std::string name) {
      if (upperCase)
        for (char& c : name)
          if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      return name;
    };
    for (uint32_t id = 1; id < uint32_t(TagId::Count); ++id) {
      Node* element = fixture.element(fixture.root(), TagId(id));
      if (!element->tagDef) continue;
      const std::string name = cased(element->elementName);
      for (int time = 0; time < 2; ++time) {
        const std::string out = fixture.capture([doc, element] {
          printTag(test::printerOf(doc), PrintModeBit::NoBreak, 0, element);
          printEndTag(test::printerOf(doc), element);
          endLine(test::printerOf(doc), 0);
        });
        EXPECT_EQ(out, "<" + name + "></" + name + ">\n") << name << " time " << time;
      }
    }
    for (const AttributeDef& def : attributeTable()) {
      if (def.id == AttributeId::Unknown) continue;
      Node* element = fixture.element(fixture.root(), TagId::Div);
      const NodeAttribute* attribute = fixture.attribute(element, def.name, "v");
      EXPECT_EQ(attribute->name, def.name);
      const std::string name = cased(def.name);
      for (int time = 0; time < 2; ++time) {
        const std::string out = fixture.capture([doc, element] {
          printTag(test::printerOf(doc), PrintModeBit::NoBreak, 0, element);
          endLine(test::printerOf(doc), 0);
        });
        EXPECT_EQ(out, cased("<div ") + name + "=\"v\">\n") << name << " time " << time;
      }
    }
  }
}

}  // namespace
}  // namespace quarv::test

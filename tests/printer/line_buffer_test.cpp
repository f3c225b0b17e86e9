/*
 * Calls the printer's line functions directly, mostly inside PrintFixture::capture, which returns
 * what the given lambda wrote. The indentation passed to endLine applies to the line that follows,
 * so a test that wants an indented line starts with endLine, and its expected output begins with a
 * newline. Characters then go onto the line, with breakIfOverlong deciding between them whether to
 * break, and a last endLine finishes it. The first tests compare with literal output; the two
 * large ones at the end compare printText with a second way of producing the same text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "print_fixture.h"
#include "printer/char_output.h"
#include "printer/line_buffer.h"
#include "printer/node_printers.h"
#include "support/stage_records.h"

namespace quarv::test {
namespace {

// Text as printText hands it over: a break check before every character.
void printPlain(Document* doc, std::string_view text) {
  // The check comes before each character, so a line is broken only when another character is
  // about to follow; text that ends exactly at the width is left alone. The cast through unsigned
  // char keeps a byte above 0x7F from turning into a huge value where char is signed.
  for (char c : text) {
    breakIfOverlong(test::printerOf(doc), 0);
    printChar(test::printerOf(doc), uint32_t(static_cast<unsigned char>(c)), 0);
  }
}

// Both captures use the same printer, so the order matters: endLineIfAny must leave nothing
// behind, or the endLine after it would write more than its one newline.
TEST(PrintLineBuffer, EndLineOnAnEmptyLineWritesANewlineAndEndLineIfAnyNothing) {
  PrintFixture fixture;
  Document* doc = fixture.doc();
  EXPECT_EQ(fixture.capture([doc] { endLineIfAny(test::printerOf(doc), 0); }), "");
  EXPECT_EQ(fixture.capture([doc] { endLine(test::printerOf(doc), 0); }), "\n");
}

// Four words with their blanks take 19 columns, and the blank after them is the twentieth. The
// check before the next letter finds the line full and breaks at that blank, which appears on
// neither line.
TEST(PrintLineBuffer, BreaksAtTheLastSpaceAndDropsTheSpacesAfterIt) {
  PrintFixture fixture({{"wrap", "20"}});
  Document* doc = fixture.doc();
  const std::string out = fixture.capture([doc] {
    printPlain(doc, "aaaa bbbb cccc dddd eeee");
    endLine(test::printerOf(doc), 0);
  });
  EXPECT_EQ(out, "aaaa bbbb cccc dddd\neeee\n");
}

// The same words as in the test before, but now 4 columns of indentation count too. Three words
// end at 4 + 14 = 18 and a fourth would end at 23, so the break comes one word earlier. The
// continuation keeps the 4 of its line, not the 0 that printPlain passes.
TEST(PrintLineBuffer, IndentationCountsTowardsTheWidthAndIndentsTheContinuation) {
  PrintFixture fixture({{"wrap", "20"}});
  Document* doc = fixture.doc();
  const std::string out = fixture.capture([doc] {
    endLine(test::printerOf(doc), 4);
    printPlain(doc, "aaaa bbbb cccc dddd eeee");
    endLine(test::printerOf(doc), 0);
  });
  EXPECT_EQ(out, "\n    aaaa bbbb cccc\n    dddd eeee\n");
}

// The first mark is set after 4 characters and succeeds. The second comes when the line is already
// past 20, so it returns false and the break stays at the first mark, where the blank is dropped.
// The continuation is indented by the 6 given to markBreak, not by the 0 given to breakIfOverlong.
TEST(PrintLineBuffer, ALineMarkedWhenFullContinuesAtTheIndentationGivenThen) {
  PrintFixture fixture({{"wrap", "20"}});
  Document* doc = fixture.doc();
  const std::string out = fixture.capture([doc] {
    endLine(test::printerOf(doc), 0);
    appendText(test::printerOf(doc), "aaaa");
    EXPECT_TRUE(markBreak(test::printerOf(doc), 6));
    appendText(test::printerOf(doc), " bbbbbbbbbbbbbbbbbb");
    EXPECT_FALSE(markBreak(test::printerOf(doc), 6));
    appendText(test::printerOf(doc), "cc");
    breakIfOverlong(test::printerOf(doc), 0);
    endLine(test::printerOf(doc), 0);
  });
  EXPECT_EQ(out, "\naaaa\n      bbbbbbbbbbbbbbbbbbcc\n");
}

// The middle word has 14 letters for a width of 10. It breaks off from both neighbours but is not
// split, so its line stays over the width.
TEST(PrintLineBuffer, AWordLongerThanTheWidthBreaksOnlyAtSpaces) {
  PrintFixture fixture({{"wrap", "10"}});
  fixture.text(fixture.root(), "ab cdefghijklmnop qr");
  EXPECT_EQ(fixture.print(), "ab\ncdefghijklmnop\nqr\n");
}

TEST(PrintLineBuffer, AWordWithoutBreakPointIsWrittenWhole) {
  PrintFixture fixture;
  Document* doc = fixture.doc();
  const std::string word(100, 'x');
  const std::string out = fixture.capture([doc, &word] {
    printPlain(doc, word);
    endLine(test::printerOf(doc), 0);
  });
  EXPECT_EQ(out, word + "\n");
}

// The text is 200 * 5 + 3 = 1003 characters with a blank after every fourth letter, so there are
// plenty of places to break, and none may be used.
TEST(PrintLineBuffer, WrapZeroNeverBreaks) {
  PrintFixture fixture({{"wrap", "0"}});
  Document* doc = fixture.doc();
  std::string text;
  for (int i = 0; i < 200; ++i) text += "word ";
  text += "end";
  const std::string out = fixture.capture([doc, &text] {
    printPlain(doc, text);
    endLine(test::printerOf(doc), 0);
  });
  EXPECT_EQ(out, text + "\n");
}

// The repeating alphabet makes a lost, doubled or shifted stretch visible in the comparison, which
// a single repeated letter would hide unless the length changed too.
TEST(PrintLineBuffer, ALineLongerThanEveryEarlierOneGrowsTheBuffer) {
  PrintFixture fixture({{"wrap", "0"}});
  Document* doc = fixture.doc();
  std::string expected;
  for (int i = 0; i < 5000; ++i) expected += char('a' + i % 26);
  const std::string out = fixture.capture([doc, &expected] {
    appendText(test::printerOf(doc), "short");
    endLine(test::printerOf(doc), 0);
    printPlain(doc, expected);
    endLine(test::printerOf(doc), 0);
  });
  EXPECT_EQ(out, "short\n" + expected + "\n");
}

// Text goes onto the line in runs of plain characters and spaces, each as
// long as the line has room for; it must come out exactly as one character
// at a time would, in every mode, around every width, for words shorter and
// longer than the line and than the blocks the runs are made in.
TEST(PrintLineBuffer, TextPrintedInRunsComesOutAsOneCharacterAtATimeWould) {
  using namespace PrintModeBit;
  // The indentation of 3 counts towards the width, so at width 1 a line is overlong before its
  // first character. The other widths lie close to the word lengths below, such as 20 beside 19,
  // 20 and 21, and 1030 beside 1023 to 1025; 0 turns breaking off.
  const char* const kWidths[] = {"0", "1", "7", "20", "68", "1030"};
  const PrintMode kModes[] = {0,           NoBreak, Preformatted, Preformatted | NoBreak,
                              CommentText, Literal, AttrValue};
  const std::size_t kWordLengths[] = {1, 5, 19, 20, 21, 1023, 1024, 1025, 3000};
  std::string text;
  for (std::size_t length : kWordLengths) {
    for (std::size_t i = 0; i < length; ++i) text += char('a' + i % 26);
    // Words of odd length are followed by one blank and words of even length by two, so breaks
    // meet single and double blanks. The markup characters after them interrupt the plain runs,
    // because some modes escape them.
    text += length % 2 ? " " : "  ";
    text += "x<y & \"z\" ";
  }
  for (const char* width : kWidths) {
    for (PrintMode mode : kModes) {
      PrintFixture fixture({{"wrap", width}});
      Document* doc = fixture.doc();
      // The node has no parent: it is handed straight to printText and is not part of the printed
      // tree.
      Node* node = fixture.text(nullptr, text);
      const std::string inRuns = fixture.capture([doc, node, mode] {
        endLine(test::printerOf(doc), 3);
        printText(test::printerOf(doc), mode, 3, node);
        endLine(test::printerOf(doc), 0);
      });
      // The reference output comes from the same fixture, so both captures must start and end
      // their lines with the same endLine calls; otherwise state left by the first would show as a
      // difference in the second. The ampersand goes to its own function, and in this text a blank
      // follows it, so it never begins an entity.
      const std::string oneByOne = fixture.capture([doc, &text, mode] {
        endLine(test::printerOf(doc), 3);
        for (char c : text) {
          breakIfOverlong(test::printerOf(doc), 3);
          if (c == '&')
            printAmpersand(test::printerOf(doc), nullptr, nullptr, mode);
          else
            printChar(test::printerOf(doc), uint32_t(static_cast<unsigned char>(c)), mode);
        }
        endLine(test::printerOf(doc), 0);
      });
      EXPECT_EQ(inRuns, oneByOne) << "wrap " << width << " mode " << mode;
    }
  }
}

// The line counts characters, whatever bytes they take: text with letters
// of two, three and four bytes, and kept input bytes, must break where the
// same text in ASCII breaks, with each letter written in its own bytes.
TEST(PrintLineBuffer, WideCharactersTakeOneColumnEachAndKeepTheirBytes) {
  using namespace PrintModeBit;
  struct Wide {
    std::string_view text;   // in the tree's text
    std::string_view bytes;  // written
  };
  struct Case {
    const char* encoding;
    std::vector<Wide> letters;
  };
  // These three bytes encode the value 0xDCC1, which is 0xDC00 plus the byte 0xC1. Such a value is
  // no real character, so the output must give back the single byte in either encoding.
  const std::string_view kKeptC1 = "\xED\xB3\x81";  // input byte C1 kept as it came
  const Case kCases[] = {
      {"utf8",
       {{"\u00E9", "\xC3\xA9"},
        {"\u20AC", "\xE2\x82\xAC"},
        {"\U0001D11E", "\xF0\x9D\x84\x9E"},
        {kKeptC1, "\xC1"},
        {"\u4E2D", "\xE4\xB8\xAD"}}},
      {"latin1", {{"\u00E9", "\xE9"}, {kKeptC1, "\xC1"}, {"\u00FC", "\xFC"}}},
  };
  for (const Case& c : kCases) {
    // Every third letter of each word is wide; 'Q' stands for it in ASCII.
    std::string wideText, asciiText;
    std::vector<std::string_view> written;
    for (std::size_t length : {1, 2, 3, 5, 8, 13, 21, 34}) {
      for (std::size_t i = 0; i < length; ++i) {
        if (i % 3 == 1) {
          // The count of wide letters so far picks the next one, so the letters take turns across
          // word borders instead of starting again with each word.
          const Wide& letter = c.letters[written.size() % c.letters.size()];
          wideText += letter.text;
          asciiText += 'Q';
          written.push_back(letter.bytes);
        } else {
          wideText += char('a' + i % 26);
          asciiText += char('a' + i % 26);
        }
      }
      wideText += length % 2 ? " " : "  ";
      asciiText += length % 2 ? " " : "  ";
    }
    for (const char* width : {"1", "7", "20", "68"}) {
      for (PrintMode mode : {PrintMode(0), PrintMode(CommentText)}) {
        PrintFixture fixture({{"wrap", width}, {"output-encoding", c.encoding}});
        Document* doc = fixture.doc();
        // Each call starts with endLine at indentation 3 and ends its last line, so the ASCII and
        // the wide text are printed from the same state and can be compared.
        const auto print = [&fixture, doc, mode](Node* node) {
          return fixture.capture([doc, node, mode] {
            endLine(test::printerOf(doc), 3);
            printText(test::printerOf(doc), mode, 3, node);
            endLine(test::printerOf(doc), 0);
          });
        };
        // The ASCII printout supplies the line breaks, then each Q is exchanged for the bytes of
        // the letter it stands for, in the order noted in written. This works because all the
        // other letters are lower case. Moving past the inserted bytes makes the next search start
        // behind them, and the assertion stops the test before replace is called with no position.
        std::string expected = print(fixture.text(nullptr, asciiText));
        std::size_t at = 0;
        for (std::string_view bytes : written) {
          at = expected.find('Q', at);
          ASSERT_NE(at, std::string::npos);
          expected.replace(at, 1, bytes);
          at += bytes.size();
        }
        EXPECT_EQ(print(fixture.text(nullptr, wideText)), expected)
            << c.encoding << " wrap " << width << " mode " << mode;
      }
    }
  }
}

}  // namespace
}  // namespace quarv::test

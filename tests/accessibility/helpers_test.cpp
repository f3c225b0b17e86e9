/*
 * Pins the edge cases of the helpers that judge attribute values, blank text, file extensions and
 * numbers, and of leadingText, which reads a node's text out of the document. The string helpers
 * run over tables of input and expected result. The leadingText tests parse an empty page through
 * AccessRun first, then make nodes by hand and read them with the checker of that same document.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "access_fixture.h"
#include "accessibility/access_helpers.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "support/stage_records.h"

namespace quarv::test {
namespace {

// The attribute only borrows the pointer. The cast drops const to fit the field, so nothing may
// write through value or free it.
NodeAttribute attributeWith(const char* value) {
  NodeAttribute attribute;
  attribute.value = const_cast<char*>(value);
  return attribute;
}

TEST(AccessHelpers, HasValueNeedsACharacterOutsideWhiteSpace) {
  struct Case {
    const char* value;
    bool expected;
  };
  // White space here is space, tab, CR, LF and form feed. A vertical tab or the two bytes of a
  // UTF-8 no-break space count as a value.
  const Case cases[] = {
      {nullptr, false}, {"", false},    {" ", false}, {" \t\r\n\f", false},
      {"x", true},      {"  x ", true}, {"\v", true}, {"\xc2\xa0", true},
  };
  for (const Case& c : cases) {
    NodeAttribute attribute = attributeWith(c.value);
    EXPECT_EQ(hasValue(&attribute), c.expected) << (c.value ? c.value : "(null)");
  }
  EXPECT_FALSE(hasValue(nullptr));
}

TEST(AccessHelpers, IsBlankForNullEmptyAndWhiteText) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {nullptr, true}, {"", true}, {" ", true}, {"\n\t ", true}, {"a", false}, {" \xe9 ", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isBlank(c.text), c.expected) << (c.text ? c.text : "(null)");
}

TEST(AccessHelpers, FileExtensionLooksBackToTheSecondCharacter) {
  struct Case {
    const char* name;
    const char* expected;
  };
  // The search runs back from the end, stops at a slash or backslash and never tests the first
  // character, so "x.gif" has an extension and ".gif" has none. A long extension is cut to 19
  // characters, the dot and 18 digits, and a query string stays attached.
  const Case cases[] = {
      {"a/b.gif", ".gif"},
      {"b.gif/c", ""},
      {".gif", ""},
      {"x.gif", ".gif"},
      {"movie.MPG", ".MPG"},
      {"a.b.c", ".c"},
      {"dir.d\\file", ""},
      {"page", ""},
      {"x", ""},
      {"", ""},
      {"a.123456789012345678901234", ".123456789012345678"},
      {"http://host/x.html?q=1", ".html?q=1"},
  };
  for (const Case& c : cases) {
    // Left uninitialised, so a row with an empty result also shows that the terminator gets
    // written.
    char buffer[kExtensionSize];
    EXPECT_STREQ(fileExtension(c.name, buffer), c.expected) << c.name;
    EXPECT_LT(std::string(buffer).size(), kExtensionSize);
  }
}

TEST(AccessHelpers, ExtensionListsIgnoreLetterCaseAndNeedTheWholeExtension) {
  struct Case {
    const char* name;
    bool image;
    bool multimedia;
    bool page;
  };
  // Matching is on the whole extension: ".gifs" is not ".gif". "x/.htm" counts as a page because
  // its dot is not the first character of the name, and ".smil" is in two lists.
  const Case cases[] = {
      {"logo.GIF", true, false, false},   {"a.jpeg", true, false, false},
      {"a.bmp", true, false, false},      {"a.gifs", false, false, false},
      {"movie.MPG", false, true, false},  {"a.wmv", false, true, false},
      {"show.smil", false, true, true},   {"index.HTML", false, false, true},
      {"cgi/run.pl", false, false, true}, {"menu", false, false, false},
      {"a.htmlx", false, false, false},   {"x/.htm", false, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasImageExtension(c.name), c.image) << c.name;
    EXPECT_EQ(hasMultimediaExtension(c.name), c.multimedia) << c.name;
    EXPECT_EQ(hasPageExtension(c.name), c.page) << c.name;
  }
}

TEST(AccessHelpers, AudioExtensionsCarryTheirTranscriptCodes) {
  struct Case {
    const char* name;
    int code;  // 0: not a sound file
  };
  const Case cases[] = {
      {"a.wav", 1015}, {"a.AU", 1016}, {"a.aiff", 1017}, {"a.snd", 1018},
      {"a.ra", 1019},  {"a.rm", 1020}, {"a.mp3", 0},     {"a.ram", 0},
  };
  for (const Case& c : cases) {
    AccessCode code = AccessCode::MissingImageAlt;
    const bool found = findAudioTranscriptCode(c.name, &code);
    EXPECT_EQ(found, c.code != 0) << c.name;
    // The code is compared only after a find; its content after a miss is left open.
    if (found) {
      EXPECT_EQ(int(code), c.code) << c.name;
    }
  }
}

TEST(AccessHelpers, ReadNumberTakesSignAndDigitsAfterWhiteSpace) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Text without leading digits gives 0, reading stops at the first other character ("2 3" gives
  // 2), and values outside 32 bits are clamped to the nearest limit.
  const Case cases[] = {
      {nullptr, 0},
      {"", 0},
      {"abc", 0},
      {"12", 12},
      {"  7px", 7},
      {"-3", -3},
      {"+40", 40},
      {"2 3", 2},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readNumber(c.text), c.expected) << (c.text ? c.text : "(null)");
}

TEST(AccessHelpers, LeadingTextCopiesAtMost127BytesOfTheRange) {
  AccessRun run("1");
  run.parsePage("");
  const std::string longText(200, 'x');
  struct Case {
    std::string content;
    std::string expected;
  };
  const Case cases[] = {
      {"short", "short"},
      {"", ""},
      {longText, std::string(127, 'x')},
      {"caf\xc3\xa9", "caf\xc3\xa9"},
  };
  for (const Case& c : cases) {
    Node* node = run.text(c.content.c_str());
    EXPECT_EQ(leadingText(test::checkerOf(run.doc()), node), c.expected);
  }
  // EXPECT_STREQ tells a null pointer from "", so a null node must give a real empty string.
  EXPECT_STREQ(leadingText(test::checkerOf(run.doc()), nullptr), "");
}

TEST(AccessHelpers, AnElementNeverHasTextOfItsOwn) {
  AccessRun run("1");
  run.parsePage("");
  Node* words = run.text("words");
  Node* element = run.element(TagId::B);
  // An inferred element keeps the range of the token read when it was made.
  element->textStart = words->textStart;
  element->textEnd = words->textEnd;
  EXPECT_STREQ(leadingText(test::checkerOf(run.doc()), element), "");
  // Both nodes cover the same range, so the kind of node decides the result, not the range.
  EXPECT_STREQ(leadingText(test::checkerOf(run.doc()), words), "words");
}

TEST(AccessHelpers, RangesBeyondTheBufferAreCut) {
  AccessRun run("1");
  run.parsePage("");
  Node* node = run.text("end");
  node->textEnd = node->textStart + 1000;
  EXPECT_STREQ(leadingText(test::checkerOf(run.doc()), node), "end");
  // The start now lies past both the buffer and the node's own end, which must give an empty text.
  node->textStart = node->textEnd + 5;
  EXPECT_STREQ(leadingText(test::checkerOf(run.doc()), node), "");
}

}  // namespace
}  // namespace quarv::test

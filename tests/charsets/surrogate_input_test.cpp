// Surrogate code points in the input, as references, as the three-byte
// UTF-8 forms and as unpaired UTF-16 units, never reach the output: each
// becomes U+FFFD with a report, and the output is valid in every encoding.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "quarv/quarv.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

// The report filter gets no user pointer, so this global is how collect() finds the list to fill.
// It points into a local of process() and is null between runs, so only one run can record at a
// time.
std::vector<std::string>* gMessages = nullptr;

bool collect(Document*, MessageLevel, uint32_t, uint32_t, const char* text) {
  if (gMessages) gMessages->push_back(text);
  return false;
}

struct Processed {
  std::string output;
  std::vector<std::string> messages;
};

// The filter and options go in before the parse, so reports made while reading the input are
// recorded too. Cleaning and saving happen only while the status stays non-negative, so a failed
// step leaves output empty while the messages gathered so far are still returned.
Processed process(const std::string& input, const char* inputEncoding, const char* outputEncoding) {
  Processed run;
  gMessages = &run.messages;
  test::DocumentPtr doc(createDocument());
  setReportFilter(doc.get(), collect);
  EXPECT_TRUE(setOptionByName(doc.get(), "input-encoding", inputEncoding));
  EXPECT_TRUE(setOptionByName(doc.get(), "output-encoding", outputEncoding));
  EXPECT_TRUE(setOptionByName(doc.get(), "show-body-only", "yes"));
  EXPECT_TRUE(setOptionByName(doc.get(), "quiet", "yes"));
  int status = parseBuffer(doc.get(), input.data(), input.size());
  if (status >= 0) status = cleanAndRepair(doc.get());
  if (status >= 0) {
    EXPECT_GE(saveString(doc.get(), &run.output), 0);
  }
  // The list belongs to this call, so the pointer must not outlive it; a later message finds null
  // in collect() and is dropped.
  gMessages = nullptr;
  return run;
}

// Writes the low byte of each unit first, so 0xD83D becomes 3D D8. Units are not checked for
// pairing, which is what lets the cases hold lone surrogates.
std::string utf16le(const std::vector<uint16_t>& units) {
  std::string bytes;
  for (uint16_t unit : units) {
    bytes += char(unit & 0xFF);
    bytes += char(unit >> 8);
  }
  return bytes;
}

// Gives one unit per byte, which is right for the ASCII tags used here but would not decode UTF-8.
// The cast keeps a byte above 0x7F from being sign-extended into 0xFFxx.
std::vector<uint16_t> unitsOf(const std::string& text) {
  std::vector<uint16_t> units;
  for (char c : text) units.push_back(uint8_t(c));
  return units;
}

// "<p>" + middle + "</p>" in UTF-16LE.
std::string utf16Paragraph(const std::vector<uint16_t>& middle) {
  std::vector<uint16_t> units = unitsOf("<p>");
  units.insert(units.end(), middle.begin(), middle.end());
  const std::vector<uint16_t> end = unitsOf("</p>");
  units.insert(units.end(), end.begin(), end.end());
  return utf16le(units);
}

// The input is a std::string because UTF-16 text holds zero bytes, which would end a C string
// early. An empty reports list is itself a check: no message may then contain "invalid".
struct SurrogateCase {
  const char* name;
  std::string input;
  const char* inputEncoding;
  std::string utf8Body;  // the paragraph as written in UTF-8
  std::vector<std::string> reports;
};

// EF BF BD is U+FFFD in UTF-8. Two references are not joined into a pair: 0xD83D (55357) and
// 0xDE00 (56832) are replaced and reported one by one. A lone low unit is replaced, while a lone
// high unit is discarded and the z after it stays.
const SurrogateCase kCases[] = {
    {"hexadecimal reference",
     "<p>a&#xD800;b</p>",
     "utf8",
     "<p>a\xEF\xBF\xBD"
     "b</p>",
     {"replacing invalid numeric character reference 55296"}},
    {"decimal reference to a low surrogate",
     "<p>&#57343;</p>",
     "latin1",
     "<p>\xEF\xBF\xBD</p>",
     {"replacing invalid numeric character reference 57343"}},
    {"a pair written as two references",
     "<p>&#xD83D;&#xDE00;</p>",
     "utf8",
     "<p>\xEF\xBF\xBD\xEF\xBF\xBD</p>",
     {"replacing invalid numeric character reference 55357",
      "replacing invalid numeric character reference 56832"}},
    {"three-byte UTF-8 forms",
     "<p>\xED\xA0\x80 \xED\xBF\xBF</p>",
     "utf8",
     "<p>\xEF\xBF\xBD \xEF\xBF\xBD</p>",
     {"replacing invalid UTF-8 bytes (char. code U+D800)",
      "replacing invalid UTF-8 bytes (char. code U+DFFF)"}},
    {"unpaired low UTF-16 unit",
     utf16Paragraph({0xDC00, 'x'}),
     "utf16le",
     "<p>\xEF\xBF\xBDx</p>",
     {"replacing invalid UTF-16 surrogate pair (char. code U+DC00)"}},
    {"unpaired high UTF-16 unit",
     utf16Paragraph({'y', 0xD800, 'z'}),
     "utf16le",
     "<p>yz</p>",
     {"discarding invalid UTF-16 surrogate pair (char. code U+D800)"}},
    {"a proper pair stays",
     utf16Paragraph({0xD83D, 0xDE00}),
     "utf16le",
     "<p>\xF0\x9F\x98\x80</p>",
     {}},
};

bool contains(const std::vector<std::string>& messages, const std::string& text) {
  for (const std::string& message : messages)
    if (message.find(text) != std::string::npos) return true;
  return false;
}

TEST(SurrogateInput, BecomesTheReplacementCharacterWithAReport) {
  for (const SurrogateCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const Processed run = process(c.input, c.inputEncoding, "utf8");
    EXPECT_NE(run.output.find(c.utf8Body), std::string::npos) << run.output;
    for (const std::string& report : c.reports)
      EXPECT_TRUE(contains(run.messages, report)) << report;
    // The proper pair may cause other messages, but none that calls its input invalid.
    if (c.reports.empty()) {
      EXPECT_FALSE(contains(run.messages, "invalid"));
    }
  }
}

// True when the bytes hold a surrogate in the output encoding's own form or
// as a numeric reference.
bool holdsSurrogate(const std::string& bytes, const char* encoding) {
  // As a std::string the name is compared by its text; == on two C strings would compare pointers.
  const std::string name = encoding;
  if (name == "utf8") {
    // After the lead byte ED, second bytes from A0 up encode U+D800 to U+DFFF, while ED 9F BF is
    // still U+D7FF. Writing the bound as i + 1 avoids the wrap that size() - 1 would give for
    // empty output.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
      if (uint8_t(bytes[i]) == 0xED && uint8_t(bytes[i + 1]) >= 0xA0) return true;
  } else if (name.starts_with("utf16")) {
    // Plain "utf16" is read like "utf16be", high byte first.
    const bool little = name == "utf16le";
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const uint8_t high = uint8_t(little ? bytes[i + 1] : bytes[i]);
      if (high >= 0xD8 && high <= 0xDF) {
        // A high unit at the very end has no successor; the 0 used then fails the pair test, so it
        // counts as a surrogate.
        const uint8_t nextHigh =
            i + 3 < bytes.size() ? uint8_t(little ? bytes[i + 3] : bytes[i + 2]) : 0;
        // A high unit directly followed by a low one is a proper pair.
        if (high <= 0xDB && nextHigh >= 0xDC && nextHigh <= 0xDF) {
          // Together with the loop's own step this passes both units of a pair. For D8 3D DE 00 a
          // single step would land on DE and take the low half for a stray one.
          i += 2;
          continue;
        }
        return true;
      }
    }
  }
  // Numeric references, decimal or hexadecimal.
  for (std::size_t at = bytes.find("&#"); at != std::string::npos; at = bytes.find("&#", at + 2)) {
    std::size_t next = at + 2;
    const bool hex = next < bytes.size() && (bytes[next] == 'x' || bytes[next] == 'X');
    if (hex) ++next;
    uint64_t code = 0;
    // Stopping at 0x110000 keeps long digit runs from overflowing, and cannot hide a surrogate
    // because the code never shrinks as digits are added.
    for (; next < bytes.size() && std::isxdigit(uint8_t(bytes[next])) && code < 0x110000; ++next) {
      // The loop condition accepts hexadecimal digits, so a decimal reference has to end here at
      // the first letter.
      if (!hex && !std::isdigit(uint8_t(bytes[next]))) break;
      code = code * (hex ? 16 : 10) + uint64_t(std::stoi(std::string(1, bytes[next]), nullptr, 16));
    }
    if (code >= 0xD800 && code <= 0xDFFF) return true;
  }
  return false;
}

// Crosses 7 cases with 14 encodings. For those other than UTF-8 and UTF-16, holdsSurrogate() looks
// at numeric references alone.
TEST(SurrogateInput, NoOutputEncodingCarriesOne) {
  const char* const kEncodings[] = {"raw",     "ascii", "latin0",  "latin1",  "utf8",
                                    "iso2022", "mac",   "win1252", "ibm858",  "utf16le",
                                    "utf16be", "utf16", "big5",    "shiftjis"};
  for (const SurrogateCase& c : kCases) {
    for (const char* encoding : kEncodings) {
      SCOPED_TRACE(std::string(c.name) + " to " + encoding);
      const Processed run = process(c.input, c.inputEncoding, encoding);
      // Empty output would pass the surrogate check without proving anything, and it is what
      // process() returns when a step fails.
      EXPECT_FALSE(run.output.empty());
      EXPECT_FALSE(holdsSurrogate(run.output, encoding));
    }
  }
}

}  // namespace
}  // namespace quarv

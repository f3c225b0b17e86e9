// Fuzz target: the whole pipeline in memory. The first four bytes pick the
// options, the rest is the document.
//
//   byte 0: input-xml, indent, output-xhtml, output-xml, clean, bare,
//           word-2000, show-body-only (one bit each, lowest first)
//   byte 1: bits 0-1 accessibility-check, bits 2-3 wrap (0, 20, default),
//           uppercase-tags, numeric-entities, declared tags, a second input
//   byte 2: input-encoding (low nibble) and output-encoding (high nibble)
//   byte 3: join-classes, join-styles off, logical-emphasis,
//           drop-proprietary-attributes, enclose-text, quote-marks,
//           force-output, hide-endtags
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/large_stack.h"
#include "fuzz_support.h"

namespace {

using quarv::Document;

constexpr std::size_t kOptionBytes = 4;

const char* const kEncodings[] = {"raw",     "ascii", "latin0",  "latin1",  "utf8",
                                  "iso2022", "mac",   "win1252", "ibm858",  "utf16le",
                                  "utf16be", "utf16", "big5",    "shiftjis"};
constexpr unsigned kEncodingCount = sizeof kEncodings / sizeof kEncodings[0];

struct BitOption {
  uint8_t byte;
  uint8_t bit;
  const char* name;
  const char* value;
};

const BitOption kBitOptions[] = {
    {0, 0, "input-xml", "yes"},
    {0, 1, "indent", "auto"},
    {0, 2, "output-xhtml", "yes"},
    {0, 3, "output-xml", "yes"},
    {0, 4, "clean", "yes"},
    {0, 5, "bare", "yes"},
    {0, 6, "word-2000", "yes"},
    {0, 7, "show-body-only", "yes"},
    {1, 4, "uppercase-tags", "yes"},
    {1, 5, "numeric-entities", "yes"},
    {3, 0, "join-classes", "yes"},
    {3, 1, "join-styles", "no"},
    {3, 2, "logical-emphasis", "yes"},
    {3, 3, "drop-proprietary-attributes", "yes"},
    {3, 4, "enclose-text", "yes"},
    {3, 5, "quote-marks", "yes"},
    {3, 6, "force-output", "yes"},
    {3, 7, "hide-endtags", "yes"},
};

// Names the dictionary also holds, so that inputs can use them.
const quarv::fuzz::OptionPair kDeclaredTags[] = {
    {"new-empty-tags", "foo, img2"},
    {"new-inline-tags", "bar"},
    {"new-blocklevel-tags", "baz, section2"},
    {"new-pre-tags", "qux"},
};

void pickOptions(Document* doc, const uint8_t* bytes) {
  for (const BitOption& option : kBitOptions)
    if (bytes[option.byte] & (1u << option.bit))
      (void)quarv::setOptionByName(doc, option.name, option.value);
  static const char* const kLevels[] = {"0", "1", "2", "3"};
  (void)quarv::setOptionByName(doc, "accessibility-check", kLevels[bytes[1] & 3]);
  const unsigned wrap = (bytes[1] >> 2) & 3;
  if (wrap < 2) (void)quarv::setOptionByName(doc, "wrap", wrap == 0 ? "0" : "20");
  if (bytes[1] & 0x40)
    for (const quarv::fuzz::OptionPair& option : kDeclaredTags)
      (void)quarv::setOptionByName(doc, option.name, option.value);
  (void)quarv::setOptionByName(doc, "input-encoding", kEncodings[(bytes[2] & 15) % kEncodingCount]);
  (void)quarv::setOptionByName(doc, "output-encoding",
                               kEncodings[(bytes[2] >> 4) % kEncodingCount]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < kOptionBytes) return 0;
  quarv::runWithLargeStack([&] {
    Document* doc = quarv::createDocument();
    quarv::setReportFilter(doc, quarv::fuzz::dropReport);
    pickOptions(doc, data);
    std::string output;
    const int inputs = (data[1] & 0x80) ? 2 : 1;
    for (int i = 0; i < inputs; ++i)
      quarv::fuzz::runPipeline(doc, data + kOptionBytes, size - kOptionBytes, &output);
    quarv::releaseDocument(doc);
    return 0;
  });
  return 0;
}

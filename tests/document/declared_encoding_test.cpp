/*
 * Checks how an encoding declared inside the input decides the way its bytes are read and written.
 * Each case runs one small document through configuration, parsing, cleaning and saving into a
 * string, then looks for one piece of text in the result. The expected bytes tell the readings
 * apart: the two bytes c3 a9 stay one letter when read as UTF-8 but become two character
 * references when read as Latin-1.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/document_options.h"
#include "document/memory_io.h"
#include "quarv/quarv.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

using test::DocumentPtr;

struct EncodingCase {
  const char* name;
  // Every non-empty value has to end in a newline, because the test appends further settings
  // directly behind it.
  std::string options;  // a configuration file's lines, may be empty
  std::string input;
  std::string wanted;  // must appear in the output
};

const EncodingCase kCases[] = {
    {"declared UTF-8 stays UTF-8", "",
     "<html><head><meta charset=\"utf-8\"><title>t</title></head><body><p>caf\xc3\xa9</p>",
     "<p>caf\xc3\xa9</p>"},
    {"declared Windows-1252 written back in it", "",
     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=cp1252\">"
     "<title>t</title></head><body><p>\x80</p>",
     "charset=cp1252\"><title>t</title></head><body><p>\x80</p>"},
    {"an XML declaration in HTML input", "",
     "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><html><head><title>t</title></head>"
     "<body><p>caf\xe9</p>",
     "<p>caf\xe9</p>"},
    {"a named output encoding wins over the declaration", "output-encoding: ascii\n",
     "<html><head><meta charset=\"utf-8\"><title>t</title></head><body><p>caf\xc3\xa9</p>",
     "<meta charset=\"us-ascii\">"},
    {"a named input encoding turns the declaration off", "input-encoding: latin1\n",
     "<html><head><meta charset=\"utf-8\"><title>t</title></head><body><p>caf\xc3\xa9</p>",
     "caf&#195;&#169;"},
    {"no declaration keeps the defaults", "",
     "<html><head><title>t</title></head><body><p>caf\xe9</p>", "caf&eacute;"},
    {"XML input without a declaration is UTF-8", "input-xml: yes\n", "<a>caf\xc3\xa9</a>",
     "<a>caf\xc3\xa9</a>"},
};

// From memory, without a file: the declaration is seen in a buffer too.
TEST(DeclaredEncoding, DecidesHowBytesInMemoryAreReadAndWritten) {
  // A new document for each case, so no encoding setting carries over.
  for (const EncodingCase& c : kCases) {
    DocumentPtr doc(createDocument());
    const std::string settings = c.options + "quarv-mark: no\nshow-warnings: no\n";
    ASSERT_EQ(loadConfigBytes(doc.get(), settings.data(), settings.size()), 0) << c.name;
    ASSERT_GE(parseBuffer(doc.get(), c.input.data(), c.input.size()), 0) << c.name;
    ASSERT_GE(cleanAndRepair(doc.get()), 0) << c.name;
    std::string output;
    EXPECT_GE(saveString(doc.get(), &output), 0);
    std::string flat;
    // Drops the line breaks, so a wanted text still matches where the printer puts its parts on
    // separate lines, as with a meta element followed by the title.
    for (char ch : output)
      if (ch != '\n') flat += ch;
    EXPECT_NE(flat.find(c.wanted), std::string::npos) << c.name << "\n" << output;
  }
}

}  // namespace
}  // namespace quarv

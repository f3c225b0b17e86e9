// Inputs that once crashed the program or corrupted its memory, each reduced
// to the bytes that did it. The sanitizer build is what catches a relapse;
// the expectations check that the content still comes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/large_stack.h"
#include "document/document.h"
#include "parser/parser.h"
#include "quarv/quarv.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

using test::DocumentPtr;
using test::OptionSetting;

bool dropReport(Document*, MessageLevel, uint32_t, uint32_t, const char*) {
  return false;
}

struct HostileCase {
  const char* name;
  std::vector<OptionSetting> options;
  std::string input;
  int inputs;            // runs over the same Document, as with several files
  std::string expected;  // must be in the output of every run
};

// The whole pipeline, as the program runs it, over each input in turn.
std::vector<std::string> processAll(const HostileCase& c) {
  std::vector<std::string> outputs;
  runWithLargeStack([&] {
    DocumentPtr doc(createDocument());
    setReportFilter(doc.get(), dropReport);
    for (const OptionSetting& option : c.options)
      EXPECT_TRUE(setOptionByName(doc.get(), option.name, option.value)) << option.name;
    for (int i = 0; i < c.inputs; ++i) {
      int status = parseBuffer(doc.get(), c.input.data(), c.input.size());
      EXPECT_TRUE(checkTreeIntegrity(doc.get()->lexer.get()));
      if (status >= 0) status = cleanAndRepair(doc.get());
      if (status >= 0) status = runDiagnostics(doc.get());
      std::string output;
      if (status >= 0) {
        EXPECT_GE(saveString(doc.get(), &output), 0);
      }
      outputs.push_back(output);
    }
    return 0;
  });
  return outputs;
}

const HostileCase kCases[] = {
    // A row inside a pre splits it; a pre inside that row moved out to the
    // front of a table that is not there, one level further up each time,
    // until it passed the root.
    {"pre split by rows", {}, "<pre><tr><pre><tr><pre<<tr><pre><tr>t", 1, "<body>\nt\n</body>"},
    {"listing split by rows",
     {},
     "<listing><tr><listing><tr><listing<<tr><listing><tr>t",
     1,
     "<body>\nt\n</body>"},
    // xmp and plaintext hold literal text, so the rows stay as characters.
    {"xmp split by rows",
     {},
     "<xmp><tr><xmp><tr><xmp<<tr><xmp><tr>t",
     1,
     "&lt;xmp&lt;&lt;tr&gt;&lt;xmp&gt;&lt;tr&gt;t\n</pre>"},
    {"plaintext split by rows",
     {},
     "<plaintext><tr><plaintext><tr><plaintext<<tr><plaintext><tr>t",
     1,
     "&lt;plaintext&lt;&lt;tr&gt;&lt;plaintext&gt;&lt;tr&gt;t\n</pre>"},
    {"pre split by rows, deeper",
     {},
     "<pre><tr><pre><tr><pre><tr><pre><tr><pre><tr><pre><tr>x<b>y</b>",
     1,
     "<b>y</b>"},
    // The end tag of a declared element stays with the lexer after the save,
    // which used to free the declaration; the next input and the release
    // read it.
    {"declared empty tag ending the input", {{"new-empty-tags", "foo"}}, "x</foo>", 2, "x"},
    {"declared inline tag ending the input",
     {{"new-inline-tags", "foo"}},
     "<p>x<foo>y</foo",
     2,
     "<foo>y</foo>"},
    {"declared block and pre tags ending the input",
     {{"new-blocklevel-tags", "foo"}, {"new-pre-tags", "bar"}},
     "<foo>x</foo><bar> y </bar></foo></bar>",
     2,
     "y\n</bar>"},
    {"word-2000 paragraph end ending the input", {{"word-2000", "yes"}}, "<p>x</o:p>", 2, "x"},
};

TEST(HostileInput, CompletesAndKeepsTheContent) {
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> outputs = processAll(c);
    ASSERT_EQ(outputs.size(), std::size_t(c.inputs));
    for (const std::string& output : outputs)
      EXPECT_NE(output.find(c.expected), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace quarv

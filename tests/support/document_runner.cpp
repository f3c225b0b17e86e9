/*
 * Runs the parse and clean stages on a private document and collects its reports as strings
 * through a report filter. The filter writes to whichever run gReports points at, so a run must
 * claim that pointer before it starts a stage.
 */
#include "support/document_runner.h"

#include <gtest/gtest.h>

#include "base/text_buffer.h"
#include "charsets/encoding_names.h"
#include "charsets/input_stream.h"
#include "document/document.h"
#include "reporting/report.h"
#include "tree/node_dump.h"

namespace quarv::test {
namespace {

std::vector<std::string>* gReports = nullptr;

bool record(Document*, MessageLevel level, uint32_t line, uint32_t column, const char* text) {
  if (gReports)
    gReports->push_back(std::to_string(line) + ":" + std::to_string(column) + " " +
                        levelPrefix(level) + text);
  // Returning false suppresses the message, so reports are recorded but not written out.
  return false;
}

}  // namespace

DocumentRun::DocumentRun(std::initializer_list<OptionSetting> options) : doc_(createDocument()) {
  // The pointer and filter are set before the options, so a message raised by setting an option is
  // recorded too.
  gReports = &reports_;
  setReportFilter(doc_.get(), record);
  for (const OptionSetting& option : options)
    EXPECT_TRUE(setOptionByName(doc_.get(), option.name, option.value)) << option.name;
}

DocumentRun::~DocumentRun() {
  gReports = nullptr;
}

int DocumentRun::parse(std::string_view text) {
  gReports = &reports_;
  TextBuffer buffer;
  initTextBuffer(&buffer, text.data(), uint32_t(text.size()));
  InputStream* in = newBufferInputStream(streamSetupFor(doc_.get()), &buffer, Encoding::Utf8);
  const int status = parseStream(doc_.get(), in);
  closeInputStream(in);
  return status;
}

int DocumentRun::clean() {
  gReports = &reports_;
  return cleanAndRepair(doc_.get());
}

std::string DocumentRun::tree() const {
  return dumpTree(&doc_.get()->tree, &doc_->tree.root);
}

}  // namespace quarv::test

/*
 * Takes a document through parsing, repair, diagnostics and saving, and checks the returned
 * status, the counters and the bytes that land on disk. The fixture gives a test a private folder
 * and a fresh document, while the status tests need no files and create their own. Some tests set
 * counters by hand after a good parse, to reach the error paths without a broken page. Diagnostics
 * must be redirected to a file before the step that reports, because the text is later read back
 * from that file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "charsets/output_stream.h"
#include "config/option_store.h"
#include "document/document.h"
#include "document/memory_io.h"
#include "quarv/quarv.h"
#include "reporting/report.h"
#include "support/document_runner.h"

namespace quarv {
namespace {

namespace fs = std::filesystem;

// A page with nothing to repair or report.
constexpr const char* kCleanPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n"
    "<html><head><title>t</title></head><body><p>hello</p></body></html>\n";

using test::DocumentPtr;

// A folder of its own for each test, removed afterwards.
class PipelineTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test processes that run side by side out of
    // each other's folders.
    folder_ =
        fs::temp_directory_path() / ("quarv-pipeline-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    doc_.reset(createDocument());
  }
  void TearDown() override {
    // The document goes before the folder, since it may still be using errors.txt inside it.
    doc_.reset();
    fs::remove_all(folder_);
  }

  // Returns a new string, so a c_str() taken straight from the call lasts only until the end of
  // that statement. Keep the string in a variable when the pointer is needed longer, as the
  // missing-file test does.
  std::string path(const char* name) const { return (folder_ / name).string(); }

  void write(const char* name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next step opens it.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string read(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened also reads as
    // an empty string, so a result of "" does not prove that the file exists.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Diagnostics go to a file so that tests can read them.
  void captureDiagnostics() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_NE(setErrorFile(doc_.get(), path("errors.txt").c_str()), nullptr);
  }

  std::string diagnostics() {
    // The text may still sit in the stdio buffer, and reading the file through a second stream
    // would miss it without this flush.
    std::fflush(doc_->reporter.errorOutput->sink.sinkData);
    return read("errors.txt");
  }

  fs::path folder_;
  DocumentPtr doc_;
};

// Errors give 2, otherwise warnings or access warnings give 1, otherwise 0. The last step sets the
// config, info and document error counters to 9 and still expects 0, so those three have no say in
// the status.
TEST(DocumentStatus, FollowsTheCounters) {
  DocumentPtr doc(createDocument());
  EXPECT_EQ(documentStatus(doc.get()), 0);
  doc->reporter.accessWarningCount = 1;
  EXPECT_EQ(documentStatus(doc.get()), 1);
  doc->reporter.accessWarningCount = 0;
  doc->reporter.warningCount = 3;
  EXPECT_EQ(documentStatus(doc.get()), 1);
  doc->reporter.errorCount = 1;
  EXPECT_EQ(documentStatus(doc.get()), 2);
  doc->reporter.configErrorCount = doc->reporter.infoCount = doc->reporter.documentErrorCount = 9;
  doc->reporter.errorCount = doc->reporter.warningCount = 0;
  EXPECT_EQ(documentStatus(doc.get()), 0);
}

TEST(DocumentStatus, SettingsTooLongForABufferAreRefusedNotCut) {
  // With a 64-bit size_t the length is 4294967296, which would become 0 if cut to 32 bits. The
  // literal is far shorter than that, so the call depends on being refused before any read. The
  // second load passes 8, the length of the text without its terminator.
  test::DocumentPtr doc(createDocument());
  // Refused before any byte is read, as parseBuffer refuses such a length.
  EXPECT_EQ(loadConfigBytes(doc.get(), "wrap: 5\n", std::size_t(UINT32_MAX) + 1), kStatusInvalid);
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 68u);
  EXPECT_EQ(loadConfigBytes(doc.get(), "wrap: 5\n", 8), 0);
  EXPECT_EQ(getOptionInt(doc.get(), OptionId::Wrap), 5u);
}

TEST(DocumentStatus, EveryOperationAcceptsANullDocument) {
  EXPECT_EQ(parseFile(nullptr, "x"), kStatusInvalid);
  EXPECT_EQ(parseStdin(nullptr), kStatusInvalid);
  EXPECT_EQ(parseStream(nullptr, nullptr), kStatusInvalid);
  EXPECT_EQ(cleanAndRepair(nullptr), kStatusInvalid);
  EXPECT_EQ(runDiagnostics(nullptr), kStatusInvalid);
  EXPECT_EQ(saveFile(nullptr, "x"), kStatusInvalid);
  EXPECT_EQ(saveStdout(nullptr), kStatusInvalid);
  EXPECT_EQ(saveStream(nullptr, nullptr), kStatusInvalid);
  EXPECT_EQ(setErrorFile(nullptr, "x"), nullptr);
  EXPECT_EQ(documentStatus(nullptr), kStatusInvalid);
  EXPECT_EQ(setCharEncoding(static_cast<Document*>(nullptr), "utf8"), kStatusInvalid);
  EXPECT_FALSE(setOptionByName(static_cast<Document*>(nullptr), "wrap", "1"));
  // The counts are unsigned and cannot return a negative status, so the largest value stands for
  // "no document".
  const uint32_t most = std::numeric_limits<uint32_t>::max();
  EXPECT_EQ(errorCount(nullptr), most);
  EXPECT_EQ(warningCount(nullptr), most);
  EXPECT_EQ(accessWarningCount(nullptr), most);
  // These two return nothing to compare; getting past them is the check.
  restoreOptions(nullptr);
  releaseDocument(nullptr);
  EXPECT_STREQ(releaseDate(), "14 February 2006");
}

TEST_F(PipelineTest, AMissingInputIsAnErrorWithStatusMinusTwo) {
  captureDiagnostics();
  const std::string missing = path("missing.html");
  EXPECT_EQ(parseFile(doc_.get(), missing.c_str()), kStatusCannotOpen);
  EXPECT_EQ(errorCount(doc_.get()), 1u);
  EXPECT_EQ(diagnostics(), "Error: Can't open \"" + missing + "\"\n\n");
}

TEST_F(PipelineTest, AParseStartsTheCountsAfresh) {
  captureDiagnostics();
  // The failed parse leaves an error behind, so the zero count below can only come from the second
  // parse resetting it.
  EXPECT_NE(parseFile(doc_.get(), path("missing.html").c_str()), 0);
  write("page.html", kCleanPage);
  EXPECT_EQ(parseFile(doc_.get(), path("page.html").c_str()), 0);
  EXPECT_EQ(errorCount(doc_.get()), 0u);
}

// The tree's text is sized from the file before reading, so a page whose
// text is far shorter than the file still never outgrows it; the text is
// the same as read without that room.
TEST_F(PipelineTest, AFilesTextIsReadIntoRoomSizedFromTheFile) {
  std::string page = kCleanPage;
  std::string rows;
  // A row is 35 bytes of markup around 1 to 4 digits. The 4000 rows take 154890 bytes, of which
  // only 14890 are digits, so the text stays far below the page size.
  for (int row = 0; row < 4000; ++row)
    rows += "<div class=\"r\"><span>" + std::to_string(row) + "</span></div>\n";
  page.insert(page.find("<p>"), rows);
  write("page.html", page);
  ASSERT_GE(parseFile(doc_.get(), path("page.html").c_str()), 0);
  EXPECT_GE(doc_->tree.text.capacity(), page.size());
  const std::string fromFile = doc_->tree.text;

  // The same page parsed from memory is the control: its text has less capacity than the page has
  // bytes, which shows that the room seen above came from the file's size and not from ordinary
  // growth.
  test::DocumentRun fromMemory;
  ASSERT_GE(fromMemory.parse(page), 0);
  EXPECT_LT(fromMemory.doc()->tree.text.capacity(), page.size())
      << "the text is shorter than the page";
  EXPECT_EQ(fromMemory.doc()->tree.text, fromFile);
}

TEST_F(PipelineTest, RunsFromInputToOutputFile) {
  write("page.html", kCleanPage);
  setOptionBool(doc_.get(), OptionId::QuarvMark, false);
  ASSERT_EQ(parseFile(doc_.get(), path("page.html").c_str()), 0);
  EXPECT_EQ(cleanAndRepair(doc_.get()), 0);
  setOptionBool(doc_.get(), OptionId::Quiet, true);
  EXPECT_EQ(runDiagnostics(doc_.get()), 0);
  EXPECT_EQ(saveFile(doc_.get(), path("out.html").c_str()), 0);
  EXPECT_EQ(read("out.html"),
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<html>\n<head>\n"
            "<title>t</title>\n</head>\n<body>\n<p>hello</p>\n</body>\n</html>\n");
}

TEST_F(PipelineTest, SavingWithErrorsUnderWriteBackLeavesTheFileAlone) {
  write("page.html", kCleanPage);
  setOptionBool(doc_.get(), OptionId::WriteBack, true);
  ASSERT_EQ(parseFile(doc_.get(), path("page.html").c_str()), 0);
  // The clean page yields no errors, so one is planted. Both saves return 2 whether or not they
  // write, which is why the file itself is read back.
  doc_->reporter.errorCount = 1;
  EXPECT_EQ(saveFile(doc_.get(), path("page.html").c_str()), 2);
  EXPECT_EQ(read("page.html"), kCleanPage);

  setOptionBool(doc_.get(), OptionId::ForceOutput, true);
  EXPECT_EQ(saveFile(doc_.get(), path("page.html").c_str()), 2);
  EXPECT_NE(read("page.html"), kCleanPage);
  // In the source page </body> follows the paragraph directly, so the newline in the search text
  // matches only printed output.
  EXPECT_NE(read("page.html").find("<p>hello</p>\n"), std::string::npos);
}

TEST_F(PipelineTest, SaveStreamWithErrorsPrintsNothingButRestoresTheOptions) {
  write("page.html", kCleanPage);
  ASSERT_EQ(parseFile(doc_.get(), path("page.html").c_str()), 0);
  // Set after the parse, so that the 0 read at the end shows the save undid it even though nothing
  // was printed.
  setOptionInt(doc_.get(), OptionId::IndentSpaces, 7);
  doc_->reporter.errorCount = 1;
  std::FILE* file = std::fopen(path("out.html").c_str(), "wb");
  OutputStream* out = newOutputStream(file, Encoding::Ascii, 1);
  EXPECT_EQ(saveStream(doc_.get(), out), 2);
  // Closing first pushes out anything still buffered, so an empty file really means that nothing
  // was printed.
  std::fclose(file);
  freeOutputStream(out);
  EXPECT_EQ(read("out.html"), "");
  EXPECT_EQ(getOptionInt(doc_.get(), OptionId::IndentSpaces), 0u);  // indent is off
}

TEST_F(PipelineTest, AnErrorFileThatCannotBeOpenedKeepsThePreviousDestination) {
  // The first destination must be in place before the failing call, because the complaint about
  // the second file is expected to arrive in the first.
  captureDiagnostics();
  const std::string bad = path("no-such-folder/errors.txt");
  EXPECT_EQ(setErrorFile(doc_.get(), bad.c_str()), nullptr);
  EXPECT_EQ(diagnostics(), "Error: Can't open \"" + bad + "\"\n\n");
}

TEST_F(PipelineTest, ErrorFilesAreWrittenWithTheOutputEncodingAndNewline) {
  // The newline is chosen before the error file is opened, and the expected text below ends in a
  // bare line feed.
  setOptionInt(doc_.get(), OptionId::Newline, 0);
  captureDiagnostics();
  reportGeneral(&doc_.get()->reporter, MessageLevel::Warning, "one %s", "line");
  EXPECT_EQ(diagnostics(), "Warning: one line\n");
}

TEST_F(PipelineTest, KeepTimeCarriesTheInputTimesToTheWrittenFile) {
  write("page.html", kCleanPage);
  // The first entry is the access time and the second the modification time. They lie 500 seconds
  // apart so that swapping them would be noticed.
  const timespec old[2] = {{1000000000, 0}, {1000000500, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path("page.html").c_str(), old, 0), 0);
  setOptionBool(doc_.get(), OptionId::KeepTime, true);
  setOptionBool(doc_.get(), OptionId::Quiet, true);
  ASSERT_EQ(parseFile(doc_.get(), path("page.html").c_str()), 0);
  EXPECT_EQ(saveFile(doc_.get(), path("out.html").c_str()), 0);
  EXPECT_EQ(fs::last_write_time(path("out.html")), fs::last_write_time(path("page.html")));
  struct stat status {};
  ASSERT_EQ(stat(path("out.html").c_str(), &status), 0);
  // Compared with the constant rather than with page.html, because reading the input may have
  // moved its own access time.
  EXPECT_EQ(status.st_atim.tv_sec, 1000000000);
  EXPECT_EQ(status.st_mtim.tv_sec, 1000000500);
  // The remembered time is back to zero after the save, so it is not left over for a later file.
  EXPECT_EQ(doc_->fileTimes.accessed.tv_sec, 0);
}

}  // namespace
}  // namespace quarv

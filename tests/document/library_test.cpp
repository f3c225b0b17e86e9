// The library as an embedding program sees it: only the public header.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "quarv/quarv.h"

namespace quarv {
namespace {

namespace fs = std::filesystem;

// A copy of one message. The text is held in a string of its own, so a test can read the records
// after the call that reported them has returned.
struct Received {
  MessageLevel level;
  uint32_t line;
  uint32_t column;
  int code;
  std::string text;
  // The two flags are independent: "shown" says the message was written to the error output,
  // "counted" that it entered the document's error and warning totals.
  bool shown;
  bool counted;
};

// The user pointer must be the address of a vector of Received, as handed to setMessageCallback.
// Nothing checks the cast.
void receive(Document*, const Message& message, void* user) {
  static_cast<std::vector<Received>*>(user)->push_back({message.level, message.line, message.column,
                                                        message.code, message.text, message.shown,
                                                        message.counted});
}

// Stores each call as its own entry, so the number of entries shows how often the sink was called.
// The length is used because the bytes are not taken to end in a NUL.
void appendPiece(void* user, const char* bytes, std::size_t length) {
  auto* pieces = static_cast<std::vector<std::string>*>(user);
  pieces->emplace_back(bytes, length);
}

// Releases the document at the end of the scope, including when a failed ASSERT leaves the test
// early.
struct DocumentDeleter {
  void operator()(Document* doc) const { releaseDocument(doc); }
};
using DocumentPtr = std::unique_ptr<Document, DocumentDeleter>;

struct Setting {
  const char* name;
  const char* value;
};

// A document that writes nothing to standard error.
DocumentPtr quietDocument(std::initializer_list<Setting> settings = {}) {
  DocumentPtr doc(createDocument());
  // These are EXPECT and not ASSERT because the ASSERT macros return without a value, which a
  // function with a result can't do. The caller's settings are applied afterwards.
  EXPECT_TRUE(setOptionByName(doc.get(), "show-errors", "0"));
  EXPECT_TRUE(setOptionByName(doc.get(), "quiet", "yes"));
  for (const Setting& setting : settings)
    EXPECT_TRUE(setOptionByName(doc.get(), setting.name, setting.value));
  return doc;
}

// Parse, clean, diagnose and save into a string, as an embedding program would.
std::string cleanInMemory(Document* doc, const std::string& input, int* status = nullptr) {
  std::string output;
  // Each stage runs only if the one before gave no negative result. After a failure the output
  // stays empty, and the status handed back is that of the last stage that ran.
  int result = parseBuffer(doc, input.data(), input.size());
  if (result >= 0) result = cleanAndRepair(doc);
  if (result >= 0) result = runDiagnostics(doc);
  if (result >= 0) result = saveString(doc, &output);
  if (status) *status = result;
  return output;
}

class LibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name make the folder unique, so tests run in parallel
    // processes don't touch each other's files.
    folder_ =
        fs::temp_directory_path() / ("quarv-library-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const char* name) const { return (folder_ / name).string(); }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the next call opens it. Binary mode keeps line ends and byte marks as given.
  void write(const char* name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // A file that can't be opened gives an empty string, not an error.
  std::string read(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The same input through files, the way the command line goes.
  std::string cleanThroughFiles(Document* doc, const std::string& input) {
    write("in.html", input);
    int status = parseFile(doc, path("in.html").c_str());
    if (status >= 0) status = cleanAndRepair(doc);
    if (status >= 0) status = runDiagnostics(doc);
    if (status >= 0) {
      EXPECT_GE(saveFile(doc, path("out.html").c_str()), 0);
    }
    return read("out.html");
  }

  fs::path folder_;
};

TEST_F(LibraryTest, AStringCleanedInMemoryGetsTheBytesAFileGets) {
  struct Case {
    const char* what;
    std::string input;
    // The list's values live as long as the array of cases, because each case is initialized in
    // place. A Case copied out of this test would refer to values that are gone.
    std::initializer_list<Setting> settings;
  };
  const Case cases[] = {
      {"defaults", "<title>t</title><p>Hello <b>world</p>", {}},
      {"indented XHTML",
       "<title>t</title><ul><li>one<li>two</ul>",
       {{"indent", "auto"}, {"output-xhtml", "yes"}}},
      {"UTF-8 with a mark",
       "\xEF\xBB\xBF<title>caf\xC3\xA9</title><p>\xE2\x82\xAC",
       {{"char-encoding", "utf8"}}},
      {"UTF-16 output", "<title>t</title><p>x", {{"output-encoding", "utf16"}}},
      {"XML", "<a><b>text</b><c/></a>", {{"input-xml", "yes"}}},
      {"CRLF", "<title>t</title><p>a\nb", {{"newline", "CRLF"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One document for each route, so nothing left behind by the first run can influence the
    // second.
    DocumentPtr memory = quietDocument(c.settings);
    DocumentPtr files = quietDocument(c.settings);
    const std::string expected = cleanThroughFiles(files.get(), c.input);
    // Two runs that both failed would give two empty strings and compare equal, so an empty result
    // ends the test first.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(cleanInMemory(memory.get(), c.input), expected);
  }
}

TEST_F(LibraryTest, TheCleanedStringIsRepaired) {
  DocumentPtr doc = quietDocument();
  int status = -1;
  const std::string output =
      cleanInMemory(doc.get(), "<title>t</title><p>Hello <b>world</p>", &status);
  // The run succeeded and still doesn't give 0. This is why the other tests ask for a status of at
  // least 0.
  EXPECT_EQ(status, 1);
  // The input ends the paragraph while the bold element is still open; the repair closes it inside
  // the paragraph. The document type checked next isn't in the input either.
  EXPECT_NE(output.find("<p>Hello <b>world</b></p>"), std::string::npos) << output;
  EXPECT_NE(output.find("<!DOCTYPE"), std::string::npos) << output;
}

TEST_F(LibraryTest, ASinkGetsTheSameBytesInPiecesAndStringsAreReplaced) {
  // Some 449000 bytes of input, enough that the output should not fit into a single piece.
  std::string big = "<title>t</title>";
  for (int i = 0; i < 20000; ++i) big += "<p>paragraph " + std::to_string(i) + "</p>\n";
  DocumentPtr doc = quietDocument();
  // This run includes the diagnostics and the two below leave them out, so the comparisons also
  // show that diagnosing doesn't alter what is saved. All three use the same document, so a new
  // parse must replace the old content completely.
  const std::string whole = cleanInMemory(doc.get(), big);
  ASSERT_GT(whole.size(), 200000u);

  ASSERT_GE(parseBuffer(doc.get(), big.data(), big.size()), 0);
  EXPECT_GE(cleanAndRepair(doc.get()), 0);
  std::vector<std::string> pieces;
  EXPECT_GE(saveSink(doc.get(), appendPiece, &pieces), 0);
  // With only one piece, joining would prove nothing. A sink has to expect several calls and
  // append.
  EXPECT_GT(pieces.size(), 1u);
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_EQ(joined, whole);

  // What the string held before is not kept.
  std::string target = "old contents";
  ASSERT_GE(parseBuffer(doc.get(), big.data(), big.size()), 0);
  EXPECT_GE(cleanAndRepair(doc.get()), 0);
  EXPECT_GE(saveString(doc.get(), &target), 0);
  EXPECT_EQ(target, whole);
}

TEST_F(LibraryTest, NulBytesAndInvalidUtf8AreReadLikeAFileReadsThem) {
  // The length is passed because the text contains a NUL byte; built from the pointer alone, the
  // string would end after "before".
  const std::string input("<title>t</title><p>before\0after \xFF\xC3(x\xE2\x82 end</p>", 47);
  ASSERT_EQ(input.size(), 47u);
  DocumentPtr memory = quietDocument({{"input-encoding", "utf8"}});
  std::vector<Received> received;
  setMessageCallback(memory.get(), receive, &received);
  const std::string output = cleanInMemory(memory.get(), input);
  // Nothing after the NUL byte is lost.
  EXPECT_NE(output.find("after"), std::string::npos) << output;
  EXPECT_NE(output.find("end</p>"), std::string::npos) << output;
  // Adds 1 for each message with code 78, the one counted here as invalid UTF-8.
  int invalidUtf8 = 0;
  for (const Received& message : received) invalidUtf8 += message.code == 78;
  // The input has three ill-formed places: ff can't start a sequence, c3 is followed by a bracket
  // instead of a continuation byte, and e2 82 lacks its third byte. At least two reports are
  // required, not an exact number.
  EXPECT_GE(invalidUtf8, 2);

  DocumentPtr files = quietDocument({{"input-encoding", "utf8"}});
  EXPECT_EQ(output, cleanThroughFiles(files.get(), input));
}

TEST_F(LibraryTest, BadArgumentsAreRejected) {
  DocumentPtr doc = quietDocument();
  std::string out;
  EXPECT_EQ(parseBuffer(nullptr, "x", 1), kStatusInvalid);
  // A null pointer is refused only together with a length above zero; with length zero it is
  // accepted further down.
  EXPECT_EQ(parseBuffer(doc.get(), nullptr, 5), kStatusInvalid);
  // Too long for the stream's 32-bit positions: refused before any byte is read.
  EXPECT_EQ(parseBuffer(doc.get(), "x", std::size_t(UINT32_MAX) + 1), kStatusInvalid);
  EXPECT_EQ(saveString(nullptr, &out), kStatusInvalid);
  EXPECT_EQ(saveString(doc.get(), nullptr), kStatusInvalid);
  EXPECT_EQ(saveSink(doc.get(), nullptr, nullptr), kStatusInvalid);
  EXPECT_EQ(saveSink(nullptr, appendPiece, nullptr), kStatusInvalid);
  // There is no status to look at, so the check is that the call returns.
  setMessageCallback(nullptr, receive, nullptr);
  // No bytes at all is an empty document, which still gets its structure.
  EXPECT_GE(parseBuffer(doc.get(), nullptr, 0), 0);
  // The same document took the refused calls above, so this also shows that a rejected argument
  // leaves it usable.
  EXPECT_GE(cleanAndRepair(doc.get()), 0);
  EXPECT_GE(saveString(doc.get(), &out), 0);
  EXPECT_NE(out.find("<body>"), std::string::npos) << out;
}

// The worker calls the library directly, without a large stack set up by the caller, so the depth
// must not use up the caller's own stack.
TEST_F(LibraryTest, AMillionLevelsDeepOnAnOrdinaryThread) {
  constexpr int kDepth = 1000000;
  std::string input;
  input.reserve(kDepth * 5 + 8);
  for (int i = 0; i < kDepth; ++i) input += "<div>";
  input += "deep";
  // Starts as a failure, so the test can't pass unless the worker stores a result.
  int status = -1;
  std::size_t outputSize = 0;
  // std::thread gets the platform's ordinary stack, a few megabytes.
  std::thread worker([&] {
    DocumentPtr doc = quietDocument();
    outputSize = cleanInMemory(doc.get(), input, &status).size();
  });
  // The join must come before the two variables are read, as the worker writes them without a
  // lock.
  worker.join();
  EXPECT_GE(status, 0);
  // An opening tag has 5 bytes and a closing tag 6, so a million levels take more than 11000000
  // bytes even without line breaks.
  EXPECT_GT(outputSize, std::size_t(kDepth) * 11);  // every <div> and </div>
}

TEST_F(LibraryTest, TheCallbackReceivesEveryMessageWithItsCodeWhenOneIsShown) {
  DocumentPtr doc(createDocument());
  EXPECT_TRUE(setOptionByName(doc.get(), "show-errors", "1"));
  // Sends the written messages to a file, so they can be compared with what the callback received.
  ASSERT_NE(setErrorFile(doc.get(), path("errors.txt").c_str()), nullptr);
  std::vector<Received> received;
  setMessageCallback(doc.get(), receive, &received);
  // Two errors (unknown elements) and several warnings; with show-errors 1
  // only the messages before the first error is counted are written.
  const std::string input = "<p>x<blink2>y<blink3>z</p><img src=a>";
  ASSERT_GE(parseBuffer(doc.get(), input.data(), input.size()), 0);
  EXPECT_GE(cleanAndRepair(doc.get()), 0);
  EXPECT_GE(runDiagnostics(doc.get()), 0);

  uint32_t errors = 0, warnings = 0, shown = 0;
  std::vector<int> counted;
  for (const Received& message : received) {
    // Messages outside the totals, such as the summary, would upset the sums and the order of
    // codes compared below.
    if (!message.counted) continue;
    counted.push_back(message.code);
    errors += message.level == MessageLevel::Error;
    warnings += message.level == MessageLevel::Warning;
    shown += message.shown;
  }
  // The totals are rebuilt from the callback alone, so a message that was counted but never
  // delivered shows up as a difference.
  EXPECT_EQ(errors, errorCount(doc.get()));
  EXPECT_EQ(warnings, warningCount(doc.get()));
  EXPECT_EQ(errors, 2u);
  // Missing doctype 44, unknown element 22, discarding 8 for each, title 15,
  // img lacks alt 86... in the order they were found.
  const std::vector<int> expectedStart = {44, 22, 8, 22, 8};
  // The next line copies five elements from the start, which would read past the end of a shorter
  // vector.
  ASSERT_GE(counted.size(), expectedStart.size());
  EXPECT_EQ(std::vector<int>(counted.begin(), counted.begin() + 5), expectedStart);
  EXPECT_EQ(shown, 2u);  // the warning and the first error

  // What was shown is exactly what reached the error file.
  std::string written;
  for (const Received& message : received)
    if (message.counted && message.shown) written += message.text;
  // With a null argument this flushes every open output stream. The error file is still open in
  // the document, and its last lines might otherwise be missing from what is read back.
  std::fflush(nullptr);
  const std::string file = read("errors.txt");
  for (const Received& message : received) {
    if (!message.counted) continue;
    // Works in both directions: a shown message must be in the file, and one that was held back
    // must not be.
    EXPECT_EQ(file.find(message.text) != std::string::npos, message.shown) << message.text;
  }

  // The document type report and the summary go through it as well.
  bool sawReport = false, sawSummary = false;
  // The document type report must be counted and the summary must not be, so the flags are checked
  // along with the codes.
  for (const Received& message : received) {
    sawReport |= message.code == kCodeContentLooksLike && message.counted;
    sawSummary |= message.code == kCodeSummary && !message.counted &&
                  message.text.find("were found!") != std::string::npos;
  }
  EXPECT_TRUE(sawReport);
  EXPECT_TRUE(sawSummary);
}

TEST_F(LibraryTest, AccessibilityFindingsCarryTheirCodes) {
  DocumentPtr doc = quietDocument({{"accessibility-check", "1"}});
  std::vector<Received> received;
  setMessageCallback(doc.get(), receive, &received);
  cleanInMemory(doc.get(), "<title>t</title><img src=a.gif>");
  // Without this flag the test would pass when no accessibility message arrived at all, since the
  // loop would check nothing.
  bool sawAccess = false;
  for (const Received& message : received)
    if (message.level == MessageLevel::Access) {
      sawAccess = true;
      EXPECT_GE(message.code, 1001);
      EXPECT_LE(message.code, 1999);
      EXPECT_GT(message.line, 0u);
    }
  EXPECT_TRUE(sawAccess);
}

TEST_F(LibraryTest, TwoDocumentsOnTwoThreads) {
  const std::string inputs[2] = {"<title>a</title><p>first <b>one</p>",
                                 "<title>b</title><ul><li>x<li>y</ul><img src=q>"};
  std::string expected[2];
  std::size_t expectedMessages[2];
  // Runs each input alone first, to get the output and the number of messages that the threads
  // must reproduce.
  for (int i = 0; i < 2; ++i) {
    DocumentPtr doc = quietDocument({{"indent", "auto"}});
    std::vector<Received> received;
    setMessageCallback(doc.get(), receive, &received);
    expected[i] = cleanInMemory(doc.get(), inputs[i]);
    expectedMessages[i] = received.size();
  }
  // If both outputs were equal, text passing from one document to the other would go unnoticed.
  ASSERT_NE(expected[0], expected[1]);

  // Each thread writes only its own element, and both are read after the joins, so no lock is
  // needed.
  bool same[2] = {true, true};
  auto work = [&](int i) {
    DocumentPtr doc = quietDocument({{"indent", "auto"}});
    // Reuses one document for all rounds, so state left over from a round would show as well as
    // interference between threads.
    for (int round = 0; round < 200; ++round) {
      std::vector<Received> received;
      setMessageCallback(doc.get(), receive, &received);
      if (cleanInMemory(doc.get(), inputs[i]) != expected[i] ||
          received.size() != expectedMessages[i])
        same[i] = false;
    }
  };
  std::thread first(work, 0), second(work, 1);
  first.join();
  second.join();
  EXPECT_TRUE(same[0]);
  EXPECT_TRUE(same[1]);
}

// Standard error, redirected into a file for the life of the object.
class StandardErrorToFile {
 public:
  explicit StandardErrorToFile(const std::string& path) {
    // Text still buffered belongs to the old destination and must leave before the descriptor
    // changes.
    std::fflush(stderr);
    // Keeps a second descriptor for the original target, which the destructor puts back.
    saved_ = ::dup(2);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ::dup2(::fileno(file), 2);
    // Closes only the descriptor that fopen made. Descriptor 2 is a duplicate and keeps the file
    // open.
    std::fclose(file);
  }
  ~StandardErrorToFile() {
    // Flushes while descriptor 2 still leads to the file; after the switch the remaining text
    // would go to the original target.
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  int saved_;
};

TEST_F(LibraryTest, ThreadsSharingStandardErrorWriteWholeLines) {
  const std::string input = "<p>x<blink2>y</p><img src=a><table><tr><td>z</table>";
  {
    // The inner block ends the redirection after both threads have been joined, so the file is
    // complete before it is read.
    const StandardErrorToFile redirect(path("stderr.txt"));
    auto work = [&] {
      DocumentPtr doc(createDocument());
      // A high limit, so the repeated errors don't cut the messages short.
      EXPECT_TRUE(setOptionByName(doc.get(), "show-errors", "1000"));
      EXPECT_TRUE(setOptionByName(doc.get(), "force-output", "yes"));
      std::string output;
      for (int round = 0; round < 100; ++round) {
        EXPECT_GE(parseBuffer(doc.get(), input.data(), input.size()), 0);
        EXPECT_GE(cleanAndRepair(doc.get()), 0);
        EXPECT_GE(saveString(doc.get(), &output), 0);
      }
    };
    std::thread first(work), second(work);
    first.join();
    second.join();
  }
  // If two threads mixed their writes within a line, some line would lack the "line " at its start
  // or the warning or error mark, and fail below.
  std::istringstream lines(read("stderr.txt"));
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(line.starts_with("line ") && (line.find(" - Warning: ") != std::string::npos ||
                                              line.find(" - Error: ") != std::string::npos))
        << line;
  // Two threads with 100 rounds make 200 runs, each of which should write more than four lines on
  // average: over 800 in all.
  EXPECT_GT(count, 200 * 4);
}

// The version exists as a function, a string, three parts and one number, and all of them must be
// changed together.
TEST(LibraryVersion, TheFunctionAndTheMacrosAgree) {
  EXPECT_STREQ(version(), QUARV_VERSION);
  const std::string parts = std::to_string(QUARV_VERSION_MAJOR) + "." +
                            std::to_string(QUARV_VERSION_MINOR) + "." +
                            std::to_string(QUARV_VERSION_PATCH);
  EXPECT_EQ(parts, QUARV_VERSION);
  // Minor and patch take two decimal digits each, so 1.2.3 would be 10203. A part of 100 or more
  // would run into the next one.
  EXPECT_EQ(QUARV_VERSION_NUMBER,
            QUARV_VERSION_MAJOR * 10000 + QUARV_VERSION_MINOR * 100 + QUARV_VERSION_PATCH);
}

}  // namespace
}  // namespace quarv

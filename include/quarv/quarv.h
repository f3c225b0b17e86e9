// quarv: clean up and pretty print HTML, XHTML and XML.
//
// The core is driven through one Document, reused for any number of inputs.
// For each input call, in this order and stopping at a negative status:
//
//   quarv::Document* doc = quarv::createDocument();
//   int status = quarv::parseFile(doc, "page.html");       // or parseStdin
//   if (status >= 0) status = quarv::cleanAndRepair(doc);
//   if (status >= 0) status = quarv::runDiagnostics(doc);
//   if (status >= 0 && status <= 1) quarv::saveStdout(doc);  // or saveFile
//   quarv::releaseDocument(doc);
//
// Text held in memory goes through parseBuffer and saveString or saveSink
// instead of the file operations; see examples/clean_string.cpp.
//
// Statuses: 2 errors, 1 warnings, 0 clean, -2 a file could not be opened,
// -22 an invalid argument (such as a null Document, which every operation
// accepts). Diagnostics go to standard error unless setErrorFile names a file.
//
// Every operation that reads, changes or writes the tree runs on a thread of
// its own with a very large stack and returns when it is done, so documents
// nested hundreds of thousands of levels deep are safe from any thread.
//
// Threads: everything a Document holds (options, tree, counters, callbacks,
// its error file) is its own, so one Document per thread is safe; a Document
// must not be used by two threads at once. Process-wide are: standard error,
// where every Document without an error file writes its messages (a whole
// line at a time, so lines of different threads do not mix); standard output
// under saveStdout; and the panic hook.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "quarv/version.h"

namespace quarv {

struct Document;
struct InputStream;
struct OutputStream;

inline constexpr int kStatusCannotOpen = -2;
inline constexpr int kStatusInvalid = -22;

// Severities of diagnostics, each with its own line prefix and counter.
enum class MessageLevel : uint32_t {
  Info = 0,
  Warning,
  Config,
  Access,
  Error,
  DocumentLevel,
  Panic,
  Count
};

// Consulted before a diagnostic is written; returning false suppresses it
// (it stays counted). Messages hidden by show-errors or show-warnings never
// reach it; the message callback below sees those too.
using ReportFilter = bool (*)(Document* doc, MessageLevel level, uint32_t line, uint32_t column,
                              const char* text);
// Offered option names that are not in the option table; returning true
// accepts the name and value.
using UnknownOptionHandler = bool (*)(const char* name, const char* value);

// Codes of the messages that have none in the catalogue. Catalogue codes run
// from 1 to 99 and accessibility codes from 1001 to 1999.
enum MessageCodes : int {
  kCodeNone = 0,  // a message without a code of its own
  kCodeCannotOpen = 2001,
  kCodeUnknownOption = 2002,
  kCodeMalformedOption = 2003,
  kCodeDoctypeGiven = 2004,      // document type report: the given doctype
  kCodeContentLooksLike = 2005,  // document type report: the inferred version
  kCodeNoSystemIdentifier = 2006,
  kCodeUnusableDeclaredEncoding = 2007,  // the declared encoding is not one of the fourteen
  kCodeCannotWrite = 2008,               // a write failed (disk full, closed pipe)
  kCodeOutputIsInput = 2009,             // an output file is also an input of the run
  kCodeSummary = 2101,                   // the warning and error count after each input
  kCodeNeedsFixing = 2102,               // the notice that errors prevented output
  kCodeAdvice = 2103,                    // advisory paragraphs, closing lines, banners
};

// One message as the message callback receives it. The text is the formatted
// message without the position and level prefixes; it lives only during the
// call. Summaries and advice (counted false) come in the pieces in which they
// are written and carry level Info and line and column 0.
struct Message {
  MessageLevel level;
  uint32_t line;  // 0 with column 0: no position
  uint32_t column;
  int code;  // a catalogue code, an accessibility code or one of MessageCodes
  const char* text;
  bool shown;    // written to the error output (show limits and filter passed)
  bool counted;  // counted by level; false for summaries and advice
};

// Receives every counted message, shown or not, and the summaries, the
// advice and the document type report; user is the pointer given with it.
using MessageCallback = void (*)(Document* doc, const Message& message, void* user);

// Receives the bytes of a save as they are written, in pieces.
using OutputSink = void (*)(void* user, const char* bytes, std::size_t length);

// Called with the message when the core meets a condition it cannot repair
// (out of memory, a tree that lost its integrity). The process ends when the
// hook returns, with status 2; a hook that wants otherwise must not return.
using PanicHook = void (*)(const char* message);

Document* createDocument();
void releaseDocument(Document* doc);

[[nodiscard]] int parseFile(Document* doc, const char* path);
[[nodiscard]] int parseStdin(Document* doc);
[[nodiscard]] int parseStream(Document* doc, InputStream* in);
// Parses length bytes at bytes (NUL bytes and invalid sequences included,
// decoded like a file's); -22 for more than 4 GiB - 1 bytes or a null
// pointer with a length above 0.
[[nodiscard]] int parseBuffer(Document* doc, const void* bytes, std::size_t length);
[[nodiscard]] int cleanAndRepair(Document* doc);
[[nodiscard]] int runDiagnostics(Document* doc);
[[nodiscard]] int saveFile(Document* doc, const char* path);
[[nodiscard]] int saveStdout(Document* doc);
[[nodiscard]] int saveStream(Document* doc, OutputStream* out);
// Saves into *out, replacing what it held.
[[nodiscard]] int saveString(Document* doc, std::string* out);
// Saves through the sink, which gets the bytes in order.
[[nodiscard]] int saveSink(Document* doc, OutputSink sink, void* user);
// Undoes the option changes made while the current input was processed.
// Saving does this itself; call it for an input that is not saved, before
// setting options for the next one.
void restoreOptions(Document* doc);

// Sends diagnostics to a new file; returns the opened file, or null (and the
// previous destination stays) when it cannot be opened.
[[nodiscard]] std::FILE* setErrorFile(Document* doc, const char* path);

// Counts of the current input; the largest unsigned value for a null document.
uint32_t errorCount(const Document* doc);
uint32_t warningCount(const Document* doc);
uint32_t accessWarningCount(const Document* doc);
// 2, 1 or 0 from the counts; -22 for a null document.
int documentStatus(const Document* doc);

void setReportFilter(Document* doc, ReportFilter filter);
// Installs (or, with null, removes) the message callback and its pointer.
void setMessageCallback(Document* doc, MessageCallback callback, void* user);
void setUnknownOptionHandler(Document* doc, UnknownOptionHandler handler);

// Sets an option by its configuration name from a textual value; false when
// the name is unknown or the value is rejected.
[[nodiscard]] bool setOptionByName(Document* doc, const char* name, const char* value);
// Reads a configuration file: -1 when it cannot be opened, 1 when it had bad
// settings, else 0.
[[nodiscard]] int loadConfig(Document* doc, const char* path);
// Sets the input and output encodings from one name such as "utf8"; 0 on
// success, -22 for an unknown name.
[[nodiscard]] int setCharEncoding(Document* doc, const char* name);

// "14 February 2006".
const char* releaseDate();
// The version of the library as built, such as "1.2.0"; QUARV_VERSION is the
// version of the header.
const char* version();

// Installs (or, with null, removes) the process-wide panic hook. Set it, if
// at all, before any document is created.
void setPanicHook(PanicHook hook);

// The console program: walks the command line, processes every input and
// returns the exit status (0 clean, 1 warnings, 2 errors). It changes nothing
// process-wide; the program's main sets up standard error and the
// out-of-memory handler with prepareProcess first.
int runCommandLine(int argc, char** argv);
// What a console program does once at start-up: buffers standard error by
// lines, makes a failing operator new take the fatal path and ignores
// SIGPIPE and SIGXFSZ, so that a reader that goes away or a file-size limit
// shows as a failed write.
void prepareProcess();

}  // namespace quarv

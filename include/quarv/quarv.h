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
// Statuses: 2 errors, 1 warnings, 0 clean, -2 a file could not be opened,
// -22 an invalid argument (such as a null Document, which every operation
// accepts). Diagnostics go to standard error unless setErrorFile names a file.
#pragma once

#include <cstdint>
#include <cstdio>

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
// (it stays counted).
using ReportFilter = bool (*)(Document* doc, MessageLevel level, uint32_t line, uint32_t column,
                              const char* text);
// Offered option names that are not in the option table; returning true
// accepts the name and value.
using UnknownOptionHandler = bool (*)(const char* name, const char* value);

Document* createDocument();
void releaseDocument(Document* doc);

int parseFile(Document* doc, const char* path);
int parseStdin(Document* doc);
int parseStream(Document* doc, InputStream* in);
int cleanAndRepair(Document* doc);
int runDiagnostics(Document* doc);
int saveFile(Document* doc, const char* path);
int saveStdout(Document* doc);
int saveStream(Document* doc, OutputStream* out);
// Undoes the option changes made while the current input was processed.
// Saving does this itself; call it for an input that is not saved, before
// setting options for the next one.
void restoreOptions(Document* doc);

// Sends diagnostics to a new file; returns the opened file, or null (and the
// previous destination stays) when it cannot be opened.
std::FILE* setErrorFile(Document* doc, const char* path);

// Counts of the current input; the largest unsigned value for a null document.
uint32_t errorCount(const Document* doc);
uint32_t warningCount(const Document* doc);
uint32_t accessWarningCount(const Document* doc);
// 2, 1 or 0 from the counts; -22 for a null document.
int documentStatus(const Document* doc);

void setReportFilter(Document* doc, ReportFilter filter);
void setUnknownOptionHandler(Document* doc, UnknownOptionHandler handler);

// Sets an option by its configuration name from a textual value; false when
// the name is unknown or the value is rejected.
bool setOptionByName(Document* doc, const char* name, const char* value);
// Reads a configuration file: -1 when it cannot be opened, 1 when it had bad
// settings, else 0.
int loadConfig(Document* doc, const char* path);
// Sets the input and output encodings from one name such as "utf8"; 0 on
// success, -22 for an unknown name.
int setCharEncoding(Document* doc, const char* name);

// "14 February 2006".
const char* releaseDate();

// The console program: walks the command line, processes every input and
// returns the exit status (0 clean, 1 warnings, 2 errors).
int runCommandLine(int argc, char** argv);

}  // namespace quarv

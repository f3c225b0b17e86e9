// The documentation outputs of the command line: the help, the options as
// XML, the configuration options table, the configuration options as XML
// and the current settings. Each goes to standard output.
#pragma once

#include <cstdio>

namespace quarv {

struct Document;

void printHelp(Document* doc, const char* programName);
void printXmlHelp(Document* doc, const char* programName);
void printHelpConfig(Document* doc);
void printXmlConfig(Document* doc);
void printShowConfig(Document* doc);
// The version banner and, on a second line, the version of the build.
void printVersion();

// The same outputs on any stream, so that tests can read them back. The XML
// configuration warns about undocumented options on its own stream.
void writeHelp(std::FILE* out, const char* programName);
void writeXmlHelp(std::FILE* out);
void writeConfigHelp(std::FILE* out, const Document* doc);
void writeXmlConfig(std::FILE* out, std::FILE* warnings, const Document* doc);
void writeCurrentConfig(std::FILE* out, const Document* doc);
void writeVersion(std::FILE* out);
// The manual page in roff; defaults is a document whose options are at their
// defaults.
void writeManPage(std::FILE* out, const Document* defaults);

}  // namespace quarv

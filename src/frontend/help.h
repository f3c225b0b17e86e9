// The documentation outputs of the command line: help, the options as XML,
// the configuration options table and the current settings.
#pragma once

namespace quarv {

struct Document;

void printHelp(Document* doc, const char* programName);
void printXmlHelp(Document* doc, const char* programName);
void printHelpConfig(Document* doc);
void printXmlConfig(Document* doc);
void printShowConfig(Document* doc);

}  // namespace quarv

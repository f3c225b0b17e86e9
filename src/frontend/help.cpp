/*
 * Answers each documentation request with a one-line notice on standard output. The functions
 * ignore their arguments and pass notAvailable the name of their output, which becomes the subject
 * of the printed sentence.
 */
#include "frontend/help.h"

#include <cstdio>

namespace quarv {
namespace {

void notAvailable(const char* what) {
  std::printf("%s is not available yet in this version of quarv.\n", what);
}

}  // namespace

void printHelp(Document*, const char*) { notAvailable("The help text"); }
void printXmlHelp(Document*, const char*) { notAvailable("The XML help"); }
void printHelpConfig(Document*) { notAvailable("The configuration options table"); }
void printXmlConfig(Document*) { notAvailable("The XML configuration options"); }
void printShowConfig(Document*) { notAvailable("The current settings listing"); }

}  // namespace quarv

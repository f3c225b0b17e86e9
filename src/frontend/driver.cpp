// The command-line driver: turns the arguments into option settings and a
// sequence of inputs, runs each input through the pipeline on one shared
// Document and computes the exit status.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/large_stack.h"
#include "base/printable_name.h"
#include "base/release.h"
#include "base/string_helpers.h"
#include "charsets/output_stream.h"
#include "config/value_parsers.h"
#include "document/document.h"
#include "frontend/check_mode.h"
#include "frontend/help.h"
#include "frontend/output_rule.h"
#include "frontend/run_inputs.h"
#include "frontend/stdin_notice.h"
#include "reporting/summary.h"
#include "reporting/system_messages.h"

namespace quarv {
namespace {

// An unsigned decimal number at the very start of text, if there is one.
std::optional<uint32_t> leadingNumber(const char* text) {
  if (*text < '0' || *text > '9') return std::nullopt;
  uint64_t number = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    number = std::min<uint64_t>(number * 10 + uint64_t(*text - '0'), UINT32_MAX);
  return uint32_t(number);
}

class Driver {
 public:
  Driver(int argc, char** argv) : argc_(argc), argv_(argv), inputs_(argc, argv) {}
  ~Driver() { releaseDocument(doc_); }

  int run();

 private:
  // What handling an option did: how many arguments it consumed, or that the
  // program must end now with status 0.
  struct Handled {
    int consumed = 1;
    bool exitNow = false;
  };

  void loadEnvironmentConfig();
  Handled handleOption(const char* argument, const char* value);
  std::optional<Handled> handleGnuForm(const char* argument, const char* value);
  Handled handleNumberOption(OptionId id, const char* value);
  void handleLetters(std::string_view letters);
  void processFile(const char* path);
  void processStdin();
  void processInput(const char* path);
  void checkOneInput(const char* path);
  void saveOutput(const char* path);
  void openErrorFile(const char* path);
  void useStandardError();
  void checkErrorFile();
  int finish();

  int argc_;
  char** argv_;
  Document* doc_ = createDocument();
  uint32_t totalErrors_ = 0;
  uint32_t totalWarnings_ = 0;
  bool anyDiffers_ = false;  // check mode: some input is not in its cleaned form
  std::FILE* errorStream_ = stderr;
  std::optional<std::string> errorFileName_;
  RunInputs inputs_;
  bool filesProcessed_ = false;
  bool refusedOutput_ = false;  // an output or error file was an input
};

int Driver::run() {
  loadEnvironmentConfig();
  int remaining = argc_;
  int next = 1;
  bool optionsEnded = false;  // after a bare "--" every argument is a file
  while (remaining > 0) {
    if (remaining == 1) {
      processStdin();
      break;
    }
    const char* argument = argv_[next];
    if (!optionsEnded && std::strcmp(argument, "--") == 0) {
      optionsEnded = true;
      ++next;
      --remaining;
      continue;
    }
    if (optionsEnded || argument[0] != '-' || argument[1] == '\0') {
      if (std::strcmp(argument, "-") == 0)
        processStdin();
      else
        processFile(argument);
      ++next;
      if (--remaining <= 1) break;
      continue;
    }
    const char* value = remaining > 2 ? argv_[next + 1] : nullptr;
    const Handled handled = handleOption(argument, value);
    if (handled.exitNow) return 0;
    next += handled.consumed;
    remaining -= handled.consumed;
  }
  return finish();
}

void Driver::loadEnvironmentConfig() {
  const char* path = std::getenv("HTML_QUARV");
  if (!path) return;
  const int result = loadConfig(doc_, path);
  if (result != 0)
    std::fprintf(errorStream_, "Loading config file \"%s\" failed, err = %d\n",
                 printableName(path).c_str(), result);
}

// The long forms that the one-dash table does not know: "--help" and the
// other one-dash words, and "--name=value".
std::optional<Driver::Handled> Driver::handleGnuForm(const char* argument, const char* value) {
  if (argument[0] != '-' || argument[1] != '-' || argument[2] == '\0') return std::nullopt;
  const std::string_view name = argument + 2;
  if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
    const std::string option = "--" + std::string(name.substr(0, equals));
    const std::string inlineValue(name.substr(equals + 1));
    // The check switch takes no value of its own, but "--check=no" names one.
    if (equalsNoCase(name.substr(0, equals), "check")) {
      (void)setOptionByName(doc_, "check", inlineValue.c_str());
      return Handled{1};
    }
    const Handled handled = handleOption(option.c_str(), inlineValue.c_str());
    return Handled{1, handled.exitNow};
  }
  if (equalsAnyNoCase(name,
                      {"help", "help-config", "show-config", "xml-help", "xml-config", "config"}))
    return handleOption(argument + 1, value);
  return std::nullopt;
}

Driver::Handled Driver::handleOption(const char* argument, const char* value) {
  if (const std::optional<Handled> handled = handleGnuForm(argument, value)) return *handled;
  const std::string_view word = argument + 1;
  if (equalsNoCase(word, "xml")) {
    setOptionBool(doc_, OptionId::InputXml, true);
  } else if (equalsAnyNoCase(word, {"asxml", "asxhtml"})) {
    setOptionBool(doc_, OptionId::OutputXhtml, true);
  } else if (equalsNoCase(word, "ashtml")) {
    setOptionBool(doc_, OptionId::OutputHtml, true);
  } else if (equalsNoCase(word, "indent")) {
    handleLetters("i");
  } else if (equalsNoCase(word, "omit")) {
    setOptionBool(doc_, OptionId::HideEndtags, true);
  } else if (equalsNoCase(word, "upper")) {
    setOptionBool(doc_, OptionId::UppercaseTags, true);
  } else if (equalsNoCase(word, "clean")) {
    setOptionBool(doc_, OptionId::Clean, true);
  } else if (equalsNoCase(word, "bare")) {
    setOptionBool(doc_, OptionId::Bare, true);
  } else if (equalsAnyNoCase(
                 word, {"raw", "ascii", "latin0", "latin1", "utf8", "iso2022", "utf16le", "utf16be",
                        "utf16", "shiftjis", "big5", "mac", "win1252", "ibm858"})) {
    (void)setCharEncoding(doc_, std::string(word).c_str());
  } else if (equalsNoCase(word, "numeric")) {
    setOptionBool(doc_, OptionId::NumericEntities, true);
  } else if (equalsAnyNoCase(word, {"modify", "change", "update"})) {
    setOptionBool(doc_, OptionId::WriteBack, true);
  } else if (equalsNoCase(word, "errors")) {
    setOptionBool(doc_, OptionId::Markup, false);
  } else if (equalsNoCase(word, "quiet")) {
    setOptionBool(doc_, OptionId::Quiet, true);
  } else if (equalsAnyNoCase(word, {"help", "h"}) || word.starts_with('?')) {
    printHelp(doc_, argv_[0]);
    return {0, true};
  } else if (equalsNoCase(word, "xml-help")) {
    printXmlHelp(doc_, argv_[0]);
    return {0, true};
  } else if (equalsNoCase(word, "help-config")) {
    printHelpConfig(doc_);
    return {0, true};
  } else if (equalsNoCase(word, "xml-config")) {
    printXmlConfig(doc_);
    return {0, true};
  } else if (equalsNoCase(word, "show-config")) {
    printShowConfig(doc_);
    return {0, true};
  } else if (equalsNoCase(word, "config")) {
    if (!value) return {};
    (void)loadConfig(doc_, value);
    checkErrorFile();
    return {2};
  } else if (equalsAnyNoCase(word, {"language", "lang"})) {
    if (!value) return {};
    (void)setOptionValue(optionsOf(doc_), OptionId::Language, value);
    return {2};
  } else if (equalsAnyNoCase(word, {"output", "-output-file", "o"})) {
    if (!value) return {};
    (void)setOptionValue(optionsOf(doc_), OptionId::OutputFile, value);
    return {2};
  } else if (equalsAnyNoCase(word, {"file", "-file", "f"})) {
    if (!value) return {};
    openErrorFile(value);
    return {2};
  } else if (equalsAnyNoCase(word, {"wrap", "-wrap", "w"})) {
    return handleNumberOption(OptionId::Wrap, value);
  } else if (equalsAnyNoCase(word, {"version", "-version", "v"})) {
    printVersion();
    return {0, true};
  } else if (equalsNoCase(word, "-check")) {
    // A switch on the command line: it takes no value.
    setOptionBool(doc_, OptionId::Check, true);
  } else if (word.starts_with('-')) {
    if (!setOptionByName(doc_, argument + 2, value)) return {};
    checkErrorFile();
    return {2};
  } else if (equalsNoCase(word, "access")) {
    return handleNumberOption(OptionId::AccessibilityCheck, value);
  } else {
    handleLetters(word);
  }
  return {};
}

// "-wrap" and "-access": the value is consumed only when it is a number;
// otherwise the option becomes 0 and the value is read as the next argument.
Driver::Handled Driver::handleNumberOption(OptionId id, const char* value) {
  if (!value) return {};
  const std::optional<uint32_t> number = leadingNumber(value);
  setOptionInt(doc_, id, number.value_or(0));
  return {number ? 2 : 1};
}

void Driver::handleLetters(std::string_view letters) {
  for (char letter : letters) {
    switch (letter) {
      case 'b':
        setOptionBool(doc_, OptionId::Bare, true);
        break;
      case 'c':
        setOptionBool(doc_, OptionId::Clean, true);
        break;
      case 'e':
        setOptionBool(doc_, OptionId::Markup, false);
        break;
      case 'i':
        setOptionAutoBool(doc_, OptionId::Indent, AutoBool::Auto);
        if (getOptionInt(doc_, OptionId::IndentSpaces) == 0)
          resetOption(doc_, OptionId::IndentSpaces);
        break;
      case 'm':
        setOptionBool(doc_, OptionId::WriteBack, true);
        break;
      case 'n':
        setOptionBool(doc_, OptionId::NumericEntities, true);
        break;
      case 'q':
        setOptionBool(doc_, OptionId::Quiet, true);
        break;
      case 'u':
        setOptionBool(doc_, OptionId::UppercaseTags, true);
        break;
      default:
        std::fprintf(errorStream_, "HTML Quarv: unknown option: %c\n", letter);
        break;
    }
  }
}

void Driver::processFile(const char* path) {
  if (getOptionBool(doc_, OptionId::GnuEmacs))
    (void)setOptionValue(optionsOf(doc_), OptionId::GnuEmacsFile, path);
  processInput(path);
  filesProcessed_ = true;
}

void Driver::processStdin() {
  // Without this, messages about standard input would carry the name of the
  // file before it.
  if (getOptionBool(doc_, OptionId::GnuEmacs))
    (void)setOptionValue(optionsOf(doc_), OptionId::GnuEmacsFile, "stdin");
  noticeTerminalInput(stderr, filesProcessed_);
  processInput(nullptr);
}

void Driver::processInput(const char* path) {
  if (getOptionBool(doc_, OptionId::Check)) {
    checkOneInput(path);
    return;
  }
  int status = path ? parseFile(doc_, path) : parseStdin(doc_);
  const bool parsed = status >= 0;
  if (status >= 0) status = cleanAndRepair(doc_);
  if (status >= 0) status = runDiagnostics(doc_);
  if (writesOutput(doc_, status)) {
    saveOutput(path);
  } else if (parsed) {
    // Without a save the options this input changed would carry over into
    // the next input (an encoding taken from a byte-order mark, say).
    restoreOptions(doc_);
  }
  totalErrors_ += doc_->reporter.errorCount;
  totalWarnings_ += doc_->reporter.warningCount;
}

// The name of every input that would change goes to standard output, for
// scripts to read; the diagnostics go where they always go.
void Driver::checkOneInput(const char* path) {
  const CheckOutcome outcome = checkInput(doc_, path);
  if (outcome.differs) {
    std::printf("%s\n", path ? path : "stdin");
    std::fflush(stdout);
    anyDiffers_ = true;
  }
  totalErrors_ += doc_->reporter.errorCount;
  totalWarnings_ += doc_->reporter.warningCount;
}

// Whatever goes wrong while saving has been reported and counted by then; the
// run goes on with the next input, so the statuses below are not needed.
void Driver::saveOutput(const char* path) {
  const char* outputFile = getOptionString(doc_, OptionId::OutputFile);
  if (path && getOptionBool(doc_, OptionId::WriteBack)) {
    (void)saveFile(doc_, path);
  } else if (outputFile && std::strcmp(outputFile, "-") != 0) {
    if (inputs_.includes(outputFile) || sameFile(path, outputFile)) {
      reportOutputIsInput(&doc_->reporter, outputFile);
      restoreOptions(doc_);
      return;
    }
    (void)saveFile(doc_, outputFile);
  } else {
    (void)saveStdout(doc_);
  }
}

void Driver::openErrorFile(const char* path) {
  errorFileName_ = path;
  if (std::strcmp(path, "-") == 0) {
    useStandardError();
    return;
  }
  if (inputs_.includes(path)) {
    reportOutputIsInput(&doc_->reporter, path);
    refusedOutput_ = true;
    return;
  }
  if (std::FILE* file = setErrorFile(doc_, path)) errorStream_ = file;
}

void Driver::useStandardError() {
  releaseOutputStream(doc_->reporter.errorOutput);
  doc_->reporter.errorOutput = standardErrorStream();
  errorStream_ = stderr;
}

void Driver::checkErrorFile() {
  const char* path = getOptionString(doc_, OptionId::ErrorFile);
  if (!path) return;
  if (!errorFileName_ || !equalsNoCase(path, *errorFileName_)) openErrorFile(path);
}

int Driver::finish() {
  const bool quiet = getOptionBool(doc_, OptionId::Quiet);
  if (!quiet && errorStream_ == stderr && totalErrors_ == 0) std::fputs("\n", errorStream_);
  if (totalErrors_ + totalWarnings_ != 0 && !quiet) generalAdvice(&doc_->reporter);
  if (!quiet) releaseInfo(&doc_->reporter);
  if (getOptionBool(doc_, OptionId::Check))
    return totalErrors_ || refusedOutput_ ? 2 : anyDiffers_ ? 1 : 0;
  return totalErrors_ || refusedOutput_ ? 2 : totalWarnings_ ? 1 : 0;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  if (argc < 1 || !argv) return 0;
  return runWithLargeStack([&] { return Driver(argc, argv).run(); });
}

}  // namespace quarv

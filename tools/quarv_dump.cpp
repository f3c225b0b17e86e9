// Developer's view of what the core makes of an input: the token stream or
// the parsed tree, one node a line.
//
//   quarv-dump tokens [--option value]... FILE   tokens in CollapseSpace mode
//   quarv-dump tree [--option value]... FILE     the tree after parsing
//
// Diagnostics go to standard error as usual.
#include <cstdio>
#include <cstring>
#include <string>

#include "charsets/input_stream.h"
#include "document/document.h"
#include "lexer/node_ops.h"
#include "lexer/tokenizer.h"
#include "quarv/quarv.h"
#include "tree/node_dump.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: quarv-dump tokens|tree [--option value]... FILE\n");
  return 2;
}

int dumpTokens(quarv::Document* doc, const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    std::fprintf(stderr, "quarv-dump: cannot open %s\n", path);
    return 2;
  }
  quarv::InputStream* in =
      quarv::newFileInputStream(quarv::streamSetupFor(doc), file,
                                quarv::getOptionEncoding(doc, quarv::OptionId::InputEncoding));
  quarv::setInput(doc, in);
  quarv::setLexer(doc, quarv::createLexer(doc));
  while (quarv::Node* token = quarv::readToken(doc->lexer.get(), quarv::LexerMode::CollapseSpace)) {
    std::printf("%u:%u %s\n", token->line, quarv::nodeColumn(&doc->tree, token),
                quarv::describeToken(&doc->tree, token).c_str());
  }
  quarv::setInput(doc, nullptr);
  quarv::closeInputStream(in);
  std::fclose(file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string what = argv[1];
  quarv::Document* doc = quarv::createDocument();
  int next = 2;
  while (next + 1 < argc && std::strncmp(argv[next], "--", 2) == 0) {
    (void)quarv::setOptionByName(doc, argv[next] + 2, argv[next + 1]);  // reported by the call
    next += 2;
  }
  if (next != argc - 1) return usage();
  int status = 0;
  if (what == "tokens") {
    status = dumpTokens(doc, argv[next]);
  } else if (what == "tree") {
    status = quarv::parseFile(doc, argv[next]) < 0 ? 2 : 0;
    std::fputs(quarv::dumpTree(&doc->tree, &doc->tree.root).c_str(), stdout);
  } else {
    status = usage();
  }
  quarv::releaseDocument(doc);
  return status;
}
